// The results of the arena, of revenges and of the reports of attacks on the player, and those of the two tournaments,
// which use the same layouts.

#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/ActivityEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/SocialEvents.h"
#include "model/arena/ArenaManage.h"
#include "model/player/AreaLinks.h"
#include "model/player/PlayerData.h"
#include "screens/results/Battle_PK_Grab_Win_BaseViewLogic.h"
#include "screens/results/Combatants.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr const char* kDefeatLayout = "battle/Fightingresult_pk_lose";
// These two are only what the victory screen displays as honour gained; nothing here adds them to
// the player.
constexpr int kArenaHonour = 3;
constexpr int kRevengeHonour = 2;

// These types show a battle from the report list, where the player was the one attacked. The
// defeat screen uses this to put the player on the defender's side.
bool isReport(int type) {
    return type == BATTLE_TYPE_ESCORT_BATTLELOG || type == BATTLE_TYPE_MINE_BATTLELOG ||
           type == BATTLE_TYPE_ARENAANDROB_BATTLELOG;
}

/// What the arena's screens, whether of a victory or of a defeat, do as the player leaves them.
template <class Base>
class ArenaResult : public Base {
public:
    void beTop() override { postEvent(event::Guide_Wanna{{GuideType::ViewCtrl_CloseView_18}}); }

protected:
    using Base::Base;

    // False for a shared result, so watching one neither counts as a revenge nor offers a rematch.
    bool isOwn(BATTLE_TYPE type) const { return this->result().type() == type && !this->isShared(); }

    /// Only a revenge that the player has fought, and only once.
    void countRevenge() {
        // The order matters: the flag is set only after the result proves to be the player's own
        // revenge. exchange returns the old value, so the first call counts and later ones return.
        if (!isOwn(BATTLE_TYPE_ENEMY) || std::exchange(revengeCounted_, true)) return;
        SocialLink::get().addEnemyNum();
    }

    void closeResult() override {
        // Counted before the base class closes the screen, so the flag is not touched after that.
        // If tryAgain has already counted this fight, nothing is added.
        countRevenge();
        postEvent(event::Update_Arena_Rob{});
        Base::closeResult();
    }

    void abandonMode() override { countRevenge(); }

    void goHome() override {
        // The guide is told before the base class leaves the screen, and the friends' event
        // follows once it has.
        postEvent(event::Guide_Exit{});
        Base::goHome();
        postEvent(event::Friend_Close{});
    }

private:
    bool revengeCounted_ = false;
};

}  // namespace

// The victory screen for the arena, revenges and reports. The type decides what is shown: an arena
// win has all its figures, a revenge only the honour, and a report or shared result neither.
class Battle_PK_Win_ViewLogic : public ArenaResult<Battle_PK_Grab_Win_BaseViewLogic> {
public:
    explicit Battle_PK_Win_ViewLogic(const BattleStart& record) : ArenaResult(record, "Panel_bottom") {}

private:
    void onOpen() override {
        ArenaResult::onOpen();
        wireExits();
        offerSharingLater();
        offerMessengerShare("button_share", "Text_first_share");
        const bool arena = isOwn(BATTLE_TYPE_ARENA);
        for (const char* name : {"img_win_info1", "img_win_info3", "text_win_des"}) show(name, arena);
        const bool honoured = arena || isOwn(BATTLE_TYPE_ENEMY);
        show("img_win_info2", honoured);
        // With no honour to show, the two sides are moved to the centre.
        if (!honoured) centreSides();
        text("fnt_honor_up").setString(std::to_string(arena ? kArenaHonour : kRevengeHonour));
        if (arena) handleRankAndHonor();
        // Virtual, so the peak tournament can reuse this whole method and still leave the ranking
        // alone.
        tellPowerContest();
    }

    /// The power contest's ranking, when open beneath, asks for the standings again.
    virtual void tellPowerContest() { postEvent(event::Fight_Panel_Update{}); }

    void handleRankAndHonor() {
        const ArenaManage& arena = ArenaManage::get();
        // A negative change of rank is shown as 0.
        text("fnt_rank_up").setString(std::to_string(std::max(0, arena.upRank)));
        text("fnt_brave_up").setString(std::to_string(ArenaManage::_CONST_NERVE_WIN));

        // The smaller rank is the better one, and 0 or less is ignored. With 12 in the result and
        // 15 in the arena data, the pay is that of rank 12; with neither, best stays empty and
        // getScoreByRank receives no rank.
        std::optional<int> best;
        for (const int rank : {result().rank(), arena.ownArenaData ? arena.ownArenaData->rank() : 0}) {
            if (rank > 0) best = std::min(rank, best.value_or(rank));
        }
        const ArenaManage::DailyPay pay = ArenaManage::getScoreByRank(best);
        Label& line = text("text_win_des");
        // The text is copied first because the same label supplies the format and receives the
        // result.
        CCX::transformTextWithParams(line, std::string(line.getString()),
                                     {{std::to_string(pay.score)}, {std::to_string(pay.honor)}});
    }
};

