// The results of the cross-server arena.

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "core/events/GlobalArenaEvents.h"
#include "core/events/ViewEvents.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/modes/GlobalArenaData.h"
#include "routes/ArenaRoutes.h"
#include "screens/results/Battle_PK_Grab_Win_BaseViewLogic.h"
#include "screens/results/Combatants.h"

namespace zorvy {

// A change of grade holds the intro back: onOpen raises isPromotion_ and opens the popup,
// delayPlay does nothing while it is up, and the popup's closing event lowers it and starts the
// intro.
class Battle_GlobalArena_Win_ViewLogic : public Battle_PK_Grab_Win_BaseViewLogic {
public:
    explicit Battle_GlobalArena_Win_ViewLogic(const BattleStart& record)
        : Battle_PK_Grab_Win_BaseViewLogic(record, "Panel_globalarena") {}

private:
    void initEventListener() override {
        registerEventListener<event::GlobalArena_ClosePromotionSuccess>([this] {
            // Reads and lowers the flag in one step, so a second closing event, or one that comes
            // without a promotion, does not start the intro again.
            if (!std::exchange(isPromotion_, false)) return;
            restartAmbience();
            delayPlay();
        });
    }

    void onOpen() override {
        Battle_PK_Grab_Win_BaseViewLogic::onOpen();
        wireExits("button_replay_globalarena", "button_close_globalarena");
        const BattleExtras& fight = battleResult.extras;
        // A shared result or a global replay shows just the two sides. Returning here also skips
        // the sharing buttons, the fuel, the ladder gains and the promotion popup.
        if (isShared() || fight.globalReplay) {
            hide({"globalarena_gains"});
            return centreSides();
        }
        offerSharingLater();
        offerMessengerShare("button_share_globalarena", "Text_first_share_globalarena");
        atIntroEvent("particle_spread", [this] { showFuel(); });
        showLadderGains();
        // Both conditions matter: if the popup could not open, no closing event would come to
        // release the intro.
        isPromotion_ = fight.lastGradeid != fight.gradeid && canOpen<route::GlobalArenaPromotionSuccess>();
        if (isPromotion_) open(route::GlobalArenaPromotionSuccess{fight.lastGradeid, fight.gradeid});
    }

    void delayPlay() override {
        if (!isPromotion_) VictoryViewLogic::delayPlay();
    }

    // A missing score counts as 0. A negative one marks a protected opponent: with -1 the icon
    // gets a count of 0, its name is replaced by the protection text and the number's background
    // is hidden.
    void showFuel() {
        const int fuel = battleResult.extras.score.value_or(0);
        show("ProjectNode_globalarena");
        Comp_ItemIconNode& icon = itemIcon(node("ProjectNode_globalarena"));
        icon.UpdateInfo({RewardKind::NuclearFuel, 0, std::max(0, fuel)});
        if (fuel < 0) {
            icon.nameLabel().setString(getLang("保护中无法抢夺"));
            icon.setNumBGVisible(false);
        }
        icon.playItemIn();
    }

    // A fight opened from the log brings its rankDelta, and its income stays 0. Otherwise both
    // come from the grade and rank before and after: a total rank going from 120 to 100 gains 20
    // places.
    void showLadderGains() {
        const BattleExtras& fight = battleResult.extras;
        GlobalArenaManager& rules = GlobalArenaManager::get();
        std::int64_t places = fight.rankDelta;
        int income = 0;
        if (!fight.fromLog) {
            // Old minus new, since a smaller total rank is the better one. The first operand is
            // widened so that the subtraction is done in 64 bits.
            places = std::int64_t{rules.getTotalRank(fight.lastGradeid, fight.lastGraderank)} -
                     rules.getTotalRank(fight.gradeid, fight.graderank);
            income = rules.getMineSpeedByGradeAndRank(fight.gradeid, fight.graderank) -
                     rules.getMineSpeedByGradeAndRank(fight.lastGradeid, fight.lastGraderank);
        }
        // Losses are not spelled out: a change of -5 shows "0" with img_uparrow4, just as no
        // change does. Income below follows the same rule with its own pair of arrows.
        text("txt_globalarena_ranknum").setString(std::to_string(std::max<std::int64_t>(0, places)));
        show("img_uparrow3", places > 0);
        show("img_uparrow4", places <= 0);
        text("txt_resspeed_num").setString(income > 0 ? GlobalArenaManager::getMineSpeedString(income) : "0");
        show("img_uparrow2", income > 0);
        show("img_uparrow5", income <= 0);
    }

    /// The intro waits for the popup of a new grade.
    bool isPromotion_ = false;
};

class Battle_GlobalArena_Lose_ViewLogic : public DefeatViewLogic {
public:
    explicit Battle_GlobalArena_Lose_ViewLogic(const BattleStart& record)
        : DefeatViewLogic("battle/Fightingresult_pk_lose", record) {}

private:
    void initEventListener() override {
        // The battle-again button posts its request without closing the screen, which stays until
        // this event reports the start.
        registerEventListener<event::GlobalArenaChallenge_Start>([this] { closeView(); });
    }

    void onOpen() override {
        DefeatViewLogic::onOpen();
        offerSharing();
        showCombatants(*this, kDefeatSides, result(), sideThatFellSilent(result()));
        // Neither a shared result nor one from the log can lead on to a new fight, so the
        // shortcuts and the battle-again button go together.
        const bool live = !isShared() && !battleResult.extras.fromLog;
        wireShortcuts("button1", "button2", "button3");
        show("shortcuts", live);
        onClick("button_battleagain", [] {
            GlobalArenaData::get().requestRefreshCurrectEnemy(true);
            postEvent(event::GlobalArenaChallenge{});
        }).setVisible(live);
    }

    // Replaces the inherited way home: abandonMode is not called, and MenuOpt_ClearVO is posted in
    // place of MenuOpt_BackHome.
    void goHome() override {
        exitBattle();
        postEvent(event::MenuOpt_ClearVO{});
    }
};

void addGlobalArenaResults() {
    addResultScreens<Battle_GlobalArena_Win_ViewLogic, Battle_GlobalArena_Lose_ViewLogic>({BATTLE_TYPE_GLOBALARENA});
}

}  // namespace zorvy
