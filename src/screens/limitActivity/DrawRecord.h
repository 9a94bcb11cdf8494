#pragma once

// What the draw screens read of their activity's function-switch record.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pb {
class FuncSwitchData;
}

namespace zorvy {

class ViewBaseLogic;

/// The open record of the activity type, or null.
const pb::FuncSwitchData* drawRecord(int type);
/// The record of that id in the whole switch list, wherever it stands; null without one.
const pb::FuncSwitchData* switchRecordById(int id);
/// The record's `para` split at "|"; empty without a record.
std::vector<std::string> drawParameters(const pb::FuncSwitchData* record);
/// The field counted from 1 as a number; 0 when it is missing or no number.
int numericField(const std::vector<std::string>& fields, int position);
/// "2/4~2/10 23:59", or "~" alone without a record.
std::string periodText(const pb::FuncSwitchData* record);
/// The same, put into the layout's format where it has a "%s" for each end.
std::string periodText(const pb::FuncSwitchData* record, std::string_view format);
/// Titles the page with the name that the switch list gives the activity, where it gives one.
void showActivityTitle(ViewBaseLogic& page, int type);
/// Shows the page's free draw, or counts its "Text_countDown" down to the next one. `wait` is the model's time to the
/// next free draw, 0 or more once it is free; `counting` holds the seconds being counted, 0 while none are.
void showFreeDraw(ViewBaseLogic& page, std::int64_t wait, std::int64_t& counting, std::function<void(bool)> showFree);
/// Reports a spend of diamonds to the analytics bridge.
void reportSpend(std::string_view item, std::int64_t diamonds, int amount);

}  // namespace zorvy
