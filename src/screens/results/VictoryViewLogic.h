#pragma once

#include <functional>
#include <map>
#include <string>

#include "screens/results/ResultViewLogic.h"

namespace zorvy {

/// A victory, which opens with an intro that a tap cuts short.
class VictoryViewLogic : public ResultViewLogic {
protected:
    using ResultViewLogic::ResultViewLogic;

    void onOpen() override;
    /// Starts the intro and the fanfare, a moment after opening. A screen may hold them back.
    virtual void delayPlay();
    /// The confetti and the crest's sparkle begin anew, for an intro that was held back while they ran.
    void restartAmbience();
    /// Runs once: at that event of the intro, or when a tap skips it.
    void atIntroEvent(std::string name, std::function<void()> step);

private:
    void runStep(const std::string& event);
    void skipIntro();
    void launchFireworks();

    std::multimap<std::string, std::function<void()>> pendingSteps_;
};

}  // namespace zorvy
