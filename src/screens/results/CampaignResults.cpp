// The results of normal stages, elite stages and daily events.

#include "base/Clock.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Tutorial.h"
#include "core/events/BattleEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/MenuEvents.h"
#include "model/modes/LittleViewManage.h"
#include "model/modes/PveAttribute.h"
#include "model/modes/PveData.h"
#include "model/modes/TankFragmentSeekManager.h"
#include "model/player/PlayerData.h"
#include "screens/results/Battle_PVE_Oil_Win_BaseViewLogic.h"
#include "tables/CampaignTables.h"
#include "ui/toolkit/GuideSteps.h"

namespace zorvy {
namespace {

// The player level from which a victory offers another battle.
constexpr int kAgainLevel = 7;
/// Keeps a tap that was meant for the battle from starting the next one.
constexpr double kAgainGuard = 0.5;

/// The tutorial steps that ask the player to close a stage's result.
event::Guide_Wanna closingSteps(bool won) {
    using namespace GuideType;
    event::Guide_Wanna steps{{FirstBattle_CloseView, FirstBattle_CloseView_2, ViewCtrl_CloseView_10,
                              ViewCtrl_CloseView_11, ViewCtrl_CloseView_12, ViewCtrl_CloseView_14,
                              ViewCtrl_CloseView_15, ViewCtrl_CloseView_16, ViewCtrl_CloseView_17,
                              ViewCtrl_CloseView_19, ViewCtrl_CloseView_20, ViewCtrl_CloseView_21,
                              ViewCtrl_CloseView_Reserve}};
    // That step is asked for only after a defeat.
    if (won) std::erase(steps.keys, ViewCtrl_CloseView_19);
    return steps;
}

// Asks whether the selected daily event can be fought again. A lack of attempts or oil is told to
// the player here, so the caller just stops on false. With no event type selected it refuses
// silently.
bool canRepeatDailyEvent() {
    const LittleViewManage& daily = LittleViewManage::get();
    if (daily._curType == LittleViewManage::CONST_NONE) return false;
    const LittleViewManage::Verdict verdict = daily.checkCanAttack(daily._curType, daily._curSelect);
    if (verdict == LittleViewManage::Verdict::NoAttempts) showTips(getLang("挑战次数不足"));
    if (verdict == LittleViewManage::Verdict::OilShort) PveAttribute::offerOil();
    return verdict == LittleViewManage::Verdict::CanAttack;
}

// Checks the last elite stage in order: it exists, its required normal stage is open, attempts are
// left today, and there is oil. The first failure ends the check, so at most one reason is shown.
bool canRepeatEliteStage() {
    const PveData& campaign = PveData::get();
    const StageSpecialDataTemplate* stage = StageSpecialDataTemplate::find(campaign._lastBattleHardStageID);
    if (!stage) return false;
    if (!campaign.canEnterAdvByStageID(stage->reqStage)) {
        // The tip names the required stage if the table has it and works without the name
        // otherwise.
        const StageDataTemplate* needed = StageDataTemplate::find(stage->reqStage);
        showTips(getLang("请先解锁普通关卡") + (needed ? " " + needed->name : ""));
        return false;
    }
    // The count includes fights already made: with a limit of 3, a count of 2 allows one more and
    // a count of 3 refuses.
    if (campaign.getStageData(StageKind::Elite, stage->id).todaycount() >= stage->dayAtkCount) {
        showTips(getLang("今日挑战次数已经达到上限！"));
        return false;
    }
    return PveAttribute::checkOil(stage->costOil);
}

}  // namespace

// One button serves three kinds of battle: after a normal stage it leads to the next stage, after
// an elite stage or a daily event it repeats the same one, each behind its own check.
class Battle_PVE_Win_ViewLogic : public Battle_PVE_Oil_Win_BaseViewLogic {
public:
    explicit Battle_PVE_Win_ViewLogic(const BattleStart& record) : Battle_PVE_Oil_Win_BaseViewLogic(record) {}

