#pragma once

#include <functional>
#include <vector>

#include "base/Run.h"
#include "core/events/GuideEvents.h"

namespace zorvy {

struct GuideData;

/// The dialogue of a feature's introduction. Its lists go by page, and may end early.
struct Introduction {
    int guideStep = 0;
    /// Pages that are passed by using the control pointed at, and not by a tap anywhere.
    std::vector<bool> touchTab{};
    /// Pages that are shown at the top of the window.
    std::vector<bool> talkPos{};
    std::vector<event::GuideTarget> pos{};
};

/// What the tutorial asks of its screens.
class GuideStage : public Service<GuideStage> {
public:
    virtual ~GuideStage() = default;

    /// `onRead` may be empty.
    virtual void showTalk(int /*talkId*/, std::function<void()> /*onRead*/) {}
    /// The screen may end its step before this returns.
    virtual void showStep(const GuideData& /*row*/, const event::GuideTarget& /*target*/) {}
    /// The control of the shown step has been rebuilt.
    virtual void moveTarget(const event::GuideTarget& /*target*/) {}
    virtual void closeStep() {}

    virtual void showIntroduction(const Introduction& /*talk*/, std::function<void()> /*onRead*/) {}
    /// It stays hidden until it has a target.
    virtual void showIntroductionPointer(const event::GuideTarget& /*target*/) {}
    virtual void closeIntroductionPointer() {}
};

}  // namespace zorvy
