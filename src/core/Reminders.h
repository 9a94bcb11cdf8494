#pragma once

#include "base/Run.h"

namespace zorvy {

/// The notifications that call an absent player back, which APNSHelper fills.
class Reminders : public Service<Reminders> {
public:
    virtual ~Reminders() = default;

    virtual void createLocalNotifications() {}
    virtual void removeAllLocalNotifications() {}
};

}  // namespace zorvy
