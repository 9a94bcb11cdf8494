/*
 * Runs a popup whose mode, idx, decides whether it lists battle records or the top 32. The
 * constructor asks for the records that the audition and whole-record modes need, and
 * GT_refreshView events then rebuild the rows. updateInfo() sets the headings and, for an
 * audition, the win and loss totals and a countdown. When that countdown ends, the popup either
 * redraws itself or asks for the records again.
 */
#include "screens/peak/GT_CombatHelper.h"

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
using Name = event::GT_refreshView::Name;

constexpr int kRoundLength = 300;
constexpr Color kOwn{92, 237, 47};
constexpr Color kOther{63, 196, 231};
constexpr Color kWin{92, 237, 47};
constexpr Color kLoss{236, 27, 27};
constexpr int kQualityGreen = 2;
constexpr int kQualityRed = 6;
constexpr int kQualityWhite = 1;

bool isTopList(int mode) {
    return mode == Manager::s_32 || mode == Manager::a_32;
}

bool isAudition(int mode) {
    return mode == Manager::s_select || mode == Manager::a_select;
}

std::vector<GT_CombatRow> recordRows(const GlobalTournamentData::Records& lines) {
    std::vector<GT_CombatRow> rows;
    for (const pb::RecordData& line : lines) rows.push_back({.record = line});
    return rows;
}

}  // namespace

GT_CombatNode::GT_CombatNode() : ViewBaseLogic("MaxDuel/MaxDuel_combatNode") {}

void GT_CombatNode::onOpen() {
    // The handler is bound once and reads row_ when tapped, so it follows whatever row
    // UpdateInfo() last put in this cell.
    onClick("Button_des", [this] {
        if (row_.player) return showPeakLineUp(*row_.player);
        // An empty uid marks a bye, which has no line-up to show.
        if (!row_.record || row_.record->uid().empty()) return;
        // A record is not a player message, so one that carries just the opponent's uid is built
        // for the line-up.
        pb::GlobalContestPlayerData opponent;
        opponent.set_uid(row_.record->uid());
        showPeakLineUp(opponent);
    });
}

void GT_CombatNode::UpdateInfo(const GT_CombatRow& row, int /*index*/) {
    // Kept for the button's handler, which runs after this call has ended.
    row_ = row;
    Label& screenings = text("Text_Screenings");
    Label& opponent = text("Text_Opponent");
    Label& result = text("Text_result");
    if (row.player) {
        const pb::GlobalContestPlayerData& player = *row.player;
        screenings.setString(std::to_string(row.position));
        opponent.setString(getLang("[%s区]", player.region()) + player.name());
        opponent.setColor(player.uid() == PlayerData::get().userid ? kOwn : kOther);
        // A record of no wins is shown too; only a player whose wins the server leaves out has none.
        result.setString(player.has_wintimes() ? fmt::format("{}{}{}{}", player.wintimes(), getLang("胜"),
                                                             player.falsetimes(), getLang("负"))
                                               : "");
        result.setColor(Color{255, 255, 255});
        // Without a stage beneath it, the place stands level with the name.
        text("Text_stage").setVisible(false);
        node("Button_des").setVisible(true);
        return;
    }
    // A row without a player must hold a record; recordRows() puts one in each row it makes.
    const pb::RecordData& line = *row.record;
    text("Text_stage").setVisible(true);
    text("Text_stage").setString(GlobalTournamentManager::getStageName(line.state()));
    screenings.setString(getLang("第%d轮", line.round()));
    // In a bye the opponent's name gives way to a fixed text and the line-up button is hidden.
    const bool bye = line.uid().empty();
    opponent.setString(bye ? getLang("轮空") : getLang("[%s区]", line.gameid()) + line.name());
    opponent.setColor(kOther);
    result.setString(getLang(line.iswin() ? "胜利" : "失败"));
    result.setColor(line.iswin() ? kWin : kLoss);
    node("Button_des").setVisible(!bye);
}

