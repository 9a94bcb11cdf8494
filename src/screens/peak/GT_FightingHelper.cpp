/*
 * Lists the battles of one pairing under a header with both names and the score. The popup takes
 * the battle data already held by the model, works out the length of the series from the contest
 * id, and passes the filtered battles to a table whose rows are GT_FightingNode. Each row keeps
 * its own battle, so that its button can ask for the replay.
 */
#include "screens/peak/GT_FightingHelper.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/EventSystem.h"
#include "core/Lang.h"
#include "core/events/ContestEvents.h"
#include "model/modes/GlobalTournamentData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "screens/peak/GT_Head.h"
#include "screens/peak/PeakModel.h"
#include "tables/PeakTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

using Manager = GlobalTournamentManager;

}  // namespace

GT_FightingNode::GT_FightingNode() : ViewBaseLogic("MaxDuel/MaxDuel_promotiontNode") {}

void GT_FightingNode::onOpen() {
    onClick("Button_des", [this] { model().sendMessage(Manager::REQUEST::REPLY, {.battleid = entry_.battleid()}); });
}

void GT_FightingNode::UpdateInfo(const pb::GlobalContestBattleData& entry, int /*index*/) {
    // The button's handler reads entry_ at the moment of the tap, so the copy has to be renewed
    // whenever the row is given another battle.
    entry_ = entry;
    text("Text_time").setString(getLang("第%d轮", entry.round()));
    text("Text_player1").setString(entry.playera().name());
    text("Text_server1").setString(getLang("%s区", entry.playera().region()));
    text("Text_player2").setString(entry.playerb().name());
    text("Text_server2").setString(getLang("%s区", entry.playerb().region()));
    // bwin is told from player A's side, the left one: true lights the left win and the right lose
    // mark, false the other two.
    node("result_win_left").setVisible(entry.bwin());
    node("result_lose_right").setVisible(entry.bwin());
    node("result_lose_left").setVisible(!entry.bwin());
    node("result_win_right").setVisible(!entry.bwin());
}

GT_FightingHelper::GT_FightingHelper() : ViewBaseLogic("MaxDuel/MaxDuel_promotion", SECOND_LYAER) {}

void GT_FightingHelper::onOpen() {
    // The header stays hidden until updateInfo finds at least one battle.
    for (const char* name : {"Text_player1", "Text_player2", "Text_score1", "Text_score2", "Text_middle"}) {
        node(name).setVisible(false);
    }
    closeOnClick("Button_close");
    // The series is that of the pairing's own stage: the all-server semi-finals and final are best of seven.
    const std::string& contest = model().getBattleData().contestid();
    // Stays 0 if the id does not begin with a number or does not fit an int, which leads to the
    // best-of-five text.
    int id = 0;
    std::from_chars(contest.data(), contest.data() + contest.size(), id);
    // Takes the hundreds and thousands digits: 32601 % 10000 = 2601, and 2601 / 100 = 26, hence
    // best of 7 with 4 wins needed.
    const int stage = id % 10000 / 100;
    const bool long_ = stage == 26 || stage == 28;
    Label& format = text("Text_format");
    format.setString(formatLang(format.getString(), long_ ? 7 : 5, long_ ? 4 : 3));
    format.setVisible(false);
    // Has to exist before updateInfo, which loads the battles into it.
    list_ =
        make<TableViewLogic<pb::GlobalContestBattleData, GT_FightingNode>>(*this, "Panel_3", ListSettings{.gap = 0});
    const pb::DseGlobalContestBattleData& battles = model().getBattleData();
    updateInfo(model().filterRecordB(
        GlobalTournamentData::Battles(battles.contestlist().begin(), battles.contestlist().end())));
}

void GT_FightingHelper::updateInfo(const std::vector<pb::GlobalContestBattleData>& list) {
    node("Text_tips").setVisible(list.empty());
    // Names and score come from the model, not from the list passed in.
    const GlobalTournamentData::Score score = model().getVSNameAndWinnum();
    text("Text_player1").setString(score.sname);
    text("Text_player2").setString(score.ename);
    text("Text_score1").setString(std::to_string(score.win));
    text("Text_score2").setString(std::to_string(score.lose));
    if (!list.empty()) {
        for (const char* name :
             {"Text_player1", "Text_player2", "Text_score1", "Text_score2", "Text_middle", "Text_format"}) {
            node(name).setVisible(true);
        }
    }
    // Runs after the header is shown, so that a score of 0 to 0 takes the figures away again and
    // leaves the names.
    if (score.win == 0 && score.lose == 0) {
        for (const char* name : {"Text_score1", "Text_score2", "Text_middle"}) node(name).setVisible(false);
    }
    list_->reloadData(list, true);
}

}  // namespace zorvy
