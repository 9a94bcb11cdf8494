#pragma once

#include <functional>
#include <vector>

#include "base/Run.h"
#include "ui/screen/ArmatureBaseLogic.h"

namespace zorvy {

/// The doors that shut over the screen while a battle is set up. They take every touch.
class LoadingViewLogic : public Service<LoadingViewLogic> {
public:
    /// The callback runs a moment after the doors have shut.
    void show(std::function<void()> onShut = {});
    /// With a callback the doors wait for the battle's pictures. Without one they open at once, so that a failure never
    /// leaves them shut.
    void hide(std::function<void()> onOpen = {});
    /// The battle's pictures are loaded. It counts until the doors have opened again.
    void asyncDone();
    /// From `show` until the doors start to open.
    bool isShow() const { return shown_; }
    /// From the moment the doors have shut until they start to open.
    bool isShut() const { return shut_; }
    /// Runs once the doors have shut, or have opened again before that, and at once where they are neither shutting
    /// nor shut: for what the doors are to close over, as a result screen that fights again.
    void whenShut(std::function<void()> then);

private:
    void create();
    void onMovementEnded(const std::string& movement);
    void runWaitingForShut();

    Ref<ArmatureBaseLogic> doors_;
    std::function<void()> showCB_;
    std::function<void()> hideCB_;
    std::vector<std::function<void()>> waitingForShut_;
    bool shown_ = false;
    bool shut_ = false;
    bool picturesReady_ = false;
};

}  // namespace zorvy
