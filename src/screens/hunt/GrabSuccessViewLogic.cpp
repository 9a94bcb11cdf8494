#include "screens/hunt/GrabSuccessViewLogic.h"

#include "core/events/ViewEvents.h"

namespace zorvy {
namespace {

/// So that a tap meant for the animation does not close it unseen.
constexpr double kDeafTime = .3;

void liftTouchBlock() {
    postEvent(event::Grab_SwallowTouches{false});
}

}  // namespace

void GrabSuccessViewLogic::onOpen() {
    RewardBase_BaseViewLogic::onOpen();
    showRewardList({composed_});
    after(kDeafTime, liftTouchBlock);
}

void GrabSuccessViewLogic::onClose() {
    liftTouchBlock();
}

}  // namespace zorvy
