/*
 * Pure functions: each result depends on the arguments alone, with no clock, model or screen
 * involved, so callers pass in the day and the paid and claimed flags.
 */
#include "screens/recharge/RechargeRules.h"

#include <algorithm>

namespace zorvy {
namespace {

constexpr int kSpendingDays = 4;
constexpr int kPacketShare = 5;  ///< one fifth

}  // namespace

RedPacket redPacketOf(std::int64_t goldSpent, std::int64_t diamondsSpent, std::int64_t goldCap) {
    // Negative spending counts as 0 and the division drops the remainder. With a cap of 150, 1000
    // gold gives 150 instead of 200, while 12 diamonds give 2 and have no cap.
    return {std::min(std::max<std::int64_t>(goldSpent, 0) / kPacketShare, goldCap),
            std::max<std::int64_t>(diamondsSpent, 0) / kPacketShare};
}

RedPacketCard redPacketCard(int card, int index, bool paid, bool claimed, bool emptyPacket) {
    RedPacketCard shown;
    shown.packetPhase = index > kSpendingDays;
    // Days 5 to 8 pay out for days 1 to 4, so on day 6 the current card is 2.
    const int current = shown.packetPhase ? index - kSpendingDays : index;
    shown.current = card == current;
    using Panel = RedPacketCard::Panel;
    using Stamp = RedPacketCard::Stamp;
    if (!shown.packetPhase) {
        // While spending lasts, the flags for paid, claimed and empty play no part. On day 2, card
        // 1 is OtherDay, card 2 Today, and cards 3 and 4 Closed.
        shown.panel = card == current ? Panel::Today : card < current ? Panel::OtherDay : Panel::Closed;
        return shown;
    }
    // An unpaid card stays Closed without a stamp, even on its own day.
    if (!paid) return shown;
    shown.panel = card == current ? Panel::Today : Panel::OtherDay;
    if (card == current) {
        shown.claimable = !claimed && !emptyPacket;
        shown.stamp = claimed ? Stamp::Claimed : Stamp::None;
    } else if (card < current) {
        // A past packet that was not claimed is Expired only if it held something. Cards still to
        // come get no stamp.
        shown.stamp = claimed ? Stamp::Claimed : emptyPacket ? Stamp::None : Stamp::Expired;
    }
    return shown;
}

double critProgress(const std::vector<int>& thresholds, std::int64_t total) {
    if (thresholds.empty()) return 0;
    const double step = 1.0 / static_cast<double>(thresholds.size());
    const double capped =
        static_cast<double>(std::min<std::int64_t>(std::max<std::int64_t>(total, 0), thresholds.back()));
    double below = 0;
    for (std::size_t part = 0; part < thresholds.size(); ++part) {
        const double top = thresholds[part];
        if (capped < top) {
            const double span = top - below;
            // With thresholds 100, 300 and 600, a total of 200 fills the first third and half of
            // the second, giving 0.5. A total equal to a threshold falls into the next part, and
            // the last one leaves the loop for the full 1.
            return step * static_cast<double>(part) + (span > 0 ? (capped - below) / span * step : 0);
        }
        below = top;
    }
    return 1;
}

StreakDay streakDay(int day, int current, bool paid, bool claimed, std::optional<int> lastPaidOn, int today) {
    StreakDay state = StreakDay::Ahead;
    if (day < current) {
        state = !paid ? StreakDay::Missed : claimed ? StreakDay::Claimed : StreakDay::Claimable;
    } else if (day == current) {
        state = !paid ? StreakDay::Payable : claimed ? StreakDay::Claimed : StreakDay::Claimable;
    }
    // The next day opens once the date differs from that of the last payment. With current 3 paid
    // on the 14th, day 4 is Ahead on the 14th and Payable on the 15th; with no date known it is
    // Payable at once.
    if (!paid && day == current + 1 && (!lastPaidOn || *lastPaidOn != today)) state = StreakDay::Payable;
    return state;
}

}  // namespace zorvy
