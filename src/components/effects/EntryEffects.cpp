/*
 * Loops an effect on an entry of the main screen and keeps it hidden below level 6. The level is
 * read as the view opens and at each attempt to show it, so a player who reaches level 6 meanwhile
 * sees the effect at the next setVisible(true). Activity events close the award effect and the oil
 * effect.
 */
#include "components/effects/EntryEffects.h"

#include "core/events/ActivityEvents.h"
#include "model/player/PlayerData.h"

namespace zorvy {

namespace {
constexpr FrameRange MainAwareItem{0, 80};
constexpr FrameRange MainViewItem_Gift{0, 110};
constexpr FrameRange MainViewItem_Chat{130, 200};
constexpr float kOilScale = 1.1f;
}  // namespace

EntryEffect::EntryEffect(std::string layout, FrameRange loop)
    : EffectView(std::move(layout), {Playback::Mode::Loops, loop}) {}

void EntryEffect::setVisible(bool visible) {
    if (visible && PlayerData::get().level < kFromLevel) return;
    getView().setVisible(visible);
    if (particles_) particles_->setVisible(visible);
}

void EntryEffect::onOpen() {
    EffectView::onOpen();
    // Set directly, because setVisible(true) would return early for a beginner and leave the view
    // as it was laid out.
    getView().setVisible(PlayerData::get().level >= kFromLevel);
}

EffectMainAwardItemViewLogic::EffectMainAwardItemViewLogic()
    : EntryEffect("effect/frame_EffectMainAwardItem", MainAwareItem) {}

void EffectMainAwardItemViewLogic::initEventListener() {
    registerEventListener<event::ACTIVE_FX_EndOil>([this] { closeView(); });
}

EffectMainViewItemLogic::EffectMainViewItemLogic(ID id)
    : EntryEffect("effect/frame_EffectMainViewItem", id == CHAT ? MainViewItem_Chat : MainViewItem_Gift), id_(id) {}

void EffectMainViewItemLogic::initEventListener() {
    if (id_ == ACTIVE_GetOil) registerEventListener<event::ACTIVE_FX_GetOil>([this] { closeView(); });
}

void EffectMainViewItemLogic::onOpen() {
    particles_ = &node("particle_gift");
    EntryEffect::onOpen();
    // The base has set the view alone, so the particles have to be brought into line here.
    particles_->setVisible(getView().isVisible());
    if (id_ != ACTIVE_GetOil) return;
    getView().setZOrder(0);
    getView().setScale(kOilScale);
    setVisible(false);
}

}  // namespace zorvy
