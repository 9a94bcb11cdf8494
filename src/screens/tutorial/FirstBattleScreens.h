// The steps that only steer a battle or the tutorial itself. All but the first show nothing.
#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Starts the scripted battle, and hides the harbour until its scene is built.
class GuideVideoViewLogic : public ViewBaseLogic {
public:
    GuideVideoViewLogic();

private:
    void onOpen() override;
};

class UnseenGuideStep : public ViewBaseLogic {
public:
    UnseenGuideStep();

private:
    void onOpen() final;
    virtual void act() = 0;
};

/// Lets the scripted battle play, and lasts until its end.
class GuideFightStartViewLogic : public UnseenGuideStep {
    void act() override;
};

/// Leaves the scripted battle.
class GuideFightEndViewLogic : public UnseenGuideStep {
    void act() override;
};

/// Lets the first stage's battle play.
class GuideFirstPveViewLogic : public UnseenGuideStep {
    void act() override;
};

/// Ends a step that is nothing but its talk.
class GuidePveTalkViewLogic : public UnseenGuideStep {
    void act() override;
};

}  // namespace zorvy