// The defeat screen for the same battle types. Shortcuts appear unless the result is shared, the
// consolation only for the player's own arena fight, and the rematch for an own arena fight or
// revenge.
class Battle_PK_Lose_ViewLogic : public ArenaResult<DefeatViewLogic> {
public:
    explicit Battle_PK_Lose_ViewLogic(const BattleStart& record) : ArenaResult(kDefeatLayout, record) {}

private:
    void onOpen() override {
        ArenaResult::onOpen();
        offerSharing();
        showCombatants(*this, kDefeatSides, result(), isReport(result().type()) ? Side::Defender : Side::Attacker,
                       ArenaOpponent::ByDefender);
        wireShortcuts("button1", "button2", "button3");
        show("shortcuts", !isShared());
        show("consolation", isOwn(BATTLE_TYPE_ARENA));
        onClick("button_battleagain", [this] {
            tryAgain();
        }).setVisible(isOwn(BATTLE_TYPE_ARENA) || isOwn(BATTLE_TYPE_ENEMY));
    }

    void tryAgain() {
        // The revenge just lost has to be counted before the daily limit is checked, or the check
        // would miss it. Closing the screen later does not count it again.
        countRevenge();
        if (isOwn(BATTLE_TYPE_ENEMY) && !SocialLink::get().checkEnemyNum()) {
            return showTips(getLang("已达今日复仇上限"));
        }
        // With no arena attempts left, SocialLink takes over and the fight does not start.
        if (isOwn(BATTLE_TYPE_ARENA) && PlayerData::get().rob <= 0) return SocialLink::get().checkDrawRobTimes();
        fightAgain();
    }
};

// Reuses the arena's victory screen. Its battle type is neither arena nor revenge, so the
// inherited onOpen hides the gains and centres the sides.
class Battle_PK_Peak_Win_ViewLogic : public Battle_PK_Win_ViewLogic {
public:
    using Battle_PK_Win_ViewLogic::Battle_PK_Win_ViewLogic;

private:
    // Goes straight out of the battle, skipping the revenge count and the arena update that
    // ArenaResult does on closing.
    void closeResult() override { exitBattle(); }
    // A replay of the peak tournament changes no standing.
    void tellPowerContest() override {}
};

// Always shows the attacker's side and has no shortcuts. Closing still goes through ArenaResult,
// where the revenge count does nothing for this battle type.
class Battle_PK_Peak_Lose_ViewLogic : public ArenaResult<DefeatViewLogic> {
public:
    explicit Battle_PK_Peak_Lose_ViewLogic(const BattleStart& record) : ArenaResult(kDefeatLayout, record) {}

private:
    void onOpen() override {
        ArenaResult::onOpen();
        offerSharing();
        showCombatants(*this, kDefeatSides, result(), Side::Attacker);
        hide({"shortcuts"});
    }
};

// Built on the common victory base and not on ArenaResult, so leaving it posts none of the arena's
// events. It uses the competition panel with its own replay and close buttons.
class Battle_Tournament_Win_ViewLogic : public Battle_PK_Grab_Win_BaseViewLogic {
public:
    explicit Battle_Tournament_Win_ViewLogic(const BattleStart& record)
        : Battle_PK_Grab_Win_BaseViewLogic(record, "Panel_competition") {}

private:
    void onOpen() override {
        Battle_PK_Grab_Win_BaseViewLogic::onOpen();
        wireExits("Button_Com_Replay", "Button_Com_Close");
    }

    void goHome() override { exitBattle(); }
};

class Battle_Tournament_Lose_ViewLogic : public DefeatViewLogic {
public:
    explicit Battle_Tournament_Lose_ViewLogic(const BattleStart& record) : DefeatViewLogic(kDefeatLayout, record) {}

private:
    void onOpen() override {
        DefeatViewLogic::onOpen();
        showCombatants(*this, kDefeatSides, result(), Side::Attacker);
        show("Text_failed");
        wireShortcuts("button1", "button2", "button3");
    }

    // As on the tournament's victory screen, going home means only leaving the battle.
    void goHome() override { exitBattle(); }
};

// Ties battle types to their screens, the victory class first and the defeat class second. The
// five types of the first call can share a pair because those screens branch on the type
// themselves; a new type added there gets no gains and no rematch unless isOwn is asked about it
// too.
void addArenaResults() {
    addResultScreens<Battle_PK_Win_ViewLogic, Battle_PK_Lose_ViewLogic>(
        {BATTLE_TYPE_ARENA, BATTLE_TYPE_ENEMY, BATTLE_TYPE_ESCORT_BATTLELOG, BATTLE_TYPE_MINE_BATTLELOG,
         BATTLE_TYPE_ARENAANDROB_BATTLELOG});
    addResultScreens<Battle_PK_Peak_Win_ViewLogic, Battle_PK_Peak_Lose_ViewLogic>({BATTLE_TYPE_PEAKARENA});
    addResultScreens<Battle_Tournament_Win_ViewLogic, Battle_Tournament_Lose_ViewLogic>({BATTLE_TYPE_TOURNAMENT});
}

}  // namespace zorvy
