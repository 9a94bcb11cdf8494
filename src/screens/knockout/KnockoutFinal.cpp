/*
 * Draws the end of the knockout, from the support step to the champion, and lets the player back
 * one of the final four. UpdateInfo() redraws the whole panel from TournamentData; step changes,
 * finished duels and some contest events lead to it. It passes winners to showLine(), which fills
 * the next head at once or when a trail has run. The set _fxFinal, kept in TournamentData,
 * remembers which trails have been started, so redrawing or reopening the panel does not repeat
 * them. The support popup checks the gold and sends its request as it closes.
 */
#include "screens/knockout/KnockoutFinal.h"

#include <algorithm>

#include "components/effects/BracketMove.h"
#include "components/effects/Sparkles.h"
#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Wallet.h"
#include "core/events/ContestEvents.h"
#include "core/events/FleetEvents.h"
#include "model/fleet/FormationData.h"
#include "model/modes/TournamentData.h"
#include "model/player/PlayerData.h"
#include "screens/knockout/Contest.h"
#include "screens/knockout/KnockoutBracket.h"
#include "tables/ContestTables.h"
#include "tables/PlayerTables.h"

namespace zorvy {
namespace {

using Kind = event::TournamentView::Kind;
using STEP = TournamentStep;

constexpr int kFormationMode = 3;
constexpr int kSyncEvery = 5;
constexpr int kFinalFour = 4;
constexpr int kChampionMark = 70;
// The three replay buttons continue after the 28 group fights: button 1 asks for fight 29, button
// 3 for fight 31.
constexpr int kFirstReplay = 28;
// Slots 1 to 4 are entries 57 to 60 of the bracket list.
constexpr int kBracketFinalFour = 56;
// Where each slot, line and support button stands in the layout.
constexpr std::array kSlotNodes{10, 13, 11, 14, 12, 15};
constexpr std::array kLineNodes{1, 5, 2, 6, 3, 7, 4, 8};
// Slots 1 and 3 share one side and slots 2 and 4 the other, so slot 2 uses button 3. Handlers must
// pass on the slot, not the button's number.
constexpr std::array kGuessNodes{1, 3, 2, 4};

const pb::ContestPlayerInfo& finalEntry(int number) {
    return contest().finalEntry(number);
}

const pb::ContestPlayerInfo& bracketEntry(int number) {
    return contest().bracketEntry(number);
}

bool isPlayer(const pb::ContestPlayerInfo& data) {
    return TournamentData::isValidUser(data);
}

bool same(const pb::ContestPlayerInfo& a, const pb::ContestPlayerInfo& b) {
    // Both must be real players; otherwise two blank entries with equal ids would match, and a
    // slot would pass for the winner of an undecided fight.
    return isPlayer(a) && isPlayer(b) && a.uid() == b.uid();
}

}  // namespace

TournamentView_fightFinal::TournamentView_fightFinal() : KnockoutPanel("tournament/legendView_3") {}

void TournamentView_fightFinal::initEventListener() {
    registerEventListener<event::TournamentView>([this](const event::TournamentView& news) {
        switch (news.kind) {
            case Kind::Support:
                UpdateSupported();
                updateGuessBtn();
                break;
            case Kind::SyncData:
                // Outside the support step, a sync redraws the panel only if the last drawing was
                // made before the contest's data had come. Later syncs then leave the fights'
                // drawing alone.
                if (contest()._curStep == STEP::chipin || _isFirst) UpdateInfo();
                break;
            case Kind::BattleAnimEnd:
            case Kind::BattleAnim_AllEnd: UpdateInfo(); break;
            // An answer that came without players, or without those who fight in its round, ends the duel with a
            // final that lacks them; the answer asked for again then fills it. One that comes under a duel waits for
            // its end.
            case Kind::FightFinal:
                if (drawnAwaited_ && !contest()._pkgFightFinal.empty() && !duelShown()) UpdateInfo();
                break;
            default: break;
        }
    });
}

void TournamentView_fightFinal::onOpen() {
    timeFormat_ = text("Text_time_final_2").getString();
    for (int slot = 1; slot <= kSlots; ++slot) {
        heads_[slot - 1] = make<Tournament_Head>(slot, Tournament_Head::Head, slot <= kFinalFour ? 4 : 2);
        replaceWithLogicByName(fmt::format("ProjectNode_{}", kSlotNodes[slot - 1]), *heads_[slot - 1]);
    }
    champion_ = make<Tournament_HeadBig>(3);
    replaceWithLogicByName("ProjectNode_18", *champion_);
    // UpdateInfo() does not touch the lines before the semifinal, so they have to start out
    // hidden.
    for (const int number : kLineNodes) node(fmt::format("leitai_line{}", number)).setVisible(false);
    for (int slot = 1; slot <= kFinalFour; ++slot) {
        onClick(fmt::format("Button_guess_{}", kGuessNodes[slot - 1]), [this, slot] { tapChip(slot); });
        node(fmt::format("Button_guess_{}", kGuessNodes[slot - 1])).setVisible(false);
        node(fmt::format("Text_support_{}", kGuessNodes[slot - 1])).setVisible(false);
    }
    for (int k = 1; k <= 3; ++k) {
        onClick(fmt::format("Button_check_f_{}", k), [k] { TournamentData::get().reqViewBattle(kFirstReplay + k); });
    }
    onClick("Button_reward_4", [] { openRewardPreview(true); });
    onClick("Button_team", [] { postEvent(event::TournamentView{Kind::review_team}); });
    onClick("Button_position_3",
            [] { postEvent(event::TeamView_OpenView{.mT = kFormationMode, .formationID = FORMATION_ID_12}); });
    contest().reqSupport(TournamentData::SupportKind::Sync);
    // The title names the step drawn from the first frame: the review shows a finished final, which no tick renames.
    text("Text_final_2").setString(contest().getStepName(isReview() ? STEP::fightFinal : contest()._curStep));
    // Makes the first updateState() draw even if its step equals the one left in step_.
    stepDrawn_ = false;
    _cdSync = kSyncEvery;
    UpdateInfo();
}

void TournamentView_fightFinal::onClose() {
    postEvent(event::TournamentView{Kind::RemoveFxMove});
}

void TournamentView_fightFinal::updateState(TournamentStep step, int secondsLeft) {
    Label& countdown = text("Text_time_final_2");
    countdown.setVisible(step < STEP::fightFinal);
    countdown.setString(formatLang(timeFormat_, Time::FormatTimeAsMAndS(std::max(secondsLeft, 0))));
    // The panel is redrawn when the step changes, not at each call; between changes only the
    // countdown moves.
    if (!stepDrawn_ || step != step_) {
        stepDrawn_ = true;
        step_ = step;
        text("Text_final_2").setString(contest().getStepName(step));
        UpdateInfo();
    }
    // Asks for fresh support counts at every fifth call during the support step: the counter goes
    // from 5 to 0, sends the request and starts again at 5.
    if (step == STEP::chipin && --_cdSync <= 0) {
        _cdSync = kSyncEvery;
        contest().reqSupport(TournamentData::SupportKind::Sync);
    }
}

// The final list comes first. Until it has a valid player for the slot, the bracket's entry stands
// in, so the support buttons can work before that list arrives.
const pb::ContestPlayerInfo& TournamentView_fightFinal::candidate(int slot) const {
    const pb::ContestPlayerInfo& listed = finalEntry(slot);
    return isPlayer(listed) ? listed : bracketEntry(kBracketFinalFour + slot);
}

void TournamentView_fightFinal::tapChip(int slot) {
    const pb::ContestPlayerInfo& data = candidate(slot);
    // An empty slot sends "0" in place of a player's id.
    contest().reqSupport(TournamentData::SupportKind::Back, isPlayer(data) ? data.uid() : "0");
}

// The blocks below are not exclusive: each step that has been reached draws over what the earlier
// one left, so their order matters. Replay buttons and the champion are cleared first because a
// later block may not run. In the final list, entries 1 to 4 are the semifinalists, 5 and 6 the
// finalists and 7 the champion.
void TournamentView_fightFinal::UpdateInfo() {
    // Remembered for the FightFinal event, which redraws only a panel that was drawn without its
    // players.
    drawnAwaited_ = contest()._pkgFightFinal.empty() || contest().finalAwaited();
    _isFirst = contest()._totoalJoin == 0 || contest()._syncCnt < 1;
    node("Text_time_final_2").setVisible(!isReview() && contest()._curStep < STEP::fightFinal);
    updateGuessBtn();
    for (int k = 1; k <= 3; ++k) node(fmt::format("Button_check_f_{}", k)).setVisible(false);
    champion_->setPlayer({});

    if (reached(STEP::chipin)) {
        heads_[4]->setPlayer({});
        heads_[5]->setPlayer({});
        for (int slot = 1; slot <= kFinalFour; ++slot) {
            heads_[slot - 1]->setPlayer(bracketEntry(kBracketFinalFour + slot));
            heads_[slot - 1]->setLift(true);
        }
    }
    if (reached(STEP::fightSemifinal)) {
        // Emptied again here because showLine() fills each finalist's head only when the winner's
        // line is shown, which may be after a trail.
        heads_[4]->setPlayer({});
        heads_[5]->setPlayer({});
        const pb::ContestPlayerInfo& left = finalEntry(5);
        const pb::ContestPlayerInfo& right = finalEntry(6);
        const bool decided = isPlayer(left) || isPlayer(right);
        for (int slot = 1; slot <= kFinalFour; ++slot) {
            // Winners are found by comparing ids with the two finalists. If slots 3 and 2 won,
            // they keep their lift and get a line, while slots 1 and 4 lose both.
            const bool won = same(finalEntry(slot), left) || same(finalEntry(slot), right);
            heads_[slot - 1]->setLift(!decided || won);
            showLine(slot, won);
        }
        node("Button_check_f_1").setVisible(isPlayer(finalEntry(3)));
        node("Button_check_f_2").setVisible(isPlayer(finalEntry(4)));
    }
    if (reached(STEP::fightFinal)) {
        const pb::ContestPlayerInfo& champion = finalEntry(7);
        const bool decided = isPlayer(champion);
        for (int slot = 1; slot <= kFinalFour; ++slot) {
            // Once the champion is known, a head keeps its lift only if it shows that player: a
            // champion from slot 3 leaves slots 3 and 5 lifted.
            heads_[slot - 1]->setLift(!decided || same(finalEntry(slot), champion));
        }
        for (int slot = 5; slot <= kSlots; ++slot) {
            heads_[slot - 1]->setLift(!decided || same(finalEntry(slot), champion));
        }
        showLine(7, same(finalEntry(5), champion));
        showLine(8, same(finalEntry(6), champion));
        node("Button_check_f_3").setVisible(isPlayer(finalEntry(5)) && isPlayer(finalEntry(6)));
    }
    // Comes after the heads are filled, and is left out in review, where no support counts are set
    // on the final four.
    if (!isReview()) UpdateSupported();
}

void TournamentView_fightFinal::showLine(int line, bool won) {
    Node& picture = node(fmt::format("leitai_line{}", kLineNodes[line - 1]));
    const auto finish = [this, line, won] {
        node(fmt::format("leitai_line{}", kLineNodes[line - 1])).setVisible(won);
        if (line <= kFinalFour) {
            // The connector of that side.
            node(fmt::format("leitai_line{}", kLineNodes[line % 2 == 1 ? 4 : 5])).setVisible(true);
            if (won) heads_[line % 2 == 1 ? 4 : 5]->setPlayer(finalEntry(line));
            return;
        }
        if (!won) return;
        const pb::ContestPlayerInfo& champion = finalEntry(7);
        champion_->setPlayer(champion);
        champion_->setSupportedNum(contest().getSupportByUID(champion.uid()));
        // The champion's effect has its own mark, 70, which cannot clash with the line numbers
        // kept in the same set. In review the effect is skipped and no mark is set.
        if (isReview() || contest()._fxFinal.contains(std::to_string(kChampionMark))) return;
        contest()._fxFinal.insert(std::to_string(kChampionMark));
        champion_->bgHead().setOpacity(0);
        EffectTournamentFinal(champion_->getView(), champion_->bgHead(), champion_->picWin(), [] {});
    };
    picture.setVisible(false);
    const STEP now = contest()._curStep;
    // A lost line has no trail. Semifinal lines are also drawn at once when the final is on, since
    // their moment has passed, and so is a line whose trail was already started.
    const bool atOnce =
        !won || !BracketLines::moves(static_cast<int>(line <= kFinalFour ? STEP::fightSemifinal : STEP::fightFinal)) ||
        (now == STEP::fightFinal && line <= kFinalFour) || contest()._fxFinal.contains(std::to_string(line));
    if (atOnce) return finish();
    // Marked before the trail starts, so a redraw while it is running draws the line at once
    // instead of starting a second trail.
    contest()._fxFinal.insert(std::to_string(line));
    Node& head = heads_[line <= kFinalFour ? line - 1 : line - 3]->getView();
    node("Node_ref").add<BracketMove>(EffectTournamentMove(), line, head, guard(finish));
}

void TournamentView_fightFinal::updateGuessBtn() {
    const TournamentData& data = contest();
    // Support is open only in the support step, outside review, and for players who are not marked
    // by _selfIsV4.
    const bool open = !isReview() && data._curStep == STEP::chipin && !data._selfIsV4;
    for (int slot = 1; slot <= kFinalFour; ++slot) {
        const pb::ContestPlayerInfo& who = candidate(slot);
        // An id of one character or none, such as "0", counts as no support given. Once a longer
        // one is stored, the buttons go and the text appears at the slot whose player has that id.
        node(fmt::format("Button_guess_{}", kGuessNodes[slot - 1]))
            .setVisible(open && data._pkgSelfSupported.size() <= 1 && isPlayer(who));
        node(fmt::format("Text_support_{}", kGuessNodes[slot - 1]))
            .setVisible(open && isPlayer(who) && who.uid() == data._pkgSelfSupported);
    }
}

void TournamentView_fightFinal::UpdateSupported() {
    const TournamentData& data = contest();
    for (int slot = 1; slot <= kFinalFour; ++slot) {
        // The support list may be shorter than four. With two entries, slots 3 and 4 get a blank
        // count, which also clears an older number.
        heads_[slot - 1]->setSupportedNum(slot <= std::ssize(data._pkgSupport) ? data._pkgSupport[slot - 1]
                                                                               : pb::ChampionSupport{});
    }
    if (data._pkgSelfSupported.size() <= 1) return;
    for (const int number : kGuessNodes) node(fmt::format("Button_guess_{}", number)).setVisible(false);
}

TournamentView_SupportView::TournamentView_SupportView(std::string supported)
    : ViewBaseLogic("tournament/legendSupportView", SECOND_LYAER), _supported(std::move(supported)) {}

void TournamentView_SupportView::initEventListener() {
    registerEventListener<event::TournamentView>([this](const event::TournamentView& news) {
        // Support ends when the semifinal starts, so a popup still open then closes without
        // sending a request.
        if (news.kind == Kind::StartFightSemifinal) closeView();
    });
}

void TournamentView_SupportView::onOpen() {
    closeOnClick("Button_close");
    closeOnClick("Button_cancel");
    onClick("Button_sure", [this] { confirm(); });
    const PlayerData& player = PlayerData::get();
    costGold = std::int64_t{player.level} * player.levelRow().contest;
    Label& cost = text("Text_1_Copy");
    // The label's own text is the format and is replaced in the same step, so this can run only
    // once for each label.
    cost.setString(formatLang(cost.getString(), TournamentData::goldOf(ContestRewardTemplate::kSupportCost)));
    const ContestRewardTemplate& right = ContestRewardTemplate::findOrBlank(ContestRewardTemplate::kRightGuess);
    itemIcon(node("ProjectNode_1")).UpdateInfo({RewardKind::Courage, 0, right.courage});
    // Rounded down, as everywhere else that the knockout's gold is shown.
    itemIcon(node("ProjectNode_2"))
        .UpdateInfo({RewardKind::Gold, 0, TournamentData::goldOf(ContestRewardTemplate::kRightGuess)});
}

void TournamentView_SupportView::confirm() {
    // With too little gold, the gold dialog comes up and this popup stays open with no request
    // sent.
    if (PlayerData::get().gold < TournamentData::goldOf(ContestRewardTemplate::kSupportCost)) return showGoldDlg();
    // The id is copied into the callback, so the request does not depend on this view while it is
    // closing.
    closeView(
        [supported = _supported] { TournamentData::get().reqSupportB(TournamentData::SupportKind::Back, supported); });
}

}  // namespace zorvy
