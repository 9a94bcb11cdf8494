/*
 * Draws one reward into a view's icon, name, count and description, and picks name colours for two
 * other displays. Both public colour functions go through nameColor and differ only in the extra
 * types that they let keep the colour of their quality.
 */
#include "screens/bag/RewardCard.h"

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "model/player/Lookup.h"
#include "model/player/PropertyKey.h"

namespace zorvy {
namespace {

using enum RewardKind;

// The first match decides. A Captain, for example, comes out white through boxResultColor but in
// the colour of its quality through giftContentColor.
Color nameColor(const DropInfo& info, bool ownQuality) {
    if (ownQuality || isOneOf(info.type, {Item, Part, PartPiece, TankPiece, Medal, Tank})) {
        return PropertyKey::getColor(info.quality);
    }
    if (isOneOf(info.type, {Gold, Diamond, Technology, Oil})) return PropertyKey::getColor(Quality::Orange);
    return PropertyKey::getColor(info.type == ChallengeToken ? Quality::Purple : Quality::White);
}

}  // namespace

void showRewardCard(ViewBaseLogic& view, const DropInfo& info, bool sparkle) {
    Comp_ItemIconNode& icon = itemIcon(view.node("icon"));
    icon.setAllowClick(false);
    icon.UpdateInfoEx(info);
    icon.setNumBGVisible(false);
    icon.setAroundEffect(sparkle);

    view.text("txt_name").setString(info.name);
    // The card goes by quality for any type and does not use nameColor.
    view.text("txt_name").setColor(PropertyKey::getColor(info.quality));
    view.text("txt_count").setString(getLang("数量：%d", info.count));
    view.text("txt_count").setVisible(info.count > 0);
    view.text("txt_desc").setString(info.desc);
}

Color boxResultColor(const DropInfo& info) {
    return nameColor(info, isOneOf(info.type, {SergeantPoint, VeteranBadge, Crew, CrewPiece}));
}

Color giftContentColor(const DropInfo& info) {
    return nameColor(info, info.type == Captain);
}

}  // namespace zorvy
