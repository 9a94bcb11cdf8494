/*
 * Draws the last rounds of the bracket: four heads, two finalists and a champion, joined by lines,
 * with buttons to support a player or watch a battle. onOpen() builds the heads and lines once,
 * and UpdateInfo() then fills them by the current step. Each decided place goes through
 * pathStep(), which may first play a move, and finish(), which shows the line and puts the winner
 * in the next head. Support counts and buttons are refreshed apart from this, on guess news.
 */
#include "screens/peak/GT_FightFinal.h"

#include <fmt/format.h>

#include "components/effects/BracketMove.h"
#include "components/effects/Sparkles.h"
#include "core/EventSystem.h"
#include "core/Lang.h"
#include "core/events/ContestEvents.h"
#include "model/modes/GlobalTournamentData.h"
#include "screens/peak/BracketLines.h"
#include "screens/peak/PeakModel.h"

namespace zorvy {
namespace {

using Manager = GlobalTournamentManager;
using Name = event::GT_refreshView::Name;
using Player = pb::GlobalContestPlayerData;

// The first four are the last four, the next two the finalists. List news and lines use the same
// order, so the entries must not be moved alone.
constexpr const char* kHeads[] = {"ProjectNode_10", "ProjectNode_13", "ProjectNode_11",
                                  "ProjectNode_14", "ProjectNode_12", "ProjectNode_15"};
// Indexed by step less one, together with kPaths. Steps 1 to 4 lead out from the four heads, 5 and
// 6 carry on from where two of them meet, and 7 and 8 belong to the final.
constexpr const char* lineList[] = {"leitai_line1", "leitai_line5", "leitai_line2", "leitai_line6",
                                    "leitai_line3", "leitai_line7", "leitai_line4", "leitai_line8"};
// Slots 1 and 3 meet at point 4 and go on to 8; slots 2 and 4 meet at 14 and go on to 18.
constexpr std::initializer_list<int> kPaths[] = {{1, 3, 4}, {11, 13, 14}, {2, 3, 4}, {12, 13, 14},
                                                 {4, 8},    {14, 18},     {5, 6},    {15, 16}};
constexpr const char* viewBattleList[] = {"Button_check_f_1", "Button_check_f_2", "Button_check_f_3"};
/// By slot: the support button and mark, and the final-list entry that they stand for.
constexpr const char* guessList[] = {"Button_guess_1", "Button_guess_3", "Button_guess_2", "Button_guess_4"};
constexpr const char* txtGuessList[] = {"Text_support_1", "Text_support_3", "Text_support_2", "Text_support_4"};

bool valid(const Player* entry) {
    return GlobalTournamentData::isValidUser(entry);
}

bool oneOf(int value, std::initializer_list<int> values) {
    for (const int v : values) {
        if (v == value) return true;
    }
    return false;
}

/// The last four's entry of a slot, from the final list or else from the bracket.
const Player* semiFinalist(int slot) {
    // Slot 2 tries finalist(2) first and then seat(58); null means that neither holds a valid
    // user.
    if (const Player* entry = model().finalist(slot); valid(entry)) return entry;
    const Player* seat = model().seat(56 + slot);
    return valid(seat) ? seat : nullptr;
}

}  // namespace

GT_FightFinal::GT_FightFinal() : ViewBaseLogic("MaxDuel/MaxDuel_View_3") {}

void GT_FightFinal::initEventListener() {
    registerEventListener<event::GT_refreshView>([this](const event::GT_refreshView& news) {
        const bool reviewing = Manager::get()._isReview;
        // Guess news is ignored during a review, but guessSuc is handled in either case.
        if ((news.name == Name::guess && !reviewing) || news.name == Name::guessSuc) {
            UpdateSupported();
            updateGuessBtn();
        } else if (news.name == Name::list) {
            updateState();
            UpdateInfo();
            // Cleared only after UpdateInfo(), because pathStep() reads it there to decide whether
            // to play the moves.
            Manager::get()._isMove = false;
        }
    });
}

void GT_FightFinal::onOpen() {
    for (int i = 0; i < 6; ++i) {
        charList.push_back(std::make_unique<GT_Head>(*this, node(kHeads[i]), i + 1, GT_Head::portrait, i < 4 ? 4 : 2));
    }
    voBoss = std::make_unique<GT_HeadBig>(*this, node("ProjectNode_18"), 7);
    const Node& refs = node("Node_ref");
    for (int s = 1; s <= 8; ++s) {
        Node& line = node(lineList[s - 1]);
        drawBracketLine(line, refs, kPaths[s - 1]);
        // Lines are drawn once and start hidden; later only their visibility changes, in finish().
        line.setVisible(false);
    }
    for (int i = 0; i < 3; ++i) {
        node(viewBattleList[i]).setVisible(false);
        onClick(viewBattleList[i], [i] {
            // The three buttons take the state numbers of 8, 9 and 10. The second sends idx 2 and
            // the other two send 0.
            model().sendMessage(Manager::REQUEST::BATTLEDATA,
                                {.idx = i == 1 ? 2 : 0, .id = Manager::get().getStateNumByIdx(i + 8), .round = 0});
        });
    }
    for (int slot = 1; slot <= 4; ++slot) {
        node(guessList[slot - 1]).setVisible(false);
        node(txtGuessList[slot - 1]).setVisible(false);
        onClick(guessList[slot - 1], [slot] {
            const Player* entry = model().finalist(slot);
            model().reqSupport(entry ? entry->uid() : "0");
        });
    }
    Label& title = text("Text_title1");
    title.setString(formatLang(title.getString(), Manager::get()._curPeriod));
    // UpdateInfo() writes to the heads and the lines, so both must have been built by now.
    UpdateInfo();
    updateState();
}

void GT_FightFinal::onClose() {
    postEvent(event::TournamentView{event::TournamentView::Kind::RemoveFxMove});
}

void GT_FightFinal::updateState() {
    const Manager& manager = Manager::get();
    const int step = manager.getCurStep();
    std::string title = GlobalTournamentManager::getStageName(step);
    // A review replaces the stage's name with a fixed title, chosen by whether the step has
    // reached 17.
    if (manager._isReview) {
        title = step >= 17 ? getLang("peakArena_progress_get_all_server") + getLang("peakArena_progress_four_battle")
                           : getLang("peakArena_progress_more_server") + getLang("peakArena_report_6");
    }
    text("Text_title2").setString(title);
}

void GT_FightFinal::UpdateInfo() {
    const int cs = Manager::get().getCurStep();
    const int round = model().getEnterData().roundnum();
    if (!Manager::get()._isReview) updateGuessBtn();
    // All the battle buttons are hidden first, since the tests below only ever switch them on.
    for (const char* battle : viewBattleList) node(battle).setVisible(false);
    if (oneOf(cs, {12, 13, 25, 26}) && round > 0) {
        node(viewBattleList[0]).setVisible(true);
        node(viewBattleList[1]).setVisible(true);
    }
    if (oneOf(cs, {14, 15, 28, 29}) && round > 0) node(viewBattleList[2]).setVisible(true);
    // The two finalists and the champion are emptied and the four heads refilled from seats 57 to
    // 60. The blocks below add later results, so their order matters.
    if (cs >= 12) {
        charList[4]->setPlayer(nullptr);
        charList[5]->setPlayer(nullptr);
        voBoss->setPlayer(nullptr);
        for (int i = 1; i <= 4; ++i) charList[i - 1]->setPlayer(model().seat(56 + i));
    }
    // Steps 18 to 26 are left out, so in them the finalists' heads stay empty.
    if ((cs >= 14 && cs <= 17) || cs >= 27) {
        charList[4]->setPlayer(nullptr);
        charList[5]->setPlayer(nullptr);
        // A winner is found by uid among final-list places 5 and 6, so the order of those two does
        // not matter.
        const auto isFinalist = [](const Player* entry) {
            if (!valid(entry)) return false;
            for (int place = 5; place <= 6; ++place) {
                const Player* finalist = model().finalist(place);
                if (valid(finalist) && finalist->uid() == entry->uid()) return true;
            }
            return false;
        };
        const bool result = valid(model().finalist(5)) || valid(model().finalist(6));
        for (int i = 1; i <= 4; ++i) {
            const Player* entry = model().finalist(i);
            const bool won = isFinalist(entry);
            // Until a finalist is known, all four heads get true; after that, only those who got
            // through do.
            charList[i - 1]->setLift(!result || won);
            pathStep(i, won, entry);
        }
        if (valid(model().finalist(3))) node(viewBattleList[0]).setVisible(true);
        if (valid(model().finalist(4))) node(viewBattleList[1]).setVisible(true);
    }
    if (cs == 16 || cs == 17 || cs >= Manager::GLOBALCONTEST_STAGE_WORSHIP) {
        // Null until place 7 of the final list holds a valid user, and then stillIn() is true for
        // everyone.
        const Player* champion = valid(model().finalist(7)) ? model().finalist(7) : nullptr;
        const auto stillIn = [champion](const Player* entry) {
            return !champion || (valid(entry) && entry->uid() == champion->uid());
        };
        // This replaces the lifts set by the block above: once there is a champion, only his own
        // head among the four keeps true.
        for (int i = 1; i <= 4; ++i) charList[i - 1]->setLift(stillIn(model().finalist(i)));
        for (int i = 1; i <= 2; ++i) {
            const Player* entry = model().finalist(4 + i);
            const bool won = champion && valid(entry) && entry->uid() == champion->uid();
            charList[3 + i]->setLift(stillIn(entry));
            // Places 5 and 6 of the final list take steps 7 and 8, and heads 4 and 5 of charList.
            pathStep(6 + i, won, entry);
        }
        if (valid(model().finalist(5)) && valid(model().finalist(6))) node(viewBattleList[2]).setVisible(true);
    }
}

void GT_FightFinal::pathStep(int s, bool won, const Player* entry) {
    // The entry is copied because the move may end well after this call, when the model's list may
    // have been replaced.
    const std::optional<Player> kept = entry ? std::optional(*entry) : std::nullopt;
    auto done = guard([this, s, won, kept] { finish(s, won, kept ? &*kept : nullptr); });
    // A loser's step, or any step while no move is wanted, is finished at once.
    if (!won || !Manager::get()._isMove) return done();
    // Steps 1 to 4 start from heads 0 to 3, and steps 7 and 8 from heads 4 and 5, hence the 3
    // taken from s.
    Node& head = s <= 4 ? charList[s - 1]->node() : charList[s - 3]->node();
    node("Node_ref")
        .add<BracketMove>(EffectGlobalTournamentMove(Manager::get().getCurStep(), PeakBracket::FinalFour), s, head,
                          done);
}

void GT_FightFinal::finish(int s, bool won, const Player* entry) {
    node(lineList[s - 1]).setVisible(won);
    // A first-round step also shows the shared line after the meeting point, whoever won. Step 3
    // shows its own line if won, then becomes 5, shows that line, and a win fills head 4.
    if (s <= 4) {
        s = s % 2 == 1 ? 5 : 6;
        node(lineList[s - 1]).setVisible(true);
    }
    if (!won) return;
    if (s == 7 || s == 8) {
        // A review shows no supporters, so the count is 0.
        const int supporters = Manager::get()._isReview ? 0 : model().getGuessByData(entry ? entry->uid() : "");
        // Used now and again when the effect ends, so it holds its own copy of the entry.
        const auto show = [this, entry = entry ? std::optional(*entry) : std::nullopt, supporters] {
            voBoss->setPlayer(entry ? &*entry : nullptr);
            voBoss->setSupportedNum(supporters);
        };
        show();
        const int cs = Manager::get().getCurStep();
        // From the worship stage on the effect plays whatever _isMove says; steps 16 and 17 need
        // it set at this moment.
        if (cs >= Manager::GLOBALCONTEST_STAGE_WORSHIP || ((cs == 16 || cs == 17) && Manager::get()._isMove)) {
            EffectTournamentFinal(voBoss->node(), voBoss->bgHead(), dynamic_cast<const Sprite&>(voBoss->picWin()),
                                  guard(show));
        }
    } else {
        charList[s == 5 ? 4 : 5]->setPlayer(entry);
    }
}

void GT_FightFinal::updateGuessBtn() {
    const std::optional<pb::DseGlobalContestGuessData>& guess = model().getGuessData();
    // Until the guess data carries isguess, the buttons and marks are left as they are.
    if (!guess || !guess->has_isguess()) return;
    const int cs = Manager::get().getCurStep();
    // Support is open only in steps 12 and 26, before the first round, and while fewer than two
    // players have been supported.
    const bool open = guess->isguess().size() < 2 && (cs == 12 || cs == 26) && model().getEnterData().roundnum() <= 0;
    for (int slot = 1; slot <= 4; ++slot) {
        const Player* entry = semiFinalist(slot);
        node(guessList[slot - 1]).setVisible(open && entry);
        node(txtGuessList[slot - 1]).setVisible(entry && model().checkGuess(entry->uid()));
    }
}

void GT_FightFinal::UpdateSupported() {
    const std::optional<pb::DseGlobalContestGuessData>& guess = model().getGuessData();
    // The middle two are swapped, as in guessList: the second head shows num(2) and the third
    // num(1).
    constexpr int kCountOfHead[] = {0, 2, 1, 3};
    for (int head = 0; head < 4; ++head) {
        // A count that has not been sent is passed on as nullopt, not as zero.
        const int place = kCountOfHead[head];
        charList[head]->setSupportedNum(guess && place < guess->num_size() ? std::optional(guess->num(place))
                                                                           : std::nullopt);
    }
    const int cs = Manager::get().getCurStep();
    if (oneOf(cs, {15, 29, 30}) && model().finalist(7)) {
        voBoss->setSupportedNum(model().getGuessByData(model().finalist(7)->uid()));
    }
    // Two supports use up the player's choice, so all four buttons go.
    if (guess && guess->isguess().size() > 1) {
        for (const char* button : guessList) node(button).setVisible(false);
    }
}

}  // namespace zorvy
