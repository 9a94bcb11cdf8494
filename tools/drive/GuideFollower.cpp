// Plays the tutorial as a new player would: by tapping what it points at, and fighting stages between its chapters.

#include <set>

#include "engine/input/Input.h"
#include "model/modes/PveAttribute.h"
#include "model/modes/PveData.h"
#include "model/player/PlayerData.h"
#include "model/tutorial/GuideManager.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Finger.h"
#include "tools/drive/SceneView.h"
#include "ui/screen/ViewStack.h"

namespace zorvy::drive {
namespace {

/// The longest that one step, or one level between two steps, may take in seconds of game time.
constexpr double kLongestStep = 400;
/// Between two looks at the screen.
constexpr double kGlance = 0.25;
/// It leaves a screen of its own accord only when the tutorial has been silent for this long.
constexpr double kSilence = 1.5;

/// What asks for a tap, whatever the step.
constexpr const char* kPrompts[] = {"GuideTalkViewLogic/Panel_fix",    "GuideFunTalkViewLogic/Panel_fix",
                                    "GuideTyperViewLogic/Button_skip", "Panel_npctalk",
                                    "PersonLevelUpLogic/Button_close", "BattleViewLogic/button_skip"};

class GuideFollower {
public:
    explicit GuideFollower(Rig& rig) : rig_(rig) {}

    void act() {
        if (tapPointer() || std::ranges::any_of(kPrompts, [this](const char* path) { return tap(path); })) {
            silence_ = 0;
        } else if ((silence_ += kGlance) >= kSilence && actUnguided()) {
            silence_ = 0;
        }
        rig_.pass(kGlance);
    }

private:
    bool tapPointer() {
        const std::vector<Node*> frames = findNodes("GuideBaseViewLogic/guide_outside");
        if (!frames.empty()) tapAt(rig_, frames.front()->getWorldBox().center());
        return !frames.empty();
    }

    bool tap(std::string_view path) {
        Node* node = findTappable(path);
        if (node) tapAt(rig_, *tapPointOf(*node));
        return node != nullptr;
    }

    bool actUnguided() {
        const GuideData* next = GuideStepList::findRow(GuideStepList::keyAfter(GuideManager::get().getCurKey()));
        if (next && next->demandLevel > PlayerData::get().level) return fightOn();
        return tap("Battle_PVE_Win_ViewLogic/button_close") || tap("Battle_PVE_Lose_ViewLogic/btn_base") ||
               closePopup();
    }

    bool fightOn() {
        const std::string newestStage = fmt::format("cell[{}]/btn_zhengfu", PveAttribute::get()._hotNormal + 1);
        if (tap("Battle_PVE_Win_ViewLogic/button_battleagain") || tap("btn_base") || tap(newestStage)) return true;
        if (PveData::get()._curType == StageKind::Elite && tap("cb_pt")) return true;
        // The last campaign of the map that is open is the one to fight in.
        for (const char* campaign : {"Panel4", "Panel3", "Panel2", "Panel1"}) {
            if (!tap(fmt::format("Campaign_Choose_ViewLogic/{}", campaign))) continue;
            rig_.settle();
        }
        return isScreenOpen("CampaignViewLogic") || tap("btn_pve") || goBack();
    }

    bool closePopup() {
        const BaseLogic* top = ViewStack::get().getTopLogic();
        if (!top || top->fullScene || ViewStack::get().isMainViewLogic()) return false;
        tapAt(rig_, {1, 1});
        return true;
    }

    static bool goBack() {
        if (ViewStack::get().isMainViewLogic()) return false;
        Input::get().keyPressed(Key::Back);
        return true;
    }

    Rig& rig_;
    double silence_ = 0;
};

Failure relaunchAndLogIn(Rig& rig) {
    // What was sent last must reach the server first.
    rig.pass(0.1);
    rig.relaunch();
    return runStep(allCommands(), rig, {.verb = "login"});
}

Failure followGuide(Rig& rig, const Step& step) {
    const int goal = GuideStepList::getStepByKey(static_cast<int>(step.number(0).value_or(0)));
    const bool quitting = step.arguments.size() > 1;
    if (goal == 0 || (quitting && step.arguments[1] != "quitting")) return Error{"that is no step of the tutorial"};
    const auto currentKey = [] { return GuideManager::get().getCurKey(); };

    GuideFollower follower(rig);
    std::set<int> quitAfter{currentKey()};
    std::pair<int, int> progress;
    double deadline = 0;
    while (GuideStepList::getStepByKey(currentKey()) < goal) {
        const std::pair reached{currentKey(), PlayerData::get().level};
        if (std::exchange(progress, reached) != reached) deadline = rig.clock().monotonic() + kLongestStep;
        if (rig.clock().monotonic() > deadline || rig.hasQuit()) {
            return Error{
                fmt::format("the tutorial is stuck after step {}, at level {}", reached.first, reached.second)};
        }
        if (quitting && quitAfter.insert(currentKey()).second) {
            if (Failure failure = relaunchAndLogIn(rig)) return failure;
        }
        follower.act();
    }
    return std::nullopt;
}

}  // namespace

void addGuideCommand(Commands& commands) {
    commands["follow-guide"] = {"KEY [quitting]", followGuide};
}

}  // namespace zorvy::drive
