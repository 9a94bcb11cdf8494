/*
 * Puts a portrait together from child nodes for background, head, frame, level and badge. Head
 * codes carry the camp in the tens and the portrait in the last digit, which headOfCamp and
 * showPortrait both rely on.
 */
#include "components/items/Portrait.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"

namespace zorvy {

namespace {
constexpr int kHeadsPerCamp = 10;
constexpr int kHighestVipBadge = 20;
}  // namespace

int headOfCamp(int camp, int portrait) {
    // Camp 2 with portrait 13 gives 2 * 10 + 3 = 23.
    return camp % kHeadsPerCamp * kHeadsPerCamp + portrait % kHeadsPerCamp;
}

void showPortrait(Node& node, const Portrait& portrait) {
    // Head 23 without a camp beside it takes the background of 23 / 10, camp 2.
    const int camp = portrait.camp.value_or(portrait.head / kHeadsPerCamp);
    node.child<Sprite>("portrait_camp").setPicture(IconInfo::getHeadFrameByCamp(camp));
    node.child<Sprite>("portrait_head").setPicture(IconInfo::getHeadImage(portrait.head));
    node.child<Sprite>("portrait_frame").setPicture(IconInfo::getHeadFrameById(portrait.frame));
    node.child<Label>("portrait_level").setString(portrait.level > 0 ? fmt::format("Lv.{}", portrait.level) : "");
    // A vip of 25 shows badge 20.
    const int vip = std::min(portrait.vip, kHighestVipBadge);
    node.child<Sprite>("portrait_vip").setPicture(vip > 0 ? fmt::format("badge/vip_{}", vip) : "");
}

Portrait ownPortrait() {
    const PlayerData& player = PlayerData::get();
    // Camp 0 counts as none here, so the background follows the head.
    const std::optional<int> camp = player.camp != 0 ? std::optional(player.camp) : std::nullopt;
    return {
        .head = player.head, .camp = camp, .frame = player.headframe, .level = player.level, .vip = player.viplevel};
}

}  // namespace zorvy
