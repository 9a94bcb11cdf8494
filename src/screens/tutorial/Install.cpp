/*
 * Puts the tutorial's screens behind the stage that the running game provides. A guide row is
 * turned into a screen by its `logic` value, while talks and introductions carry a callback that
 * is handed on to their screen. The stage refers to the open step and the introduction's pointer
 * only weakly and in separate fields, so either can be closed without touching the other.
 */
#include "screens/tutorial/Install.h"

#include "model/tutorial/GuideStage.h"
#include "model/tutorial/GuideStepList.h"
#include "routes/LoginRoutes.h"
#include "screens/tutorial/FirstBattleScreens.h"
#include "screens/tutorial/GuideBaseViewLogic.h"
#include "screens/tutorial/GuideFunTalkViewLogic.h"
#include "screens/tutorial/GuideTalkViewLogic.h"
#include "screens/tutorial/GuideTyperViewLogic.h"

namespace zorvy {
namespace {

/// Null for a step that has no screen of the tutorial's own.
Ref<BaseLogic> makeScreen(const GuideData& row, const event::GuideTarget& target) {
    using Purpose = GuideBaseViewLogic::Purpose;
    // RoleCreation shares the null result with None, because `showStep` opens it by route and
    // returns before it gets here.
    switch (row.logic) {
        case GuideScreen::Pointer: return make<GuideBaseViewLogic>(Purpose::Step, target, row.maskOpacity);
        case GuideScreen::GoHome: return make<GuideBaseViewLogic>(Purpose::GoHome, target, row.maskOpacity);
        case GuideScreen::Video: return make<GuideVideoViewLogic>();
        case GuideScreen::FightStart: return make<GuideFightStartViewLogic>();
        case GuideScreen::FightEnd: return make<GuideFightEndViewLogic>();
        case GuideScreen::Typer: return make<GuideTyperViewLogic>();
        case GuideScreen::FirstPve: return make<GuideFirstPveViewLogic>();
        case GuideScreen::PveTalk: return make<GuidePveTalkViewLogic>();
        case GuideScreen::RoleCreation:
        case GuideScreen::None: break;
    }
    return nullptr;
}

// An empty reference is ignored, so closing a step that had no screen does nothing.
void close(const Weak<BaseLogic>& screen) {
    if (screen) screen->closeView();
}

class GuideScreens : public GuideStage {
    void showTalk(int talkId, std::function<void()> onRead) override {
        openScreen<GuideTalkViewLogic>(std::move(onRead), talkId);
    }

    void showStep(const GuideData& row, const event::GuideTarget& target) override {
        // This path leaves `step_` as it was, so `moveTarget` and `closeStep` do not reach the
        // role creation screen.
        if (row.logic == GuideScreen::RoleCreation) return open(route::RoleCreation{});
        const Ref<BaseLogic> screen = makeScreen(row, target);
        // Set before the screen opens, so code that runs during the opening already finds the new
        // step. A step without a screen clears the field.
        step_ = screen;
        if (screen) screen->openView();
    }

    void moveTarget(const event::GuideTarget& target) override {
        // The cast gives null both for an empty `step_` and for a screen that is not a pointer
        // overlay; the move is then dropped.
        if (auto* overlay = dynamic_cast<GuideBaseViewLogic*>(step_.get())) overlay->pointAt(target);
    }

    // The field is emptied before the screen closes, so a step that is shown in the course of the
    // closing is not wiped afterwards.
    void closeStep() override { close(std::exchange(step_, nullptr)); }

    void showIntroduction(const Introduction& talk, std::function<void()> onRead) override {
        openScreen<GuideFunTalkViewLogic>(std::move(onRead), talk);
    }

    void showIntroductionPointer(const event::GuideTarget& target) override {
        // An introduction has no guide row of its own, so the opacity comes from a default one.
        introductionPointer_ =
            &openScreen<GuideBaseViewLogic>(GuideBaseViewLogic::Purpose::Introduction, target, GuideData().maskOpacity);
    }

    void closeIntroductionPointer() override { close(introductionPointer_); }

    Weak<BaseLogic> step_;
    Weak<BaseLogic> introductionPointer_;
};

}  // namespace

void installTutorial() {
    Run::current().provide<GuideStage>(std::make_unique<GuideScreens>());
}

}  // namespace zorvy
