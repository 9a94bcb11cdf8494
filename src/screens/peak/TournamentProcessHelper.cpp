/*
 * Shows the tournament's schedule as a list that marks the current step and scrolls to it. When
 * the popup opens it makes the list and calls updateInfo, which reads the period, the step and the
 * dated points from the shared model. Each point becomes one row of ready-made texts, so the node
 * that draws a row does no reckoning of its own.
 */
#include "screens/peak/TournamentProcessHelper.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "components/frame/BaseInfoHelper.h"
#include "components/items/Comp_ItemIconNode.h"
#include "components/items/RewardRow.h"
#include "core/EventSystem.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "core/Wallet.h"
#include "core/events/ContestEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/CheckBox.h"
#include "model/modes/GlobalTournamentData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "screens/peak/PeakModel.h"
#include "tables/PeakTables.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

using Manager = GlobalTournamentManager;

constexpr float kScheduleRowHeight = 91;

/// The numbers of a table date, "2017-11-12-13:0:0": year, month, day, hour, minute and second.
std::vector<int> dateParts(std::string_view text) {
    std::vector<int> parts;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        int value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc{}) break;
        parts.push_back(value);
        // Steps over the separator after a number; otherwise the '-' before the month would be
        // taken for a minus sign.
        at = next + 1;
    }
    // Callers index the parts unchecked, so a date cut short is filled up with zeros, "2017-11"
    // giving 2017, 11, 0, 0, 0, 0.
    parts.resize(6);
    return parts;
}

}  // namespace

GT_ProgressNode::GT_ProgressNode(int /*mode*/) : ViewBaseLogic("juntuanzhan/juntuanzhan_progressNode") {}

void GT_ProgressNode::UpdateInfo(const GT_ProgressRow& row, int /*index*/) {
    node("Panel_1").setVisible(true);
    node("Panel_2").setVisible(false);
    text("Text_date_1").setString(row.date);
    text("Text_time_1").setString(row.time);
    text("Text_title_1").setString("");
    Label& name = text("Text_line1_1");
    name.setString(row.line1);
    name.setFontSize(22);
    text("Text_line2_1").setString("");
    text("Text_desc_1").setString("");
    // Set for both cases, so that a row that is not current hides a mark shown earlier.
    node("Image_2").setVisible(row.isActive);
}

TournamentProcessHelper::TournamentProcessHelper()
    : ViewBaseLogic("juntuanzhan/juntuanzhan_ResultLayer", SECOND_LYAER) {}

void TournamentProcessHelper::onOpen() {
    closeOnClick("Button_close");
    node("Text_win_times").setVisible(false);
    list_ = make<TableViewLogic<GT_ProgressRow, GT_ProgressNode>>(*this, "Panel_3", ListSettings{.gap = 0});
    list_->lineLength = [](int) { return kScheduleRowHeight; };
    updateInfo();
}

void TournamentProcessHelper::updateInfo() {
    Label& title = text("Text_title");
    title.setString(getLang("第%s届巅峰赛赛程", Manager::get()._curPeriod));
    // The step counts from 1: at step 4 the row built from points[3] is active, and the list is
    // centred on index 3.
    const int current = model().getTournamentProcessStep();
    std::vector<GT_ProgressRow> rows;
    const std::vector<std::string> points = model().getCurStepTimeByTemplateData();
    for (int i = 0; i < std::ssize(points); ++i) {
        const std::vector<int> date = dateParts(points[i]);
        // From "2017-11-12-13:0:0" come month 11, day 12 and the time 13:00.
        rows.push_back({.date = getLang("%d月%d日", date[1], date[2]),
                        .line1 = getLang(fmt::format("peakArena_progress_{}", i + 1)),
                        .time = fmt::format("{}:{:02}", date[3], date[4]),
                        .isActive = i + 1 == current});
    }
    // The rows are not moved, as their emptiness is still tested below.
    list_->reloadData(rows);
    // The current entry stands about the middle of the list, which stops at its ends.
    if (!rows.empty()) list_->offsetToCenter(current - 1);
}

}  // namespace zorvy
