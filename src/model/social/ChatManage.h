#pragma once

#include <optional>

#include "core/Scheduler.h"
#include "core/events/SocialEvents.h"
#include "net/Model.h"

namespace zorvy {

/// Opens the chat window on the right channel, paces its refreshes, and reports what was read when it closes.
class ChatManage : public Model<ChatManage> {
public:
    void init();

    /// With `force` the window is there at once, as after a battle that was watched from it.
    void open(const event::Chat_Open& param = {}, bool force = false);
    void close();

private:
    void update(const event::Chat_Update& change);

    std::optional<double> lastRefresh_;
    TimerId deferredRefresh_{};
};

}  // namespace zorvy
