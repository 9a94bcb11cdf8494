/*
 * Draws one of the knockout's four groups: eight seats, the group's winner, the lines between them
 * and the replay buttons. All of it is read from contest() at each UpdateInfo, which runs on a
 * change of tab or step and on certain news events. Lines won in the running step or a later one
 * are first traced by a moving trail, and contest()._fxUpgrade remembers which have had theirs.
 * Trails outlive the call that starts them, so they must be removed before another group is drawn.
 */
#include "screens/knockout/KnockoutBracket.h"

#include <algorithm>
#include <set>

#include "components/effects/BracketMove.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "core/events/ContestEvents.h"
#include "core/events/FleetEvents.h"
#include "engine/widgets/CheckBox.h"
#include "model/fleet/FormationData.h"
#include "model/modes/TournamentData.h"
#include "screens/knockout/Contest.h"

namespace zorvy {
namespace {

using Kind = event::TournamentView::Kind;
using STEP = TournamentStep;

constexpr int kFormationMode = 3;
constexpr int kGroups = 4;
// Where each place of a group stands in the layout.
constexpr std::array kSlotNodes{1, 5, 3, 7, 2, 6, 4, 8, 9};
constexpr std::array kLineNodes{1, 8, 4, 10, 2, 9, 3, 11, 6, 13, 7, 14, 5, 12};
// Buttons 1 to 4 replay the pairs, 5 and 6 the halves, and 7 the group's last fight.
constexpr std::array kReplayNodes{1, 4, 2, 5, 3, 6, 7};
// Entries of the bracket list, from 1.
constexpr int kFirstOf16 = 33;
// Entries 1 to 32 are the seats, 33 to 48 those who won the first round, 49 to 56 the second, and
// 57 to 60 the winners of the four groups.
constexpr int kFirstOf8 = 49;
constexpr int kFirstOf4 = 57;
constexpr int kWinnerBase = 56;

const pb::ContestPlayerInfo& entry(int number) {
    return contest().bracketEntry(number);
}

std::set<std::string> playersAmong(int first, int last) {
    std::set<std::string> uids;
    for (int number = first; number <= last; ++number) {
        // Places not yet decided are skipped, so an empty set means that the round has no results.
        if (TournamentData::isValidUser(entry(number))) uids.insert(entry(number).uid());
    }
    return uids;
}

bool isIn(const pb::ContestPlayerInfo& data, const std::set<std::string>& winners) {
    return TournamentData::isValidUser(data) && winners.contains(data.uid());
}

/// The step whose fights a line of the group bracket draws.
STEP stepOfLine(int line) {
    if (line <= TournamentView_fightTeam::kGroupSlots) return STEP::fight16;
    if (line <= 12) return STEP::fight8;
    return STEP::fight4;
}

}  // namespace

bool BracketLines::moves(int lineStep) {
    const STEP now = contest()._curStep;
    if (isReview()) return false;
    if (now < STEP::fight16 || now > STEP::fightFinal || now == STEP::chipin) return false;
    // Relies on the steps being numbered in the order they are played. During fight8 the lines of
    // fight16 appear at once, while those of fight8 and fight4 may still move.
    return static_cast<int>(now) <= lineStep;
}

TournamentView_fightTeam::TournamentView_fightTeam() : KnockoutPanel("tournament/legendView_2") {}

int TournamentView_fightTeam::replayOf(int group, int button) {
    // Numbers run round by round through all groups: 1 to 16, 17 to 24, then 25 to 28. For group
    // 2, button 3 gives 4 + 3 = 7, button 6 gives 16 + 2 + 2 = 20, and button 7 gives 26.
    if (button <= 4) return 4 * (group - 1) + button;
    if (button <= 6) return 16 + 2 * (group - 1) + button - 4;
    return 24 + group;
}

void TournamentView_fightTeam::initEventListener() {
    registerEventListener<event::TournamentView>([this](const event::TournamentView& news) {
        // Only before the fights or on the first data does a sync jump to the player's own group;
        // later it leaves the chosen tab alone.
        if (news.kind == Kind::SyncData && (contest()._curStep == STEP::fightUpgradePre || _isFirst)) {
            // A trail that is still running would end on the other group.
            const int own = TournamentData::getTeamIdxByPos(contest()._selfPos);
            if (own != _teamIdx) postEvent(event::TournamentView{Kind::RemoveFxMove});
            switchLabel(own);
            UpdateInfo();
        }
        if (news.kind == Kind::BattleAnimEnd || news.kind == Kind::BattleAnim_AllEnd) UpdateInfo();
        // An answer that came without players, or without those who fight in its round, ends the duel with a bracket
        // that lacks them; the answer asked for again then fills it. One that comes under a duel waits for its end.
        if (news.kind == Kind::FightUpgrade && drawnAwaited_ && !contest()._pkgFightUpgrade.empty() && !duelShown())
            UpdateInfo();
    });
}

void TournamentView_fightTeam::onOpen() {
    // The label's text serves as the format, so it must be read before updateState overwrites it.
    timeFormat_ = text("Text_time_halffinal").getString();
    titleFormat_ = "%s";
    for (int slot = 1; slot <= kGroupSlots + 1; ++slot) {
        // The ninth head is the group's winner.
        heads_[slot - 1] = make<Tournament_Head>(slot, Tournament_Head::Head, slot <= kGroupSlots ? 32 : 4);
        replaceWithLogicByName(fmt::format("ProjectNode_{}", kSlotNodes[slot - 1]), *heads_[slot - 1]);
    }
    for (int group = 1; group <= kGroups; ++group) {
        node<CheckBox>(fmt::format("CheckBox_{}", group)).onChanged = [this, group](bool) { switchTeam(group); };
    }
    for (int button = 1; button <= kReplays; ++button) {
        // The number is worked out at the click, so the button follows the tab chosen by then.
        onClick(fmt::format("Button_check_{}", kReplayNodes[button - 1]),
                [this, button] { TournamentData::get().reqViewBattle(replayOf(_teamIdx, button)); });
    }
    onClick("Button_reward_3", [] { openRewardPreview(true); });
    onClick("Button_position_3",
            [] { postEvent(event::TeamView_OpenView{.mT = kFormationMode, .formationID = FORMATION_ID_12}); });
    _isFirst = contest()._totoalJoin == 0 || contest()._syncCnt < 1;
    switchTeam(TournamentData::getTeamIdxByPos(contest()._selfPos));
}

void TournamentView_fightTeam::updateState(TournamentStep step, int secondsLeft) {
    // The clock is written at each call, but the bracket is redrawn only on the first call and
    // when the step changes.
    if (!stepDrawn_ || step != step_) {
        stepDrawn_ = true;
        step_ = step;
        text("Text_191").setString(formatLang(titleFormat_, contest().getStepName()));
        UpdateInfo();
    }
    text("Text_time_halffinal").setString(formatLang(timeFormat_, Time::FormatTimeAsMAndS(std::max(secondsLeft, 0))));
}

void TournamentView_fightTeam::switchTeam(int group) {
    // A trail that ends shows its line whatever group is then on screen, so running trails go
    // before the seats change.
    postEvent(event::TournamentView{Kind::RemoveFxMove});
    switchLabel(group);
    UpdateInfo();
}

void TournamentView_fightTeam::switchLabel(int group) {
    // Out of range goes to the nearest group: 0 becomes 1, and 5 becomes 4.
    _teamIdx = std::clamp(group, 1, kGroups);
    for (int tab = 1; tab <= kGroups; ++tab)
        node<CheckBox>(fmt::format("CheckBox_{}", tab)).setSelected(tab == _teamIdx);
}

void TournamentView_fightTeam::UpdateInfo() {
    const int g = _teamIdx;
    // Remembers that this drawing lacked players, so that a later FightUpgrade knows to redraw it.
    drawnAwaited_ = contest()._pkgFightUpgrade.empty() || contest().bracketAwaited();
    _isFirst = contest()._totoalJoin == 0 || contest()._syncCnt < 1;
    node("Text_time_halffinal").setVisible(!isReview());
    for (const int number : kLineNodes) node(fmt::format("leitai_line{}", number)).setVisible(false);
    for (const int number : kReplayNodes) node(fmt::format("Button_check_{}", number)).setVisible(false);

    std::array<pb::ContestPlayerInfo, kGroupSlots> seats;
    for (int slot = 1; slot <= kGroupSlots; ++slot) {
        // Seats of a group lie four apart in the list: group 2 has entries 2, 6, 10 and so on up
        // to 30.
        seats[slot - 1] = entry(g + 4 * (slot - 1));
        heads_[slot - 1]->setPlayer(seats[slot - 1]);
    }
    Tournament_Head& winnerHead = *heads_[kGroupSlots];
    winnerHead.setPlayer({});

    std::array<bool, kGroupSlots> alive{};
    alive.fill(true);
    const auto markAlive = [&](const std::set<std::string>& winners) {
        // Without results nobody counts as beaten. Each call replaces the marks of the round
        // before.
        if (winners.empty()) return alive.fill(true);
        for (int slot = 0; slot < kGroupSlots; ++slot) alive[slot] = isIn(seats[slot], winners);
    };
    const auto isPlayer = [&](int slot) { return TournamentData::isValidUser(seats[slot - 1]); };
    const auto showReplay = [this](int button, bool shown) {
        node(fmt::format("Button_check_{}", kReplayNodes[button - 1])).setVisible(shown);
    };
    std::array<bool, 12> due{};

    if (reached(STEP::fight16)) {
        const std::set<std::string> of16 = playersAmong(kFirstOf16, kFirstOf8 - 1);
        markAlive(of16);
        for (int slot = 1; slot <= kGroupSlots; ++slot) due[slot - 1] = isIn(seats[slot - 1], of16);
        // Seat 1 meets seat 5, seat 2 meets seat 6, and so on; a seat without an opponent had no
        // fight to replay.
        for (int pair = 1; pair <= 4; ++pair) showReplay(pair, isPlayer(pair) && isPlayer(pair + 4));
    }
    if (reached(STEP::fight8)) {
        const std::set<std::string> of8 = playersAmong(kFirstOf8, kFirstOf4 - 1);
        markAlive(of8);
        for (int pair = 1; pair <= 4; ++pair) {
            // A pair's line is due whichever of its two seats won through.
            due[kGroupSlots + pair - 1] = isIn(seats[pair - 1], of8) || isIn(seats[pair + 3], of8);
        }
        const auto pairHasPlayer = [&](int pair) { return isPlayer(pair) || isPlayer(pair + 4); };
        // Pairs 1 and 3 form one half, pairs 2 and 4 the other. One player in each pair is enough
        // for a fight.
        showReplay(5, pairHasPlayer(1) && pairHasPlayer(3));
        showReplay(6, pairHasPlayer(2) && pairHasPlayer(4));
    }
    if (reached(STEP::fight4)) {
        markAlive(playersAmong(kFirstOf4, kWinnerBase + kGroups));
        const pb::ContestPlayerInfo& winner = entry(kWinnerBase + g);
        if (TournamentData::isValidUser(winner)) {
            bool left = false;
            for (int slot = 1; slot <= kGroupSlots; slot += 2) left = left || seats[slot - 1].uid() == winner.uid();
            showLine(left ? 13 : 14, true, [this, winner] { heads_[kGroupSlots]->setPlayer(winner); });
        }
        // The last two of each group lie side by side from entry 49: group 3 has 53 and 54.
        showReplay(
            7, TournamentData::isValidUser(entry(48 + 2 * g - 1)) && TournamentData::isValidUser(entry(48 + 2 * g)));
    }
    for (int slot = 0; slot < kGroupSlots; ++slot) heads_[slot]->setLift(alive[slot]);
    for (int line = 1; line <= 12; ++line) showLine(line, due[line - 1]);
}

void TournamentView_fightTeam::showLine(int line, bool due, std::function<void()> onShown) {
    Node& picture = node(fmt::format("leitai_line{}", kLineNodes[line - 1]));
    picture.setVisible(false);
    if (!due) return;
    const std::string mark = std::to_string(line + 100 * _teamIdx);
    const auto show = [&picture, onShown] {
        picture.setVisible(true);
        if (onShown) onShown();
    };
    // Outside the running fights, or once its trail has been started, the line appears at once.
    if (!BracketLines::moves(static_cast<int>(stepOfLine(line))) || contest()._fxUpgrade.contains(mark)) return show();
    // Marked before the trail starts, so that a redraw in the meantime does not start a second
    // one.
    contest()._fxUpgrade.insert(mark);
    // Lines from the seats carry that seat's head; the later ones take the winner's.
    Tournament_Head& head = *heads_[line <= kGroupSlots ? line - 1 : kGroupSlots];
    node("Node_ref").add<BracketMove>(EffectTournamentMove(), line, head.getView(), guard([this, line, onShown] {
                                          node(fmt::format("leitai_line{}", kLineNodes[line - 1])).setVisible(true);
                                          if (onShown) onShown();
                                      }));
}

}  // namespace zorvy
