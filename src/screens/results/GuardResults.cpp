// The results of the oil-field guard's waves, the world boss and the guild boss.

#include "base/Clock.h"
#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/BattleEvents.h"
#include "engine/layout/Layout.h"
#include "model/modes/GuardManage.h"
#include "model/player/PropertyKey.h"
#include "screens/results/Battle_PVE_Oil_Win_BaseViewLogic.h"
#include "tables/GuardTables.h"

namespace zorvy {
namespace {

/// Keeps a tap that was meant for the battle from closing its result.
constexpr double kCloseGuard = 0.1;
/// Of the middles of a lost boss fight's rewards above the bottom of their row.
constexpr float kBossRewardHeight = 80;

/// The server may have moved the current wave on already, so the record's own comes first.
int waveOf(const pb::DseBattleStart& record) {
    // The target counts as a wave when the stage table has a row for it. Any other target falls
    // back on the current stage.
    const int wave = checkint(record.targetid());
    return DefenceStageDataTemplate::find(wave) ? wave : GuardManage::get().GuardData.curstage();
}

}  // namespace

class Battle_Oil_Win_ViewLogic : public Battle_PVE_Oil_Win_BaseViewLogic {
public:
    explicit Battle_Oil_Win_ViewLogic(const BattleStart& record) : Battle_PVE_Oil_Win_BaseViewLogic(record) {}

    // Goes through closeResult, so the kCloseGuard delay applies to this key as well.
    void onESCClicked() override {
        GuardManage::get().send();
        closeResult();
    }

private:
    void onOpen() override {
        Battle_PVE_Oil_Win_BaseViewLogic::onOpen();
        // Starts the delay that closeResult checks: a close 0.05 after this moment is dropped, one
        // at 0.1 goes through.
        openedAt_ = Clock::get().monotonic();
        hide({"icon_start_01_1_dark", "icon_start_01_2_dark", "icon_start_01_3_dark", "img_lv", "text_lv",
              "exp_progress_bg", "img_exp", "text_exp", "figures", "button_battleagain"});
        show("guard_text");
        text("guard_text").setString(getLang("恭喜您挑战成功"));
        // The wave's condition and next wave apply to the guard alone. The two boss types just
        // list what dropped.
        if (result().type() == BATTLE_TYPE_GUARD) {
            showWave();
        } else {
            showDrops(toRewards(result().droplist()));
        }
    }

    void showWave() {
        const int wave = waveOf(result());
        GuardManage::get().send();
        Label& line = text("guard_text");
        // A missing condition counts as failed, like any value but 0. Returning here leaves the
        // figures and the next-wave button hidden, clearedWave_ empty and the current stage
        // untouched.
        if (!result().has_condition() || result().condition() != 0) {
            line.setString(getLang("挑战失败", GuardManage::getCondition(wave)));
            line.setColor(kTipsRed);
            return;
        }
        line.setColor(PropertyKey::getColor(1));
        show("figures");
        text("text_coin").setString(std::to_string(GuardManage::getRwardDataById(wave).gold));
        showDrops(GuardManage::getCardAwardDataByStep(wave));
        onClick("button_battleagain", [this] { fightNextWave(); }).setVisible(true);
        setButtonName("button_battleagain", "进入下一波");
        // Kept because the next line moves the current stage on. After wave 7 is cleared the stage
        // is 8, and replay puts 7 back before the battle is shown again.
        clearedWave_ = wave;
        // Adding 1.0 does the sum in double, so the largest int does not overflow before saturate
        // gets it.
        GuardManage::get().GuardData.set_curstage(saturate(wave + 1.0));
    }

    // Relies on showWave having moved the current stage on, so curstage is already the wave to
    // fight. Battle_Replace names that wave before fightAgain posts the event that starts it. At
    // the last wave a tip appears and the screen stays open.
    void fightNextWave() {
        const GuardManage& guard = GuardManage::get();
        if (guard.checkStageMax()) return showTips(getLang("已达到最大波数"));
        postEvent(event::Battle_Replace{std::to_string(guard.GuardData.curstage()), BATTLE_TYPE_GUARD});
        fightAgain();
    }

    void replay() override {
        // The replay's display names the current wave.
        if (clearedWave_) GuardManage::get().GuardData.set_curstage(*clearedWave_);
        ResultViewLogic::replay();
    }

    // A close that comes too early is ignored, not postponed, so the player has to tap again.
    void closeResult() override {
        if (Clock::get().monotonic() - openedAt_ >= kCloseGuard) ResultViewLogic::closeResult();
    }

    void abandonMode() override { GuardManage::get().hasOpen = false; }

    double openedAt_ = 0;
    std::optional<int> clearedWave_;
};

class Battle_Oil_Lose_ViewLogic : public DefeatViewLogic {
public:
    explicit Battle_Oil_Lose_ViewLogic(const BattleStart& record)
        : DefeatViewLogic("battle/Fightingresult_oil_lose", record) {}

private:
    void onOpen() override {
        DefeatViewLogic::onOpen();
        offerSharing();
        wireShortcuts("Button_upgrade", "Button_train", "Button_adjust");
        const bool wave = result().type() == BATTLE_TYPE_GUARD;
        // The condition is looked up for an unshared guard wave alone. Shared results and bosses
        // leave it empty and get the general line without an argument.
        const std::string condition = wave && !isShared() ? GuardManage::getCondition(waveOf(result())) : "";
        text("text_lose").setString(condition.empty() ? getLang("guard_lose") : getLang("guard_lose_1", condition));
        show("Panel_41", wave);
        show("Panel_drop", !wave);
        show("drop_room", !wave);
        // Waves are done here, as their drop panel is hidden. What follows places a boss fight's
        // rewards.
        if (wave) return;
        // The visibility of the panels has just changed, so the layout is brought up to date
        // before the icons are placed in their row.
        reflow(getView());
        Node& row = node("Panel_drop");
        placeRewardIcons(row, showRewards(row, toRewards(result().droplist()), {.dropIn = true}), kBossRewardHeight);
    }

    // The battle is left before the guard data is sent for, and no delay is applied here, unlike
    // on the win screen.
    void closeResult() override {
        ResultViewLogic::closeResult();
        GuardManage::get().send();
    }

    void abandonMode() override { GuardManage::get().hasOpen = false; }
};

// One pair of screens serves three battle types. They tell them apart by comparing the record's
// type with BATTLE_TYPE_GUARD, so a type added here is treated as a boss.
void addGuardResults() {
    addResultScreens<Battle_Oil_Win_ViewLogic, Battle_Oil_Lose_ViewLogic>(
        {BATTLE_TYPE_GUARD, BATTLE_TYPE_WORLDBOSS, BATTLE_TYPE_GUILDBOSS});
}

}  // namespace zorvy