GT_CombatHelper::GT_CombatHelper(int mode) : ViewBaseLogic("MaxDuel/MaxDuel_combat", SECOND_LYAER), idx(mode) {
    Manager::get()._curflag = mode;
    // The top lists ask for nothing here; they are filled from the player list instead.
    if (isAudition(mode) || mode == Manager::self_combat) {
        model().sendMessage(Manager::REQUEST::RECORD);
        Manager::get().setCountDown();
    }
}

void GT_CombatHelper::initEventListener() {
    registerEventListener<event::GT_refreshView>([this](const event::GT_refreshView& news) {
        const int state = model().getEnterData().state();
        switch (news.name) {
            case Name::record: {
                // This news serves only the whole-record mode, and the match news below serves the
                // other modes.
                if (idx != Manager::self_combat) return;
                const GlobalTournamentData::Records& lines = model().getLastRecord();
                // In states 5 and 19 all the lines are listed; in any other state filterRecordB()
                // picks them.
                return showRows(recordRows(state == 5 || state == 19 ? lines : model().filterRecordB(lines)), true);
            }
            case Name::match: {
                if (idx == Manager::self_combat) return;
                updateInfo();
                // The player's own lines of this half, whichever list the reply filled.
                const GlobalTournamentData::Records& lines = model()._contestlistA;
                // In these four states the lines pass through filterRecord(); otherwise they are
                // shown as stored.
                const bool audition = state == 3 || state == 4 || state == 17 || state == 18;
                std::vector<GT_CombatRow> rows = recordRows(audition ? model().filterRecord(lines) : lines);
                node("Text_tips").setVisible(lines.empty());
                list_->reloadData(std::move(rows), true);
                return;
            }
            case Name::list:
                if (isTopList(idx)) showTopList(true);
                return;
            case Name::closeCombat: return closeView();
            default: return;
        }
    });
}

void GT_CombatHelper::onOpen() {
    // These label texts are formats, saved before updateInfo() writes over them, since it runs
    // again on later news and needs the placeholders each time.
    winFormat_ = text("Text_win").getString();
    loseFormat_ = text("Text_los").getString();
    desFormat_ = text("Text_des").getString();
    node("Text_title3").setVisible(false);
    node("Text_tips").setVisible(false);
    closeOnClick("Button_close");
    // The list must exist before updateInfo(), which fills it at once when a top list is already
    // in hand.
    list_ = make<TableViewLogic<GT_CombatRow, GT_CombatNode>>(*this, "Panel_3", ListSettings{.gap = 0});
    updateInfo();
}

void GT_CombatHelper::onClose() {
    // The countdown's end handler uses this popup, so it must not be left running after the close.
    CCX::removeAsCountdownText(text("Text_title2"));
}

void GT_CombatHelper::showRows(std::vector<GT_CombatRow> rows, bool received) {
    // The empty note needs both: a list that has been received, and no rows in it.
    node("Text_tips").setVisible(received && rows.empty());
    list_->reloadData(std::move(rows), true);
}

void GT_CombatHelper::showTopList(bool byPower) {
    std::vector<GT_CombatRow> rows;
    for (const pb::GlobalContestPlayerData& player : model().filterPlayerList()) rows.push_back({.player = player});
    // More wins come first. With byPower, two players of 5 wins each and powers 900 and 700 are
    // listed in that order. The sort is stable, so full ties keep the order of filterPlayerList().
    std::ranges::stable_sort(rows, [byPower](const GT_CombatRow& a, const GT_CombatRow& b) {
        if (a.player->wintimes() != b.player->wintimes()) return a.player->wintimes() > b.player->wintimes();
        return byPower ? a.player->power() > b.player->power() : a.player->falsetimes() > b.player->falsetimes();
    });
    // Places are given after the sort, so they follow the shown order from 1, and tied players
    // still get different numbers.
    for (int i = 0; i < std::ssize(rows); ++i) rows[i].position = i + 1;
    showRows(std::move(rows), true);
}

