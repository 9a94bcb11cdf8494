/*
 * Looks up an activity's function-switch record and turns it into what the draw screens show: a
 * period text, a title, numbers from its parameter string, and a free-draw countdown. Two lookups
 * supply the record, one by activity type and one by id; either may give null, which the text and
 * parameter helpers accept. Nothing is kept here: the countdown's state lives in a variable of the
 * caller.
 */
#include "screens/limitActivity/DrawRecord.h"

#include <algorithm>

#include "core/Analytics.h"
#include "core/BroadcastManager.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "engine/text/Label.h"
#include "model/activity/LimitActivityData.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {

const pb::FuncSwitchData* drawRecord(int type) {
    return LimitActivityData::get().GetLimitActivityDataByID(type);
}

const pb::FuncSwitchData* switchRecordById(int id) {
    const auto& records = LimitActivityData::get().getFunSwitchData().funcswitch();
    const auto found = std::ranges::find(records, id, &pb::FuncSwitchData::id);
    // The pointer refers into the list that was searched, so it holds only as long as that list is
    // unchanged.
    return found != records.end() ? &*found : nullptr;
}

std::vector<std::string> drawParameters(const pb::FuncSwitchData* record) {
    if (!record || record->para().empty()) return {};
    return split(record->para(), '|');
}

int numericField(const std::vector<std::string>& fields, int position) {
    // With fields {"5", "x"}, position 1 gives 5, position 2 gives 0 as it is no number, and
    // positions 0 and 3 give 0 without reading the vector.
    if (position < 1 || position > std::ssize(fields)) return 0;
    const std::string& field = fields[position - 1];
    return toNumber(field) ? checkint(field) : 0;
}

std::string periodText(const pb::FuncSwitchData* record) {
    if (!record) return "~";
    return Time::formatSec(record->start_time(), Time::DateForm::MonthDay) + "~" +
           Time::formatSec(record->end_time(), Time::DateForm::MonthToMinute);
}

std::string periodText(const pb::FuncSwitchData* record, std::string_view format) {
    if (!record) return "~";
    return BroadcastManager::concatStr(format, {Time::formatSec(record->start_time(), Time::DateForm::MonthDay),
                                                Time::formatSec(record->end_time(), Time::DateForm::MonthToMinute)});
}

void showActivityTitle(ViewBaseLogic& page, int type) {
    if (!drawRecord(type)) return;
    page.text("txt_title").setString(LimitActivityData::get().GetLimitActivityNameByGroup(type));
}

void reportSpend(std::string_view item, std::int64_t diamonds, int amount) {
    Analytics::get().setEconomyData(item, diamonds, amount);
}

void showFreeDraw(ViewBaseLogic& page, std::int64_t wait, std::int64_t& counting, std::function<void(bool)> showFree) {
    Label& countdown = page.text("Text_countDown");
    if (wait >= 0) {
        counting = 0;
        CCX::removeAsCountdownText(countdown);
        countdown.setString("");
        return showFree(true);
    }
    // A countdown already runs, so repeated updates neither restart it nor call `showFree` again.
    if (counting > 0) return;
    // A wait of -90 counts 90 seconds. `page` and `counting` are captured by reference below, so
    // both must outlive the countdown.
    counting = -wait;
    showFree(false);
    CCX::transformAsCountdownText(countdown, static_cast<double>(-wait), "dd HH:mm:ss",
                                  [&page, &counting, showFree = std::move(showFree)] {
                                      counting = 0;
                                      page.text("Text_countDown").setString("");
                                      showFree(true);
                                  });
}

}  // namespace zorvy
