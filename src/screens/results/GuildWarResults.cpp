// The results of an attack on a node of the guild war.

#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "core/events/BattleEvents.h"
#include "core/events/GuildWarEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/layout/Layout.h"
#include "model/guild/GuildWarData.h"
#include "screens/results/Battle_PK_Grab_Win_BaseViewLogic.h"
#include "screens/results/Combatants.h"
#include "tables/GuildWarTables.h"
#include "tables/ShipKinds.h"
#include "tables/StageIds.h"

namespace zorvy {
namespace {

constexpr float kRewardDelay = 1.5f;

// Compares this attack's stars with the best before it. From 1 to 3 the guild gains 2, and 2 after
// 2 is a tie. Fewer stars than before, or 0 after 0, get the line of encouragement. An attack from
// the log has no verdict.
std::string verdictOn(const BattleExtras& attack) {
    if (attack.fromLog) return {};
    // Without the test for more than 0, an attack that won no star against a node that had none
    // would be praised as equal to the best.
    if (attack.starTemp > 0 && attack.starTemp == attack.starLast) {
        return getLang("当前战绩与最佳战绩持平，无法为军团获得星星");
    }
    if (attack.starTemp > attack.starLast) {
        return getLang("当前战绩为最佳战绩，为军团获得%s星", std::int64_t{attack.starTemp} - attack.starLast);
    }
    return getLang("当前战绩非最佳战绩，请再接再厉");
}

// Fills the entry by hand, with its own name, icon and quality, so the icon can be drawn from this
// instead of a lookup by id.
DropInfo warMerit(int score) {
    DropInfo merit;
    merit.type = RewardKind::GuildWarMerit;
    merit.count = score;
    merit.name = getLang("战功");
    merit.icon = "item_PVPmoney.png";
    merit.quality = Quality::Orange;
    return merit;
}

/// Fills the stars, the line and the rewards, and returns the rewards' icons.
std::vector<Ref<Comp_ItemIconNode>> showAttack(ViewBaseLogic& screen, std::string_view line,
                                               const BattleExtras& attack) {
    // Each node is set either way: with 2 stars gw_node_1 and gw_node_2 show, and the later ones
    // are hidden.
    for (int star = 1; star <= kStarsPerStage; ++star) {
        screen.node(fmt::format("gw_node_{}", star)).setVisible(star <= attack.starTemp);
    }
    screen.text(line).setString(verdictOn(attack));
    const int score = attack.score.value_or(0);
    Node& row = screen.node("Panel_GuildWar_item");
    // Without a score, or for an attack from the log, the row is hidden and the returned list is
    // empty, so a caller that animates the icons has nothing to do.
    row.setVisible(score > 0 && !attack.fromLog);
    if (!row.isVisible()) return {};

    reflow(screen.getView());
    // The score is widened before the multiplication, which is therefore done in 64 bits. A score
    // of 20 at an attackgold of 100 makes 2000 gold.
    const Reward gold{RewardKind::Gold, 0,
                      std::int64_t{score} * GlobalGuildBattleBaseDataTemplate::findOrBlank(1).attackgold};
    std::vector<Ref<Comp_ItemIconNode>> icons = showRewards(row, {gold, warMerit(score)});
    // The last icon belongs to the merit because it is second in the list above. Changing that
    // order would put the merit's details on the gold.
    icons.back()->UpdateInfoEx(warMerit(score));
    return icons;
}

/// The war's map then flies the stars that the guild has gained.
void announceStars(const BattleExtras& attack) {
    // An old attack gains the guild nothing now, so opening it from the log must not set off the
    // map's update.
    if (attack.fromLog) return;
    postEvent(event::GuildWarOpt{.type = event::GuildWarOpt::Type::War_attack_update_delayEnd,
                                 .starTemp = attack.starTemp,
                                 .starLast = attack.starLast});
}

}  // namespace

class Battle_GuildWar_Win_ViewLogic : public Battle_PK_Grab_Win_BaseViewLogic {
public:
    explicit Battle_GuildWar_Win_ViewLogic(const BattleStart& record)
        : Battle_PK_Grab_Win_BaseViewLogic(record, "Panel_GuildWar") {}

private:
    void onOpen() override {
        Battle_PK_Grab_Win_BaseViewLogic::onOpen();
        wireExits("btn_guildwar_replay", "btn_guildwar_close");
        offerSharingLater();
        // Done before the check for sharing, so a shared result marks its loser too.
        greyLoser(*this, kVictorySides, sideThatFellSilent(result()));
        if (isShared()) {
            hide({"Panel_GuildWar_item", "Panel_GuildWar_star"});
            return centreSides();
        }
        // showAttack also sets the stars and the verdict. The icons it returns appear after
        // kRewardDelay, and there are none when the row is hidden.
        for (const auto& icon : showAttack(*this, "Text_best_star", battleResult.extras))
            icon->playItemIn(kRewardDelay);
    }

    // Tied to the closing itself rather than to one button, so replay, the close button and the
    // way home do not each have to announce the stars.
    void onClose() override { announceStars(battleResult.extras); }
    // Leaves the battle and no more: the inherited MenuOpt_BackHome is not posted, so the player
    // is not sent to the home screen from here.
    void goHome() override { exitBattle(); }
};

class Battle_GuildWar_Lose_ViewLogic : public DefeatViewLogic {
public:
    explicit Battle_GuildWar_Lose_ViewLogic(const BattleStart& record)
        : DefeatViewLogic("battle/Fightingresult_pk_lose", record) {}

private:
    void initEventListener() override {
        // The model attacks by itself once the player has confirmed an attack on a node with three stars.
        registerEventListener<event::Battle_GuildWar>([this] { closeView(); });
    }

    void onOpen() override {
        DefeatViewLogic::onOpen();
        offerSharing();
        hide({"shortcuts"});
        showCombatants(*this, kDefeatSides, result(), sideThatFellSilent(result()));
        if (isShared()) return;
        show("Panel_GuildWar");
        // A shared result has returned above. Of the rest, an attack from the log keeps the button
        // hidden, as it is a past fight.
        onClick("button_battleagain", [this] { attackAgain(); }).setVisible(!battleResult.extras.fromLog);
        showAttack(*this, "Text_40", battleResult.extras);
    }

    // Without an opponent's uid, or when checkCanAttack refuses, nothing happens and the screen
    // stays.
    void attackAgain() {
        const std::string uid = result().defplayer().uid();
        if (uid.empty() || !GuildWarData::get().checkCanAttack(uid)) return;
        // The uid is copied into the callback, so the attack can be prepared as part of closing
        // without reading this screen's record.
        closeView([uid] { GuildWarData::get().preAttackNode(uid, true); });
    }

    void onClose() override { announceStars(battleResult.extras); }

    void goHome() override {
        exitBattle();
        postEvent(event::MenuOpt_ClearVO{});
    }
};

void addGuildWarResults() {
    addResultScreens<Battle_GuildWar_Win_ViewLogic, Battle_GuildWar_Lose_ViewLogic>(
        {BATTLE_TYPE_GUILDBATTLE, BATTLE_TYPE_GUILDBATTLE_PVE});
}

}  // namespace zorvy
