// The results of the treasure hunt, of robbing a gold mine and of attacking an escort.

#include "components/items/RewardRow.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/BattleEvents.h"
#include "core/events/GuideEvents.h"
#include "engine/action/Actions.h"
#include "model/arena/EscortData.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/arena/MineData.h"
#include "model/battle/BattleManager.h"
#include "model/player/AreaLinks.h"
#include "model/player/BagData.h"
#include "model/player/PropertyKey.h"
#include "screens/results/Battle_PK_Grab_Win_BaseViewLogic.h"
#include "screens/results/Combatants.h"
#include "tables/MedalTables.h"
#include "tables/PartsTables.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/GuideSteps.h"

namespace zorvy {
namespace {

constexpr std::size_t kSlots = 3;
constexpr double kRevealDelay = 2;
constexpr double kSharedReleaseDelay = 1.5;
constexpr double kMineButtonsDelay = 1;
constexpr float kRevealFade = 1;
constexpr float kGlowFade = 0.6f;
constexpr float kBobTime = 1;
constexpr float kBobHeight = 10;

constexpr SideNodes kPlunderSides{{"text_name_self", "text_power_self", "img_head_self"},
                                  {"text_name_enemy", "text_power_enemy", "img_head_enemy"}};

/// As its own row names it, with its number: the whole that it belongs to is not what was robbed.
std::string pieceName(int id) {
    // Parts and medals keep their pieces in separate tables. Whatever is not a part is looked up
    // among the medal pieces.
    if (GrabTreasureManager::getRequestType(id, true) == GrabTreasureManager::kPart) {
        return PartspiecesTemplate::findOrBlank(id).name;
    }
    return MedalpiecesTemplate::findOrBlank(id).name;
}

// A node already in view is left alone. showOptButton depends on this: Panel_button may have been
// shown by releaseEarly, and fading it again would make it vanish for a moment under the player's
// finger.
void fadeIntoView(Node& node) {
    if (node.isVisible()) return;
    node.setVisible(true);
    node.setOpacity(0);
    node.runAction(act::fadeIn(kRevealFade));
}

}  // namespace

/// It holds the player back until its chests have opened.
class Battle_Grab_Win_ViewLogic : public Battle_PK_Grab_Win_BaseViewLogic {
public:
    explicit Battle_Grab_Win_ViewLogic(const BattleStart& record)
        : Battle_PK_Grab_Win_BaseViewLogic(record, "Panel_Grab") {}

private:
    // A result that is neither this nor an escort is a treasure hunt. The other methods rely on
    // that split.
    bool isMine() const { return result().type() == BATTLE_TYPE_MINE_ROB; }
    bool isEscort() const { return result().type() == BATTLE_TYPE_ESCORT; }
    /// The mine's owner is still to be fought.
    bool beatAssistant() const { return isMine() && !isShared() && MineData::get().getHasHelp(); }

    void onOpen() override {
        Battle_PK_Grab_Win_BaseViewLogic::onOpen();
        wireExits("button_grab_replay", "button_grab_close");
        hide({"btn_base", "button_grab_battleagain"});
        if (isShared()) {
            // The buttons come at 1.5, ahead of the reveal at 2. A shared escort result has no
            // early release and waits for the reveal.
            if (!isEscort()) after(kSharedReleaseDelay, [this] { releaseEarly(); });
        } else if (isMine()) {
            setUpMine();
        } else if (isEscort()) {
            setUpEscort();
        } else {
            // Another hunt is offered while the wanted piece is still missing, so the button hides
            // once the piece is among the drops.
            onClick("button_grab_battleagain", [this] { huntAgain(); }).setVisible(!huntedPiece());
        }

        if (BattleManager::get().isReplay() || isShared()) centreSides();
        // A replay has no chests to wait for. Its buttons come at once and neither the chests nor
        // the delayed reveal are set up.
        if (BattleManager::get().isReplay()) return showOptButton();
        if (!isShared()) showChests();
        // Shared results come through here as well, without chests, since reveal is also what
        // brings in their full set of buttons.
        after(kRevealDelay, [this] { reveal(); });
    }

