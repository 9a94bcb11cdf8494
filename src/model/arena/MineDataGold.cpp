// What mines produce, and what searching for them costs.

#include <cmath>

#include "core/Time.h"
#include "core/Utils.h"
#include "model/arena/MineData.h"
#include "model/arena/MineManager.h"
#include "model/player/PlayerData.h"
#include "tables/ArenaTables.h"
#include "tables/PlayerTables.h"

namespace zorvy {
namespace {

using Ratio = MineManager::_Gold_Ratio;
using Rules = MineManager::_CONST_VALUE;

// Up to this power the first polynomial applies; goldPerMinute passes the power above it to the
// second.
constexpr double kPowerCap = 3000000;
/// The two polynomials give the gold of so many hours.
constexpr double kYieldHours = 8;
constexpr double kMinutesPerHour = 60;
constexpr double kAssistantShare = 0.2;
constexpr double kNpcShare = 0.48;

double yieldOf(double power) {
    return Ratio::A * power * power + Ratio::B * power + Ratio::C;
}

double yieldBeyondCap(double excess) {
    return Ratio::D * excess * excess + Ratio::E * excess + Ratio::F;
}

// Up to the cap the result keeps its fraction. Above it the two parts are rounded down separately:
// yields of 5000 and 1000 are 10.4 and 2.08 a minute, which makes 10 + 2 = 12.
double goldPerMinute(double power) {
    const auto perMinute = [](double yield) { return yield / kYieldHours / kMinutesPerHour; };
    if (power <= kPowerCap) return perMinute(yieldOf(power));
    return std::floor(perMinute(yieldOf(kPowerCap))) + std::floor(perMinute(yieldBeyondCap(power - kPowerCap)));
}

// A started minute does not count: 119 seconds are 1 minute.
double wholeMinutes(std::int64_t from, std::int64_t to) {
    return std::floor(static_cast<double>(to - from) / kSecondsPerMinute);
}

std::int64_t wholeGold(double gold) {
    return saturate<std::int64_t>(std::floor(gold));
}

// Without a begun assist the rate is 0, which also keeps assistGoldBy from counting minutes since
// a begin time of 0. The power cap does not apply to assistants.
double assistPerHour(const pb::MineralData& mine) {
    if (mine.assistbegintime() <= 0 || !mine.assistant().has_power()) return 0;
    return yieldOf(mine.assistant().power()) / Rules::TYPE_15 * kAssistantShare;
}

// The rate is cut to whole gold a minute before it is multiplied. At 1000 an hour that is 16 a
// minute, so 150 seconds bring 2 * 16 = 32.
std::int64_t assistGoldBy(const pb::MineralData& mine, std::int64_t time) {
    return wholeGold(wholeMinutes(mine.assistbegintime(), time) * std::floor(assistPerHour(mine) / kMinutesPerHour));
}

// Robbed gold can exceed what is there, hence the floor at 0: 10 minutes at 12.9 give 120, and
// with 32 from the assistant and 200 lost the result is 0, not -48.
double goldIn(const pb::MineralData& mine, double perMinute, std::int64_t assistGold) {
    const double mined = wholeMinutes(mine.starttime(), Time::getTime()) * std::floor(perMinute);
    return std::max(0.0, mined + static_cast<double>(assistGold) - mine.losegold());
}

}  // namespace

// A mine without a recorded power is reckoned with the player's present power.
double MineData::getSelfGold() const {
    return goldPerMinute(getSelfMine().has_power() ? getSelfMine().power() : PlayerData::get().power);
}

std::int64_t MineData::getCurGold() const {
    return wholeGold(goldIn(getSelfMine(), getSelfGold(), getCurHelpGold()));
}

std::int64_t MineData::getHelpGoldForHour() const {
    return wholeGold(assistPerHour(getSelfMine()));
}

std::int64_t MineData::getCurHelpGold() const {
    return assistGoldBy(getSelfMine(), Time::getTime());
}

std::int64_t MineData::getTotalHelpGold() const {
    return assistGoldBy(getSelfMine(), getSelfMine().starttime() + (Rules::TYPE_15 + getAddTime()) * kSecondsPerHour);
}

// The share of TYPE_13 percent is taken after earlier losses are subtracted, and rounded down
// last: 90 gold at 25 percent would give 22.
std::int64_t MineData::getOtherPlayerGold(const pb::MineralData& mine) {
    return wholeGold(goldIn(mine, goldPerMinute(mine.power()), getOtherPlayerHelpGold(mine)) * Rules::TYPE_13 / 100);
}

std::int64_t MineData::getOtherPlayerHelpGold(const pb::MineralData& mine) {
    return mine.assistant().power() > 0 ? assistGoldBy(mine, Time::getTime()) : 0;
}

// Level 50 gives (13.75 - 10 + 11) * 10000 = 147500 power. Dividing by the hours alone makes the
// result gold per hour, not per minute.
double MineData::getNPCGold() {
    const double level = PlayerData::get().level;
    const double power = (0.0055 * level * level - 0.2 * level + 11) * 10000;
    return yieldOf(power) * kNpcShare / kYieldHours;
}

std::int64_t MineData::getSearchGoldByID(int n) {
    const std::int64_t price =
        mulDiv(PlayerData::get().levelRow().orerob_cost, OreRobCostTemplate::nearest(n).costValue, kRatioWhole);
    // Rounds down to hundreds from 1000 on, and to tens below: 1234 becomes 1200 and 987 becomes
    // 980.
    return price - price % (price >= 1000 ? 100 : 10);
}

}  // namespace zorvy
