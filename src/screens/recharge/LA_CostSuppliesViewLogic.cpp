/*
 * Shows a gift for spending up to a threshold, with the activity's period and the player's
 * progress. The threshold and the gift come from the activity's switch record; the amount spent
 * comes from `SpendingActivities`. `onOpen` fills in what stays fixed, and the
 * `CostSupplies_Limit` event has `refresh` write the progress and show or hide the stamp.
 */
#include "screens/recharge/LA_CostSuppliesViewLogic.h"

#include "core/Lang.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/ViewEvents.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/SpendingActivities.h"
#include "screens/recharge/RechargeParts.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

constexpr int kPlaces = 3;
constexpr float kIconRow = 528;

/// The threshold and the gift, as the switch's `para` gives them.
std::vector<std::string> settings() {
    // Field 0 is the threshold and field 1 the gift's id. Either may be missing, so callers check
    // the size before reading.
    return switchFields(ActivityType::TYPE_COSTSUPPLIES);
}

}  // namespace

LA_CostSuppliesViewLogic::LA_CostSuppliesViewLogic()
    : ViewBaseLogic("recharge/LimitActivity_ExpenseSupplyView", BASE_II_LYAER) {}

void LA_CostSuppliesViewLogic::initEventListener() {
    registerEventListener<event::CostSupplies_Limit>([this] { refresh(); });
}

void LA_CostSuppliesViewLogic::onOpen() {
    closeOnClick("Button_close");
    onClick("Button_1", openRechargePage);
    onClick("Button_fanhuijidi", [] { postEvent(event::MenuOpt_ClearVO{}); });
    node("pic_stamp").setVisible(false);
    // The pattern is kept because `refresh` fills it anew each time.
    expenseFormat_ = text("Text_expense").getString();
    // Hidden before the record is looked up, so that a missing record leaves no unfilled icon
    // places on show.
    for (int place = 1; place <= kPlaces; ++place) node(fmt::format("ProjectNode_{}", place)).setVisible(false);

    const pb::FuncSwitchData* record =
        LimitActivityData::get().GetLimitActivityDataByID(ActivityType::TYPE_COSTSUPPLIES);
    if (!record) return;
    const std::vector<std::string> fields = settings();
    Label& period = text("Text_time");
    period.setString(
        formatLang(period.getString(), Time::formatSec(record->start_time(), Time::DateForm::MonthDay) + "~" +
                                           Time::formatSec(record->end_time(), Time::DateForm::MonthToMinute)));
    Label& threshold = text("Text_des_1");
    threshold.setString(formatLang(threshold.getString(), fields.empty() ? std::string() : fields[0]));
    // A missing or non-numeric id becomes gift 0.
    const int gift = fields.size() > 1 ? static_cast<int>(toInteger(fields[1]).value_or(0)) : 0;
    fillIcons(*this, "ProjectNode_", kPlaces, giftRewards(gift), GlowRule::Showcase, kIconRow);
}

void LA_CostSuppliesViewLogic::refresh() {
    if (!LimitActivityData::get().GetLimitActivityDataByID(ActivityType::TYPE_COSTSUPPLIES)) return;
    const std::vector<std::string> fields = settings();
    const std::int64_t threshold = fields.empty() ? 0 : toInteger(fields[0]).value_or(0);
    const int spent = SpendingActivities::get()._CostSupliesData.curcost();
    // Reaching the threshold exactly is enough: 500 spent of 500 shows the stamp, 499 does not.
    node("pic_stamp").setVisible(spent >= threshold);
    text("Text_expense").setString(formatLang(expenseFormat_, fmt::format("{}/{}", spent, threshold)));
}

}  // namespace zorvy