    // The fire in the intro unlocks the exits at once and shows the buttons kMineButtonsDelay
    // later. If the owner is still to be fought, the battle-again button leads to that fight, and
    // sharing through the messenger is not offered.
    void setUpMine() {
        offerSharingLater();
        atIntroEvent("particle_fire", [this] {
            rewardTaken_ = true;
            after(kMineButtonsDelay, [this] { releaseEarly(); });
        });
        if (!beatAssistant()) return offerMessengerShare("button_share_2", "Text_first_share_2");
        setButtonName("button_grab_battleagain", "进入下场战斗");
        onClick("button_grab_battleagain", [this] {
            // Closes through closeView, not closeResult, so no Battle_Guide step is posted and the
            // follow-up is requested straight after.
            closeView();
            MineData::get().requestBattle(MineData::Fight::FollowUp);
        }).setVisible(true);
    }

    // An escort has no second attempt, so its battle-again button is turned into a sharing button.
    // When another battle is waiting, the close button is renamed and leads to that one instead.
    void setUpEscort() {
        setButtonName("button_grab_battleagain", "Fightingresult_grab_lose_420");
        onClick("button_grab_battleagain", [] { postEvent(event::Battle_Show_ShareView{}); }).setVisible(true);
        const EscortData::NextBattle next = EscortData::get().getNextBattle();
        if (!next.isNext) return;
        EscortData::get().setNextBattle(true, false, next.uid);
        setButtonName("button_grab_close", "下场战斗");
        // The uid is copied out of the local next, which is gone by the time the button is
        // pressed.
        onClick("button_grab_close", [this, uid = next.uid] {
            EscortData::get().send(uid);
            closeView();
        });
    }

    // Finds the first drop with the id that the player was hunting. Mines and escorts hunt no
    // piece, so they get an empty answer, the same as a hunt that missed.
    std::optional<Reward> huntedPiece() const {
        if (isMine() || isEscort()) return {};
        for (const Reward& drop : toRewards(result().droplist())) {
            if (drop.id == GrabTreasureManager::get()._pieceID) return drop;
        }
        return {};
    }

    // The source depends on the battle: the robbed gold, the escort's own result, or the record's
    // drops. reveal calls this again to learn whether there was anything to take.
    std::vector<Reward> loot() const {
        std::vector<Reward> loot = isMine() ? std::vector<Reward>{{RewardKind::Gold, 0, MineData::get().getRobGold()}}
                                   : isEscort() ? EscortData::get().getBattleResultData()
                                                : toRewards(result().droplist());
        // Taking the smaller size keeps resize from adding blank rewards to a short list. The cut
        // comes before the empty ones are removed, so of four drops with a zero in second place
        // two remain, and the fourth does not move up.
        loot.resize(std::min(loot.size(), kSlots));
        std::erase_if(loot, [](const Reward& reward) { return reward.count == 0; });
        return loot;
    }

    // Puts the rewards into their panel and shows one chest for each, counting from 1: two rewards
    // use ProjectNode_1 and ProjectNode_2. The panel itself fades in later, in reveal.
    void showChests() {
        const std::vector<Reward> rewards = loot();
        showRewards(node("Panel_itemAnim"), rewards);
        for (std::size_t slot = 1; slot <= rewards.size(); ++slot) {
            Node& chest = node(fmt::format("ProjectNode_{}", slot));
            chest.setVisible(true);
            Node& glow = chest.child("slot_glow");
            // This runs beside the bobbing below on its own rhythm. Both repeat for as long as the
            // node lives, and the bob goes 10 up and 10 down, so it ends where it began.
            glow.runAction(act::repeatForever(act::sequence(act::fadeOut(kGlowFade), act::fadeIn(kGlowFade))));
            // The glow bobs with its chest.
            for (Node* part : {&glow, &chest.child("slot_chest")}) {
                part->runAction(act::repeatForever(
                    act::sequence(act::moveBy(kBobTime, {0, kBobHeight}), act::moveBy(kBobTime, {0, -kBobHeight}))));
            }
        }
        showHuntLine();
    }

    // A found piece that came with other drops is named in Text_13, in the colour of its quality.
    // In the other cases Text_15 shows, with a new text for a missed hunt or a beaten assistant
    // and otherwise the one it already has.
    void showHuntLine() {
        const std::optional<Reward> piece = huntedPiece();
        if (piece && result().droplist().droplist_size() > 1) {
            const DropInfo info = BagData::getDropInfo(*piece);
            Label& line = text("Text_13");
            // The label is both the template and the target, so its text is copied before the
            // label is rewritten.
            CCX::transformTextWithParams(line, std::string(line.getString()),
                                         {{pieceName(piece->id), PropertyKey::getColor(info.quality)}});
            return line.setVisible(true);
        }
        if (!piece && !isMine() && !isEscort()) text("Text_15").setString(getLang("很遗憾，这次没有夺得碎片"));
        if (beatAssistant()) text("Text_15").setString(getLang("协防舰队已被击退，继续进攻矿主吧"));
        show("Text_15");
    }

