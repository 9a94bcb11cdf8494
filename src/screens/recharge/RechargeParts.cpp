/*
 * Stateless helpers that the recharge screens call while filling their labels and rows. fillIcons
 * does the most: it shows or hides numbered slots, fills them, asks glows about the light, and
 * then either spreads the slots or lets their row reflow.
 */
#include "screens/recharge/RechargeParts.h"

#include <algorithm>

#include <fmt/format.h>

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "engine/layout/Layout.h"
#include "model/activity/LimitActivityData.h"
#include "model/player/BagData.h"
#include "model/player/PropertyKey.h"
#include "protocol/func_switch.pb.h"
#include "routes/Router.h"
#include "routes/ShopRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {
namespace {

constexpr Color kLastDay{255, 0, 0};
constexpr Color kDaysLeft{0, 255, 0};
/// The least room between two icons spread over a row.
constexpr float kSpreadGap = 8;

bool ofQuality(const Reward& reward, int least) {
    return BagData::getDropInfo(reward).quality >= least;
}

}  // namespace

// Showcase leaves the decision to PropertyKey; the other rules go by kind and quality. A part of
// quality 4 glows under Tiers and Rebate but not under Offers, and under Rebate items and captains
// stay dark whatever their quality.
bool glows(const Reward& reward, GlowRule rule) {
    if (rule == GlowRule::Showcase) return PropertyKey::isShowFxDrop(reward);
    switch (reward.type) {
        case RewardKind::Diamond: return true;
        case RewardKind::Part: return ofQuality(reward, rule == GlowRule::Offers ? 5 : 4);
        case RewardKind::Tank: return ofQuality(reward, 5);
        case RewardKind::Item:
        case RewardKind::Captain: return rule != GlowRule::Rebate && ofQuality(reward, 5);
        default: return false;
    }
}

void showTimeLeft(Label& label, std::int64_t seconds) {
    label.setString(Time::gap(seconds, Time::GapForm::Full, Time::GapUnits::Words));
    // Exactly one day left is still green; one second less is red.
    label.setColor(seconds < kSecondsPerDay ? kLastDay : kDaysLeft);
}

void showPeriod(Label& label, const std::string& format, const pb::FuncSwitchData& record) {
    showPeriod(label, format, record.start_time(), record.end_time());
}

void showPeriod(Label& label, const std::string& format, std::int64_t start, std::int64_t end) {
    label.setString(formatLang(format, Time::formatSec(start, Time::DateForm::MonthDay),
                               Time::formatSec(end, Time::DateForm::MonthToMinute)));
}

void fillIcons(ViewBaseLogic& view, const std::string& prefix, int count, const std::vector<Reward>& rewards,
               GlowRule rule, float spreadOver) {
    // Places count from 1 and rewards from 0. With four slots and two rewards, places 1 and 2 are
    // filled and 3 and 4 only hidden.
    const int shown = std::min<int>(count, static_cast<int>(rewards.size()));
    for (int place = 1; place <= count; ++place) {
        Node& slot = view.node(fmt::format("{}{}", prefix, place));
        slot.setVisible(place <= shown);
        if (place > shown) continue;
        const Reward& reward = rewards[place - 1];
        Comp_ItemIconNode& icon = itemIcon(slot);
        icon.UpdateInfo(reward);
        icon.setAroundEffect(glows(reward, rule));
        if (spreadOver <= 0) continue;
        // Divides by the icons shown, not by the slots, so there is equal room at both ends: two
        // icons over 528 stand at 176 and 352.
        const float spacing = spreadOver / static_cast<float>(shown + 1);
        slot.setPositionX(spacing * static_cast<float>(place));
        // Four icons spread over a short row would stand on each other; they keep their places and shrink to fit.
        const float width = slot.getContentSize().width;
        // For example, four icons over 528 are 105.6 apart, so a slot 120 wide shrinks to 97.6 /
        // 120, about 0.81. Slots are never enlarged, and one without a width keeps scale 1.
        slot.setScale(width > 0 ? std::min(1.f, (spacing - kSpreadGap) / width) : 1.f);
    }
    // Skipped for spread icons, whose positions were set above. The slot numbered 1 must exist, as
    // the row is found through it.
    if (Node* row = view.node(fmt::format("{}1", prefix)).getParent(); row && spreadOver <= 0) reflow(*row);
}

void openRechargePage() {
    open(route::Recharge{});
}

// An absent record and an empty para both give an empty list, so check the size before taking a
// field.
std::vector<std::string> switchFields(int type) {
    const pb::FuncSwitchData* record = LimitActivityData::get().GetLimitActivityDataByID(type);
    if (!record || record->para().empty()) return {};
    return split(record->para(), '|');
}

}  // namespace zorvy
