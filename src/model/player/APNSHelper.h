#pragma once

#include "core/Reminders.h"

namespace zorvy {

/// Decides what the device tells an absent player: the game's fixed events, and resources that are ready.
class APNSHelper final : public Reminders {
public:
    /// Fills Reminders.
    static void install();

    void createLocalNotifications() override;
    void removeAllLocalNotifications() override;
};

}  // namespace zorvy
