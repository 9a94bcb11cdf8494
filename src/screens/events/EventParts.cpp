/*
 * Formats countdowns and periods for the event screens, taking the periods from the switch
 * records.
 */
#include "screens/events/EventParts.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Time.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "model/activity/LimitActivityData.h"
#include "protocol/func_switch.pb.h"

namespace zorvy {

std::string countdownText(std::int64_t seconds) {
    return Time::gap(std::max<std::int64_t>(seconds, 0), Time::GapForm::Short, Time::GapUnits::WordsWithMinutes);
}

void showSwitchPeriod(Label& label, int type) {
    if (const pb::FuncSwitchData* record = LimitActivityData::get().GetLimitActivityDataByID(type)) {
        showPeriod(label, record->start_time(), record->end_time());
    }
}

// The label's own text serves as the format. Once filled, its placeholder is gone, so a second
// call on the same label would have nothing left to replace.
void showPeriod(Label& label, std::int64_t start, std::int64_t end) {
    label.setString(formatLang(label.getString(), Time::formatSec(start, Time::DateForm::MonthDay) + "~" +
                                                      Time::formatSec(end, Time::DateForm::MonthToMinute)));
}

}  // namespace zorvy