void GT_CombatHelper::updateInfo() {
    text("Text_title").setString(getLang(fmt::format("peakArena_combat_title_{}", idx)));
    const bool top = isTopList(idx);
    text("Text_Screenings").setString(getLang(top ? "序号" : "场次"));
    text("Text_Opponent").setString(getLang(top ? "peakArena_combat_title_6" : "对手"));
    text("Text_result").setString(getLang(top ? "战绩" : "胜负"));
    const bool audition = isAudition(idx);
    node("Text_title2").setVisible(audition);
    node("Panel_5").setVisible(audition);
    if (audition) {
        Manager& manager = Manager::get();
        const pb::DseEnterGlobalContest& enter = model().getEnterData();
        Label& status = text("Text_title2");
        // Any running countdown is removed before the label is cleared, so that a second pass does
        // not leave two at work on it.
        CCX::removeAsCountdownText(status);
        status.setString("");
        const GlobalTournamentData::WinAndLoss count = model().getCurWinAndLoseNum();
        // The loss count also goes to the member, because the countdown's end handler compares it
        // with the limit much later.
        loseNum = count.lose;
        Label& wins = text("Text_win");
        wins.setString(formatLang(winFormat_, count.win));
        wins.setColor(PropertyKey::getColor(kQualityGreen));
        Label& losses = text("Text_los");
        losses.setString(formatLang(loseFormat_, count.lose));
        losses.setColor(PropertyKey::getColor(count.lose > 0 ? kQualityRed : kQualityWhite));
        const PeakArenaBaseDataTemplate& settings = GlobalTournamentData::getBaseTemplateData();
        // From step 17 on, the limit and the wording are those of the all-server audition.
        const bool all = manager.getCurStep() >= 17;
        const int limit = all ? settings.all_audition : settings.sever_audition;
        text("Text_des").setString(formatLang(desFormat_, limit));
        const int state = enter.state();
        // In these two states the popup closes itself instead of showing a status.
        if (state == 5 || state == 19) return closeView();
        // While a round is being fought, the label names that round and no countdown runs.
        if (state == 4 || state == 18) {
            status.setString(getLang("%s海选第%s轮进行中", getLang(all ? "全服" : "多服"), enter.roundnum()));
        } else {
            // The countdown is worked out afresh each time, so that a time point that has passed arms nothing.
            manager.setCountDown();
            const int countdown = manager.getCountDown();
            const int r = enter.roundnum();
            // The countdown is shortened by 300 for each round after the first: with 700 left and
            // round 3, it is 700 - 2 * 300 = 100.
            const std::int64_t shifted = countdown - (static_cast<std::int64_t>(r) - 1) * kRoundLength;
            // The full countdown is used before any round, in states 3 and 17, and when the
            // shortened one is not above zero: 500 left in round 3 gives -100, so 500 stays.
            const std::int64_t seconds = r > 0 && shifted > 0 && state != 3 && state != 17 ? shifted : countdown;
            // With nothing left to count, the label stays empty as set above.
            if (seconds > 0) {
                const std::string format =
                    getLang("%s海选第%s轮准备中",
                            getLang(all ? "peakArena_progress_get_all_server" : "peakArena_progress_more_server"),
                            static_cast<std::int64_t>(r) + 1) +
                    getLang("剩余时间无冒号") + getLang("mine_ss");
                // limit is copied into the handler, while loseNum is read when the countdown ends
                // and so reflects the latest updateInfo().
                CCX::transformAsCountdownText(status, seconds, format, [this, limit] {
                    CCX::removeAsCountdownText(text("Text_title2"));
                    // At the limit of losses the popup only redraws; below it, the records are
                    // asked for again.
                    if (loseNum >= limit) return updateInfo();
                    model().sendMessage(Manager::REQUEST::RECORD);
                });
            }
        }
    }
    // A player list that is already loaded is shown at once, without waiting for the list news.
    if (top && !model()._playerlist.empty()) showTopList(false);
}

}  // namespace zorvy
