#pragma once

#include <functional>

#include "base/Run.h"

namespace zorvy {

/// What the layers below the tutorial ask of it.
class Tutorial : public Service<Tutorial> {
public:
    virtual ~Tutorial() = default;

    /// While it is not, models raise the `Guide_Step_...` events that its steps wait for.
    virtual bool isFinished() const { return true; }
    /// A player record has arrived. The first call of a run shows the home scene and resumes the tutorial.
    virtual void JudgeStep() {}
    /// The role exists. The tutorial goes on, and calls `closeScreens` once the screens of role creation may go.
    virtual void onRoleCreated(const std::function<void()>& closeScreens) { closeScreens(); }
    /// Makes that step the current one, and tells the server.
    virtual void DceGuideStep(int /*key*/) {}
    /// False while the first steps run or a guide is shown, when the back key must do nothing.
    virtual bool isShowDialog() const { return true; }
    /// Whether the current step needs the sweep choice to close.
    virtual bool isCloseSweepSelectView() const { return false; }
    /// Whether it is at one of the first battles, whose play waits for it.
    virtual bool isFirstBattle() const { return false; }
    /// Whether the scripted battle with its dialogues is running, in which the ships sail in only with the intro.
    virtual bool isBattleHasDiag() const { return false; }
    /// Whether it is at one of the first victories, whose result screen leads home.
    virtual bool isBattleWin() const { return false; }
    /// Whether the welfare centre is to open on the seven-day sign-in, the level rewards or the monthly sign-in.
    virtual bool isGuide62Step() const { return false; }
    virtual bool isGuide68Step() const { return false; }
    virtual bool isGuide80Step() const { return false; }
    /// Whether it is about to point at the first level reward, and whether that has just been claimed.
    virtual bool isGuide69Step() const { return false; }
    virtual bool isGuide70Step() const { return false; }
};

}  // namespace zorvy
