/*
 * Turns the server's supply and draw packets into stored state, menu notices and alarms. An alarm
 * only sends a request when it rings; the charges and the free draws change when a packet comes
 * in. init must run first, since it registers the handlers that all of this starts from.
 */
#include "model/player/Timekeeping.h"

#include <algorithm>

#include "core/ServerClock.h"
#include "core/events/MenuEvents.h"
#include "core/events/ShopEvents.h"
#include "model/player/Regeneration.h"
#include "model/player/Shop.h"
#include "protocol/engineer.pb.h"
#include "protocol/supply.pb.h"
#include "tables/DrawTables.h"

namespace zorvy {
namespace {

// The alarms ring a little late, so that the moment has surely come on the server too.
constexpr int kSupplyMargin = 2;
constexpr int kDrawMargin = 1;

/// Whether the grade's draw is free. If not, sets the alarm for when it will be.
bool watchDraw(const pb::DseEngineerData& draws, EngineerGrade grade, int coolDown, Alarm& alarm) {
    // Grades are numbered from 1 and the list from 0. A list too short for the grade gives 0,
    // which counts as never drawn and so as free.
    const int position = static_cast<int>(grade) - 1;
    const std::int64_t lastUse = position < draws.lasttimelist_size() ? draws.lasttimelist(position) : 0;
    const std::int64_t elapsed = ServerClock::get().getTime() - lastUse;
    if (lastUse == 0 || elapsed >= coolDown) return true;

    alarm.set(secondsLeftOfPeriod(elapsed, coolDown) + kDrawMargin, [] { sendRequest(pb::DceEngineerData{}); });
    return false;
}

}  // namespace

void Timekeeping::init() {
    registerNetListener(&Timekeeping::onDseSupplyData);
    registerNetListener(&Timekeeping::onDseEngineerData);
    // The menu's check brings no packet, so the notice and the alarm are renewed from the stored
    // state.
    registerEventListener<event::Notice_MainUI_Check>([this] { updateSupply(nullptr); });
}

std::int64_t Timekeeping::getTotalTime() const {
    if (charges_ >= kFullCharges) return 0;
    // With 4 charges and the last one at 1000, the supply is full at 1000 + 2 * 7200 = 15400, so
    // at 5000 there are 10400 seconds left. Once that moment has passed the result stays at 0
    // until new data comes.
    const std::int64_t fullAt = lastChargeTime_ + (std::int64_t{kFullCharges} - charges_) * _nCDSupple;
    return std::max<std::int64_t>(fullAt - ServerClock::get().getTime(), 0);
}

void Timekeeping::onDseSupplyData(const pb::DseSupplyData& supply) {
    charges_ = supply.goldcount();
    lastChargeTime_ = supply.lastgoldtime();
    updateSupply(&supply);
}

void Timekeeping::updateSupply(const pb::DseSupplyData* supply) {
    postEvent(event::Notice_MainUI_Update{.name = MenuNotice::supply, .number = charges_});
    if (charges_ < kFullCharges) {
        const int wait = secondsLeftOfPeriod(ServerClock::get().getTime() - lastChargeTime_, _nCDSupple);
        supplyAlarm_.set(wait + kSupplyMargin, [] { sendRequest(pb::DceGoldSupplyRecovery{}); });
    } else {
        supplyAlarm_.stop();
    }
    // The pointer is null after a mere menu check, so listeners must allow for that.
    postEvent(event::SupplyData{supply});
}

void Timekeeping::onDseEngineerData(const pb::DseEngineerData& draws) {
    middleFree_ = watchDraw(draws, EngineerGrade::Middle, _nCDShopMiddle, middleAlarm_);
    // Both draws are watched in statements of their own. Inside the `||` below, a free middle draw
    // would skip this call and leave the senior alarm unset.
    seniorFree_ = watchDraw(draws, EngineerGrade::Senior, _nCDShopSenior, seniorAlarm_);
    const bool canDraw = middleFree_ || seniorFree_ || Shop::get().holdsAgentOrder();
    postEvent(event::Notice_MainUI_Update{MenuNotice::shop, canDraw});
}

}  // namespace zorvy
