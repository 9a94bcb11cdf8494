// The arithmetic of the recharge and spending activities, apart from their screens.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zorvy {

/// What a day of the red packets returns: a fifth of the gold, capped, and a fifth of the diamonds spent.
struct RedPacket {
    std::int64_t gold = 0;
    std::int64_t diamonds = 0;

    bool isEmpty() const { return gold <= 0 && diamonds <= 0; }
};
RedPacket redPacketOf(std::int64_t goldSpent, std::int64_t diamondsSpent, std::int64_t goldCap);

/// The red packets' card of a day, 1 to 4, on the activity's day `index` (1 to 8).
struct RedPacketCard {
    enum class Panel { Today, OtherDay, Closed };
    enum class Stamp { None, Claimed, Expired };

    Panel panel = Panel::Closed;
    bool claimable = false;
    Stamp stamp = Stamp::None;
    bool packetPhase = false;
    bool current = false;
};
RedPacketCard redPacketCard(int card, int index, bool paid, bool claimed, bool emptyPacket);

/// The fill of the recharge crit's bar: each of the thresholds, in rising order, ends one equal part of it.
double critProgress(const std::vector<int>& thresholds, std::int64_t total);

/// The state of a day of the recharge streak.
enum class StreakDay {
    Claimable = 1,  ///< paid, its reward waits
    Payable = 2,    ///< the day to pay next
    Claimed = 3,
    Missed = 4,  ///< an earlier day left unpaid
    Ahead = 5,
};
/// `current` is the number of days paid; `lastPaidOn` the day of the month on which the device first saw that day
/// paid, and `today` today's.
StreakDay streakDay(int day, int current, bool paid, bool claimed, std::optional<int> lastPaidOn, int today);

}  // namespace zorvy
