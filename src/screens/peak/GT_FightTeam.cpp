/*
 * Draws one quarter of the 32-seat bracket at a time and marks which of its players went through.
 * Opening builds the heads and lines once; after that a tab choice or list news refills them
 * through UpdateInfo, which reads the seats and the current step from the shared models. Seats 1
 * to 32 hold the starters, and 33 to 48, 49 to 56 and 57 to 60 the winners of successive rounds,
 * so a player's progress is found by looking for his uid in those ranges. Lines appear at once or
 * after a path effect, depending on the manager's _isMove flag.
 */
#include "screens/peak/GT_FightTeam.h"

#include <fmt/format.h>

#include "components/effects/BracketMove.h"
#include "core/EventSystem.h"
#include "core/Lang.h"
#include "core/events/ContestEvents.h"
#include "engine/widgets/CheckBox.h"
#include "model/modes/GlobalTournamentData.h"
#include "model/modes/TournamentData.h"
#include "screens/peak/BracketLines.h"
#include "screens/peak/PeakModel.h"

namespace zorvy {
namespace {

using Manager = GlobalTournamentManager;
using Name = event::GT_refreshView::Name;

// Slots p and p + 4 meet first, so slot 1 sits in ProjectNode_1 and its opponent, slot 5, in
// ProjectNode_2. The ninth node belongs to the quarter's winner.
constexpr const char* kSlotNodes[] = {"ProjectNode_1", "ProjectNode_5", "ProjectNode_3",
                                      "ProjectNode_7", "ProjectNode_2", "ProjectNode_6",
                                      "ProjectNode_4", "ProjectNode_8", "ProjectNode_9"};
constexpr int kLineNodes[] = {1, 8, 4, 10, 2, 9, 3, 11, 6, 13, 7, 14, 5, 12};
/// The points of each line, in the order of travel, as the path effect runs them.
constexpr std::initializer_list<int> kPaths[] = {{1, 3, 5},    {21, 23, 25}, {11, 13, 15}, {31, 33, 35}, {2, 4, 5},
                                                 {22, 24, 25}, {12, 14, 15}, {32, 34, 35}, {5, 6},       {25, 26},
                                                 {15, 6},      {35, 26},     {6, 7},       {26, 27}};

struct BattleButton {
    const char* node;
    int pairOffset;
};
// Buttons 1, 5 and 7 share offset 0; the state number sent with the request tells their rounds
// apart.
constexpr BattleButton kButtons[] = {{"Button_check_1", 0},  {"Button_check_4", 8}, {"Button_check_2", 16},
                                     {"Button_check_5", 24}, {"Button_check_3", 0}, {"Button_check_6", 8},
                                     {"Button_check_7", 0}};

std::string lineName(int line) {
    return fmt::format("leitai_line{}", kLineNodes[line - 1]);
}

bool within(int s, int first, int last) {
    return s >= first && s <= last;
}

}  // namespace

GT_FightTeam::GT_FightTeam() : ViewBaseLogic("MaxDuel/MaxDuel_View_2") {}

void GT_FightTeam::initEventListener() {
    registerEventListener<event::GT_refreshView>([this](const event::GT_refreshView& news) {
        if (news.name != Name::list) return;
        updateState();
        UpdateInfo();
        // Cleared only after UpdateInfo, because drawLine reads the flag there. From then on a tab
        // change shows the lines at once instead of running the effects again.
        Manager::get()._isMove = false;
    });
}

void GT_FightTeam::onOpen() {
    for (int q = 1; q <= 4; ++q) onClick(fmt::format("CheckBox_{}", q), [this, q] { switchTeam(q); });
    for (int b = 1; b <= 7; ++b) {
        onClick(kButtons[b - 1].node, [this, b] {
            if (!quarter_) return;
            // Each further quarter moves the pair by 2: button 2 in quarter 3 asks for (3 - 1) * 2
            // + 8 = 12.
            const int pair = (*quarter_ - 1) * 2 + kButtons[b - 1].pairOffset;
            model().sendMessage(Manager::REQUEST::BATTLEDATA,
                                {.idx = pair, .id = Manager::get().getStateNumByIdx(b), .round = 0});
        });
    }
    for (int slot = 1; slot <= 9; ++slot) {
        heads_.push_back(
            std::make_unique<GT_Head>(*this, node(kSlotNodes[slot - 1]), slot, GT_Head::portrait, slot == 9 ? 4 : 32));
    }
    const Node& refs = node("Node_ref");
    for (int line = 1; line <= 14; ++line) {
        Node& shown = node(lineName(line));
        // The lines are drawn once here; later code only switches their visibility.
        drawBracketLine(shown, refs, kPaths[line - 1]);
        shown.setVisible(false);
    }
    for (const BattleButton& battle : kButtons) node(battle.node).setVisible(false);
    Label& title = text("Text_title1");
    // The label's own text serves as the pattern and is overwritten, so this can run just once per
    // opening.
    title.setString(formatLang(title.getString(), Manager::get()._curPeriod));
    const int q = TournamentData::getTeamIdxByPos(Manager::get()._selfPos);
    // Must follow the building of the heads, since switchTeam runs UpdateInfo, which indexes all
    // nine of them.
    switchTeam(q);
    updateState();
}

void GT_FightTeam::onClose() {
    postEvent(event::TournamentView{event::TournamentView::Kind::RemoveFxMove});
}

void GT_FightTeam::switchTeam(int q) {
    // The running path effects belong to the quarter that was shown.
    postEvent(event::TournamentView{event::TournamentView::Kind::RemoveFxMove});
    for (int tab = 1; tab <= 4; ++tab) node<CheckBox>(fmt::format("CheckBox_{}", tab)).setSelected(tab == q);
    quarter_ = q;
    UpdateInfo();
}

void GT_FightTeam::updateState() {
    const Manager& manager = Manager::get();
    const int step = manager.getCurStep();
    if (manager._isReview) {
        return text("Text_title2").setString(getLang(step >= 17 ? "peakArena_report_4" : "peakArena_report_6"));
    }
    text("Text_title2").setString(GlobalTournamentManager::getStageName(step));
}

void GT_FightTeam::UpdateInfo() {
    if (!quarter_) return;
    const int q = *quarter_;
    const int s = Manager::get().getCurStep();
    const int n = model().getEnterData().roundnum();
    for (int line = 1; line <= 14; ++line) node(lineName(line)).setVisible(false);
    for (const BattleButton& battle : kButtons) node(battle.node).setVisible(false);
    // Every fourth seat belongs to the same quarter: quarter 2 shows seats 2, 6, 10 and so on up
    // to 30.
    for (int slot = 1; slot <= 8; ++slot) heads_[slot - 1]->setPlayer(model().seat((slot - 1) * 4 + q));
    heads_[8]->setPlayer(nullptr);
    const auto showButtons = [this](int first, int last) {
        for (int b = first; b <= last; ++b) node(kButtons[b - 1].node).setVisible(true);
    };
    // In these steps a button needs a roundnum above zero. The blocks further down show buttons 1
    // to 6 without that test, and button 7 once the quarter's winner is known.
    if ((s == 6 || s == 20) && n > 0) showButtons(1, 4);
    if ((s == 8 || s == 22) && n > 0) showButtons(5, 6);
    if ((s == 10 || s == 11 || s == 24 || s == 25) && n > 0) showButtons(7, 7);
    if (s < 7 || (s >= 18 && s <= 20)) return;

    // Starts with everybody still in and is only narrowed below, so a winners' range that has no
    // valid player yet greys nobody.
    lift_.fill(true);
    std::array<bool, 15> drawn{};
    const auto slotPlayer = [&](int slot) { return model().seat((slot - 1) * 4 + q); };
    // Compares uids, because a player who goes through appears again under a different seat
    // number.
    const auto among = [&](int slot, int first, int last) {
        const pb::GlobalContestPlayerData* player = slotPlayer(slot);
        if (!GlobalTournamentData::isValidUser(player)) return false;
        for (int place = first; place <= last; ++place) {
            const pb::GlobalContestPlayerData* winner = model().seat(place);
            if (GlobalTournamentData::isValidUser(winner) && winner->uid() == player->uid()) return true;
        }
        return false;
    };
    const auto anyValid = [&](int first, int last) {
        for (int place = first; place <= last; ++place) {
            if (GlobalTournamentData::isValidUser(model().seat(place))) return true;
        }
        return false;
    };
    if (within(s, 7, 17) || s >= 21) {
        if (anyValid(33, 48)) {
            for (int slot = 1; slot <= 8; ++slot) {
                lift_[slot - 1] = among(slot, 33, 48);
                drawn[slot] = lift_[slot - 1];
            }
        }
        showButtons(1, 4);
    }
    if (within(s, 10, 17) || s >= 23) {
        if (anyValid(49, 56)) {
            for (int slot = 1; slot <= 8; ++slot) lift_[slot - 1] = lift_[slot - 1] && among(slot, 49, 56);
            for (int p = 1; p <= 4; ++p) drawn[8 + p] = among(p, 49, 56) || among(p + 4, 49, 56);
        }
        showButtons(5, 6);
    }
    if (within(s, 12, 17) || s >= 25) {
        if (anyValid(57, 60)) {
            for (int slot = 1; slot <= 8; ++slot) lift_[slot - 1] = lift_[slot - 1] && among(slot, 57, 60);
        }
        if (GlobalTournamentData::isValidUser(model().seat(56 + q))) {
            int from = 0;
            for (int slot = 1; slot <= 8; ++slot) {
                const pb::GlobalContestPlayerData* player = slotPlayer(slot);
                if (player && player->uid() == model().seat(56 + q)->uid()) from = slot;
            }
            const bool left = from % 2 == 1;
            drawLine(left ? 13 : 14, true);
            drawLine(left ? 14 : 13, false);
            showButtons(7, 7);
        }
    }
    for (int slot = 1; slot <= 8; ++slot) heads_[slot - 1]->setLift(lift_[slot - 1]);
    for (int line = 1; line <= 12; ++line) drawLine(line, drawn[line]);
}

void GT_FightTeam::showWinner() {
    if (quarter_) heads_[8]->setPlayer(model().seat(56 + *quarter_));
}

void GT_FightTeam::drawLine(int line, bool shown) {
    Node& drawnLine = node(lineName(line));
    const bool last = line == 13 || line == 14;
    // UpdateInfo has hidden all lines beforehand, so an animated one stays hidden until its effect
    // ends and the callback shows it. The winner's portrait waits for the same moment, which keeps
    // the result from showing before the line arrives.
    if (!shown || !Manager::get()._isMove) {
        drawnLine.setVisible(shown);
        if (shown && last) showWinner();
        return;
    }
    const int slot = line <= 8 ? line : (line <= 12 ? line - 8 : 1);
    node("Node_ref")
        .add<BracketMove>(EffectGlobalTournamentMove(Manager::get().getCurStep(), PeakBracket::Group), line,
                          heads_[slot - 1]->node(), guard([this, line, last] {
                              node(lineName(line)).setVisible(true);
                              if (last) showWinner();
                          }));
}

}  // namespace zorvy