    // Removes the chests and shows what was in them. After a beaten assistant the close button is
    // hidden instead, which leaves the follow-up fight as the way on. A shared result shows no
    // rewards.
    void reveal() {
        hide({"slots"});
        if (beatAssistant()) {
            hide({"button_grab_close"});
        } else if (!isShared()) {
            if (isMine() || isEscort()) {
                text("Text_15").setString(getLang("此战没有缴获战利品"));
                // Replaces the line that showHuntLine set: it stays for an empty haul and is
                // hidden when there is something to show.
                show("Text_15", loot().empty());
            }
            fadeIntoView(node("Panel_itemAnim"));
        }
        showOptButton();
    }

    // Unlocks the exits ahead of the reveal and shows their panel without a fade. The base button
    // and the guide's step are left to showOptButton.
    void releaseEarly() {
        rewardTaken_ = true;
        show("Panel_button");
    }

    void showOptButton() {
        // Set again here, so that the player can leave even if the intro's event has not come.
        rewardTaken_ = true;
        fadeIntoView(node("btn_base"));
        fadeIntoView(node("Panel_button"));
        // The step gets its button before the guide is asked to point at it.
        locateGuideSteps({GuideType::GrabView_Close_Result}, node("button_grab_close"));
        postEvent(event::Guide_Wanna{{GuideType::GrabView_Close_Result}});
    }

    // Asks the player to open the chests first, and reports whether the exit may go ahead.
    // closeResult, replay and huntAgain share this gate.
    bool mayLeave() const {
        if (!rewardTaken_) showTips(getLang("请先抽奖"));
        return rewardTaken_;
    }

    void closeResult() override {
        if (!mayLeave()) return;
        // Posted after the gate, so a refused close does not move the guide on.
        postEvent(event::Guide_Next{});
        ResultViewLogic::closeResult();
    }

    void replay() override {
        if (mayLeave()) ResultViewLogic::replay();
    }

    // A lack of tokens goes to checkDrawRobTimes, and other refusals are shown as a tip. In both
    // cases the screen stays open, and a new fight starts when there is no error.
    void huntAgain() {
        if (!mayLeave()) return;
        const GrabTreasureManager::RobberyCheck check = GrabTreasureManager::canRobbery();
        if (!check.isErr) return fightAgain();
        if (check.errType == GrabTreasureManager::RobberyCheck::kNoTokens) return SocialLink::get().checkDrawRobTimes();
        showTips(check.errInfo);
    }

    // Starts locked and is not lowered again: the mine's fire, an early release or the full set of
    // buttons raises it.
    bool rewardTaken_ = false;
};

class Battle_Grab_Lose_ViewLogic : public DefeatViewLogic {
public:
    explicit Battle_Grab_Lose_ViewLogic(const BattleStart& record)
        : DefeatViewLogic("battle/Fightingresult_grab_lose", record) {}

    void beTop() override { postEvent(event::Guide_Wanna{{GuideType::GrabView_Close_Result}}); }

private:
    void onOpen() override {
        DefeatViewLogic::onOpen();
        // The side is fixed here, while the arena and guild war defeats work it out from the
        // record.
        showCombatants(*this, kPlunderSides, result(), Side::Attacker);
        wireShortcuts("button_upgrade", "button_train", "button_adjust");
        show("shortcuts", !isShared());
        locateGuideSteps({GuideType::GrabView_Close_Result}, node("button_close"));
    }

    // There are no chests to wait for after a defeat, so the guide moves on without the win
    // screen's gate.
    void closeResult() override {
        postEvent(event::Guide_Next{});
        ResultViewLogic::closeResult();
    }
};

void addPlunderResults() {
    addResultScreens<Battle_Grab_Win_ViewLogic, Battle_Grab_Lose_ViewLogic>(
        {BATTLE_TYPE_ROBBERY, BATTLE_TYPE_ROBBERY_MEDAL, BATTLE_TYPE_ESCORT, BATTLE_TYPE_MINE_ROB});
}

}  // namespace zorvy