    void beTopManual() override {
        // Ties the steps to the close button before the event below asks for them.
        locateGuideSteps({GuideType::FirstBattle_CloseView, GuideType::FirstBattle_CloseView_2}, node("button_close"));
        postEvent(closingSteps(true));
    }

private:
    void onOpen() override {
        Battle_PVE_Oil_Win_BaseViewLogic::onOpen();
        // Monotonic time, so a change of the device's clock can't stretch or shorten the guard.
        openedAt_ = Clock::get().monotonic();
        const bool normal = result().type() == BATTLE_TYPE_STAGE;
        const bool daily = result().type() == BATTLE_TYPE_DAILY;
        onClick("button_battleagain", [this] {
            goOn();
        }).setVisible(PlayerData::get().level >= kAgainLevel && !isShared());
        setButtonName("button_battleagain", normal ? "下一战役" : "再战一次");
        show("Text_bonus", !daily && PveData::get().getIsFirst());
        showFigures();
        show("figures", !daily);
        // Normal stages get their own star picture; an empty name leaves the picture that is
        // already there.
        showStars(normal ? "new_starn1big.png" : "");
        showDrops(toRewards(result().droplist()));
    }

    // Closes the view before telling the guide, then runs the common closing. Only after that does
    // a battle won in the tutorial send the player back home.
    void closeResult() override {
        closeView();
        postEvent(event::Guide_Exit{});
        ResultViewLogic::closeResult();
        if (Tutorial::get().isBattleWin()) postEvent(event::MenuOpt_BackHome{});
    }

    void goHome() override {
        postEvent(event::Guide_Exit{});
        ResultViewLogic::goHome();
    }

    void goOn() {
        // For a screen opened at 100.0, a tap at 100.3 is dropped and one at 100.6 counts.
        if (Clock::get().monotonic() - openedAt_ < kAgainGuard) return;
        PveData::get()._bIsInBattle = true;
        if (result().type() == BATTLE_TYPE_STAGE) return fightNextStage();
        // The checks speak to the player themselves, so a refusal needs nothing more here and the
        // result stays open.
        if (result().type() == BATTLE_TYPE_DAILY ? canRepeatDailyEvent() : canRepeatEliteStage()) fightAgain();
    }

    // Moves on to the following stage. The id just fought is read first because the campaign's
    // last stage is overwritten further down.
    void fightNextStage() {
        PveData& campaign = PveData::get();
        const int fought = campaign._lastBattleStageID;
        const int next = campaign.getNextStageId(StageKind::Normal, fought);
        // Must pass before the event and the stage change, so a refusal leaves the campaign on the
        // stage just fought.
        if (!PveAttribute::checkCanFight(next)) return;
        // Carries the stage that was fought, not the next: if 13 follows 12, the event says 12
        // while `_lastBattleStageID` becomes 13.
        postEvent(event::Battle_Battle_NextStage{BATTLE_TYPE_STAGE, fought});
        // The stage's record, which the stage list follows, may come before the battle's.
        campaign._lastBattleStageID = next;
        campaign._bFightNextStage = true;
        // Comes last, when the next stage and its flag are already set for whoever takes over.
        closeBehindTheDoors();
    }

    double openedAt_ = 0;
};

// Unlike a victory, a defeat repeats the same battle for all three types, and its button depends
// neither on the player's level nor on the time since opening.
class Battle_PVE_Lose_ViewLogic : public DefeatViewLogic {
public:
    explicit Battle_PVE_Lose_ViewLogic(const BattleStart& record)
        : DefeatViewLogic("battle/Fightingresult_pve_lose", record) {}

    void beTopManual() override { postEvent(closingSteps(false)); }

private:
    void onOpen() override {
        DefeatViewLogic::onOpen();
        const bool normal = result().type() == BATTLE_TYPE_STAGE;
        onClick("button_battleagain", [this, normal] {
            // Only a normal stage is checked here; elite stages and daily events go straight to
            // `fightAgain`.
            if (!normal || PveAttribute::checkCanFight(PveData::get()._lastBattleStageID)) fightAgain();
        }).setVisible(!isShared());
        wireShortcuts("btn_parts_up", "btn_tank_train", "btn_camp_set");
        // They would lead away from the search for a piece.
        show("shortcuts", !TankFragmentSeekManager::get()._seekActive);
        showFigures();
        // Narrower than on a victory, which also shows the figures for elite stages.
        show("figures", normal);
    }

    void goHome() override {
        postEvent(event::Guide_Exit{});
        ResultViewLogic::goHome();
    }
};

void addCampaignResults() {
    // The victory screen comes first, then the defeat screen; both serve all three battle types.
    addResultScreens<Battle_PVE_Win_ViewLogic, Battle_PVE_Lose_ViewLogic>(
        {BATTLE_TYPE_STAGE, BATTLE_TYPE_ADVSTAGE, BATTLE_TYPE_DAILY});
}

}  // namespace zorvy
