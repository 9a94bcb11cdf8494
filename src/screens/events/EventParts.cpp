#include "screens/events/EventParts.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Time.h"
#include "engine/layout/Layout.h"
#include "model/activity/LimitActivityData.h"
#include "protocol/func_switch.pb.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

std::string countdownText(std::int64_t seconds) {
    return Time::gap(std::max<std::int64_t>(seconds, 0), Time::GapForm::Short, Time::GapUnits::WordsWithMinutes);
}

void showSwitchPeriod(Label& label, int type) {
    if (const pb::FuncSwitchData* record = LimitActivityData::get().GetLimitActivityDataByID(type)) {
        showPeriod(label, record->start_time(), record->end_time());
    }
}

void showPeriod(Label& label, std::int64_t start, std::int64_t end) {
    label.setString(formatLang(label.getString(), Time::formatSec(start, Time::DateForm::MonthDay) + "~" +
                                                      Time::formatSec(end, Time::DateForm::MonthToMinute)));
}

void scrollForwardTo(TableViewLogicBase& list, int row) {
    TableView& view = list.getTableView();
    const int rows = view.getCellCount();
    if (row <= 0 || rows == 0) return;
    const float rowHeight = view.getInnerSize().height / static_cast<float>(rows);
    const float top = view.getMinOffset().y;
    const float wanted = static_cast<float>(std::min(row, rows - 1) + 1) * rowHeight - view.getContentSize().height;
    const float distance = std::clamp(std::max(wanted, view.getContentOffset().y - top), 0.0F,
                                      std::max(view.getMaxOffset().y - top, 0.0F));
    view.setContentOffset({view.getContentOffset().x, top + distance});
}

}  // namespace zorvy
