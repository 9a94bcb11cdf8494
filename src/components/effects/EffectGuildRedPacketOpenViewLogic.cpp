/*
 * Plays a one-shot clip of a red packet and, on the clip's own closing event, closes the view and
 * opens the reward popup.
 */
#include "components/effects/EffectGuildRedPacketOpenViewLogic.h"

#include "model/player/IconInfo.h"
#include "routes/RewardRoutes.h"

namespace zorvy {

namespace {
constexpr FrameRange GuildRedPacketOpen{0, 55};
}

EffectGuildRedPacketOpenViewLogic::EffectGuildRedPacketOpenViewLogic(int kind, Reward award)
    : EffectView("guild/Effect_GuildRedPacketOpenView", {Playback::Mode::Once, GuildRedPacketOpen},
                 BATTLE_EFFECT_LYAER),
      kind_(kind),
      award_(award) {}

void EffectGuildRedPacketOpenViewLogic::onOpen() {
    image("Sprite_icon").setPicture(IconInfo::getGuildRedPacketIcon(kind_));
    EffectView::onOpen();
}

void EffectGuildRedPacketOpenViewLogic::onFrameEvent(const std::string& event) {
    // The award is copied into the callback, which therefore needs nothing from this view once it
    // has closed.
    if (event == "event_close") closeView([award = award_] { open(route::AwardDetail{{award}}); });
}

}  // namespace zorvy
