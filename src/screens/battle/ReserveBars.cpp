/*
 * Keeps the side's reserve ships packed into the front bars and takes them away from that end.
 * `open` must run first, since `reset` and `fill` use the bars that it makes.
 */
#include "screens/battle/ReserveBars.h"

#include "screens/battle/BattleReserveBarAnim.h"

namespace zorvy {

ReserveBars::ReserveBars() = default;
ReserveBars::~ReserveBars() = default;

void ReserveBars::open(BaseLogic& hud, std::string_view prefix, bool mirrored) {
    for (int index = 0; index < kReserveSlots; ++index) {
        const Node& place = hud.node(fmt::format("{}{}", prefix, index + 1));
        heights_[index] = place.getPosition().y;
        bars_[index] = hud.openChild<BattleReserveBarAnim>(*place.getParent(), mirrored);
        bars_[index]->setPosition(place.getPosition());
    }
    reset();
}

void ReserveBars::fill(const pb::BattlePlayer& side) {
    reset();
    total_ = 0;
    for (int index = kFieldSlots; index < std::min(side.tanklist_size(), kFieldSlots + kReserveSlots); ++index) {
        // A gap closes up: with a ship in the second reserve slot alone, that ship takes bar 0 and
        // `total_` is 1.
        if (holdsShip(side.tanklist(index))) bars_[total_++]->update(side.tanklist(index).tankid());
    }
}

void ReserveBars::reset() {
    gone_ = 0;
    for (const Ref<BattleReserveBarAnim>& bar : bars_) bar->hide();
    bars_[1]->restoreSmall(heights_[1]);
}

void ReserveBars::show(int index) {
    if (index < total_) bars_[index]->playShowAnim();
}

void ReserveBars::sendOut(int count) {
    if (count < 1 || count > total_ - gone_) return;
    for (int sent = 0; sent < count; ++sent) bars_[gone_++]->playHideAnim();
    // With two ships, sending one hides bar 0 and lifts bar 1 to its height; sending both leaves
    // none to lift.
    if (gone_ < total_) bars_[gone_]->playUpAnim(heights_[0]);
}

}  // namespace zorvy
