/*
 * Animates the badges for reserves by playing frame ranges of a timeline. A shared base shows the
 * badge and follows the battle's speed setting, while the bar and the icon supply their own layout
 * and ranges. A click on the icon plays its hiding.
 */
#include "screens/battle/ReserveBadges.h"

#include "core/events/BattlePlaybackEvents.h"
#include "engine/timeline/Timeline.h"
#include "model/player/IconInfo.h"

namespace zorvy {

namespace {

constexpr FrameRange BattleReserveIcon_Show{1, 43};
constexpr FrameRange BattleReserveIcon_Hide{112, 147};

}  // namespace

std::optional<float> reserveSlowdownAt(int speedLevel) {
    constexpr std::array kSlowdowns{1.f, 1.4f, 2.f};
    if (speedLevel < 1 || speedLevel > std::ssize(kSlowdowns)) return std::nullopt;
    return kSlowdowns[speedLevel - 1];
}

ReserveBadge::ReserveBadge(std::string layout, FrameRange showFrames, FrameRange hideFrames)
    : ViewBaseLogic(std::move(layout)), showFrames_(showFrames), hideFrames_(hideFrames) {}

void ReserveBadge::initEventListener() {
    registerEventListener<event::Battle_Speed_Set>([this](const event::Battle_Speed_Set& speed) {
        // The slowdown divides the timeline's pace: level 3 gives 2, hence half speed. A level
        // outside 1 to 3 has no slowdown and leaves the pace as it was.
        if (const auto slowdown = reserveSlowdownAt(speed.level)) timeline().setTimeSpeed(1 / *slowdown);
    });
}

void ReserveBadge::playShowAnim() {
    setVisible(true);
    playByName(showFrames_);
}

BattleReserveBar::BattleReserveBar()
    : ReserveBadge("battle/Fighting_reserve_bar", BattleReserveBar_Show, BattleReserveBar_Hide) {}

void BattleReserveBar::onOpen() {
    image("image_tank").setPicture(IconInfo::getTankByName("21100.png"));
}

BattleReserveIcon::BattleReserveIcon()
    : ReserveBadge("battle/Fighting_reserve_icon", BattleReserveIcon_Show, BattleReserveIcon_Hide) {}

void BattleReserveIcon::onOpen() {
    onClick("battle_yubeitank", [this] { playHideAnim(); });
}

}  // namespace zorvy
