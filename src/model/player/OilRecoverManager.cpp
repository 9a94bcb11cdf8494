/*
 * Derives the countdown from the time stamp in the player's record and sets a single alarm anew
 * with each update of that record. The alarm merely sends a request and changes no oil here; the
 * next record update starts the following countdown.
 */
#include "model/player/OilRecoverManager.h"

#include "core/ServerClock.h"
#include "core/events/PlayerEvents.h"
#include "model/player/PlayerData.h"
#include "model/player/Regeneration.h"
#include "protocol/supply.pb.h"

namespace zorvy {
namespace {

/// The alarm rings a little late, so that the moment has surely come on the server too.
constexpr int kMargin = 1;

void askForOil() {
    sendRequest(pb::DceUpdateOil{});
}

}  // namespace

void OilRecoverManager::init() {
    registerEventListener<event::UserDataUpdate>([this] { rearm(); });
}

int OilRecoverManager::GetOilSingleCD() {
    const PlayerData& player = PlayerData::get();
    if (player.oil >= player.oilMax) return 0;

    const std::int64_t elapsed = ServerClock::get().getTime() - player.oilrecovertime;
    const double unitsDue = static_cast<double>(elapsed) / RECOVERY_TIME;
    if (unitsDue > 1 && unitsDue + player.oil < player.oilMax) askForOil();
    return secondsLeftOfPeriod(elapsed, RECOVERY_TIME) + kMargin;
}

std::int64_t OilRecoverManager::GetOilAllCD() {
    const PlayerData& player = PlayerData::get();
    const std::int64_t missing = std::int64_t{player.oilMax} - player.oil;
    // The unit in progress has its own remainder, so just the others take a full period: with 3
    // missing, 2 * 300 s plus that remainder.
    return missing > 0 ? (missing - 1) * RECOVERY_TIME + GetOilSingleCD() : 0;
}

void OilRecoverManager::rearm() {
    if (const int wait = GetOilSingleCD(); wait > 0) {
        alarm_.set(wait, askForOil);
    } else {
        alarm_.stop();
    }
}

}  // namespace zorvy
