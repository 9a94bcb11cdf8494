#pragma once

#include <functional>
#include <vector>

#include "base/Run.h"
#include "engine/scene/FrameScheduler.h"

namespace zorvy {

/// Runs the load steps of the start, a few in each frame behind the progress bar, and then fetches and applies the
/// web server's start-up data.
class RequireAll : public Service<RequireAll> {
public:
    using Step = std::function<void()>;

    /// Returns at once. `onDone` runs when the start-up data is in place.
    void requireAll(std::vector<Step> steps, std::function<void()> onDone);

private:
    void tick();
    void downloadConfig();

    std::vector<Step> steps_;
    std::size_t nowCount_ = 0;
    std::function<void()> onDone_;
    double startTime_ = 0;
    TimerId timer_{};
};

}  // namespace zorvy
