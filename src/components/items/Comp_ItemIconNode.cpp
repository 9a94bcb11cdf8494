/*
 * Draws one reward as an icon with its picture, quality ground, name and count, and opens the
 * detail on a tap. `UpdateInfo` looks up the drop info and passes it to `UpdateInfoEx`, which
 * keeps it for the tap and draws the picture and the texts. `fitTo` decides whether the icon is
 * square, which changes where the count goes, so it belongs before the update. The sparkle and the
 * entrance have state of their own, a flag and a pending timer.
 */
#include "components/items/Comp_ItemIconNode.h"

#include <fmt/format.h>

#include "core/Lang.h"
#include "engine/input/Clickable.h"
#include "engine/layout/Layout.h"
#include "model/player/BagData.h"
#include "model/player/IconInfo.h"
#include "model/player/Lookup.h"
#include "model/player/PropertyKey.h"
#include "routes/RewardRoutes.h"
#include "ui/toolkit/Decorations.h"

namespace zorvy {
namespace {

using enum RewardKind;

constexpr float kPictureSide = 96;
// The height that the standard size leaves for the name beside the 96 of the picture.
constexpr float kNameRoom = Comp_ItemIconNode::kSize.height - kPictureSide;
/// The badge shrinks with the icon only this far, so that it stays legible.
constexpr float kSmallestBadgeScale = .85f;
constexpr int kFrameBeforeEntrance = TL_ItemShow.from - 1;

bool isCrew(const Reward& reward) {
    return isOneOf(reward.type, {Crew, CrewPiece});
}

// Only oil and challenge tokens get a unit, and only in the standard wording; other kinds join
// number and name directly.
std::string amountAndName(const DropInfo& info, CountWording wording) {
    std::string unit;
    if (wording == CountWording::Standard) {
        unit = info.type == Oil ? getLang("点") : info.type == ChallengeToken ? getLang("个") : "";
    }
    return fmt::format("{}{}{}", info.count, unit, info.name);
}

std::string badgeText(std::int64_t count) {
    constexpr std::int64_t kMyriad = 10'000;
    // Large counts are cut down, not rounded: 99,999 stays in full, 123,456 becomes "12万" and
    // 1,250,000,000 becomes "12亿".
    if (count >= 10 * kMyriad * kMyriad) return fmt::format("{}{}", count / kMyriad / kMyriad, getLang("亿"));
    if (count >= 10 * kMyriad) return fmt::format("{}{}", count / kMyriad, getLang("万"));
    return std::to_string(count);
}

}  // namespace

Comp_ItemIconNode::Comp_ItemIconNode(bool allowClick) : ViewBaseLogic("shop/ItemiconNode"), allowClick_(allowClick) {}

void Comp_ItemIconNode::onOpen() {
    // The flag has to match a newly opened view without particles, or the next
    // `setAroundEffect(true)` would return at once.
    sparkling_ = false;
    onClick("Panel_click", [this] {
        if (shown_) showItemDetail(*shown_, false);
    });
    setAllowClick(allowClick_);
}

void Comp_ItemIconNode::setAllowClick(bool allow) {
    allowClick_ = allow;
    setTouchEnabled(node("Panel_click"), allow);
}

void Comp_ItemIconNode::fitTo(Size size) {
    square_ = size.width == size.height;
    getView().setContentSize(size);
    reflow(getView());
    // The inner `max` keeps the upper bound of `clamp` from falling below the lower one, which
    // would be undefined behaviour.
    const float side = square_ ? size.width : std::clamp(size.height - kNameRoom, 1.f, std::max(size.width, 1.f));
    const float scale = std::max(side, 1.f) / kPictureSide;
    node("icon_bg").setScale(scale);
    // The badge scale works on top of the icon's. At side 48 the icon has 0.5 and the badge 1.7,
    // together 0.85; from side 82 or so upwards the badge simply follows the icon.
    node("num_bg").setScale(std::max(1.f, kSmallestBadgeScale / scale));
}

void Comp_ItemIconNode::UpdateInfo(const Reward& reward, bool hideOther) {
    UpdateInfoEx(BagData::getDropInfo(reward));
    if (!hideOther) return;
    // These come after the update because it may have switched all three on.
    setNumBGVisible(false);
    setNameVisible(false);
    setAroundEffect(false);
}

void Comp_ItemIconNode::UpdateInfoEx(const DropInfo& info) {
    shown_ = info;
    setAroundEffect(PropertyKey::isShowFxDrop(info));
    showPicture(info);
    showNameAndCount(info);
}

void Comp_ItemIconNode::showPicture(const DropInfo& info) {
    using IconInfo::QualityBg;
    // Without a quality both ground pictures stay as they are; one above Red uses the pictures of
    // Red.
    if (info.quality > 0) {
        const int quality = std::min(info.quality, Quality::Red);
        const QualityBg ground = isOneOf(info.type, {Tank, TankPiece}) ? QualityBg::ItemSmall : QualityBg::Item;
        image("item_quality").setPicture(IconInfo::getTankQualityBgImage(quality, ground));
        image("icon_bg_Copy").setPicture(IconInfo::getTankQualityBgImage(quality, QualityBg::ItemFrame));
    }
    // Portraits fill the frame; objects keep a margin.
    const bool portrait = isCrew(info) || isOneOf(info.type, {Captain, CaptainPiece});
    // An icon that the caller put into `info` counts only for crew and for type None; other kinds
    // look theirs up again.
    const std::string picture = isCrew(info) || info.type == None ? info.icon : BagData::getDropInfo(info).icon;
    // Both pictures are set each time, one of them to empty, so a reused icon does not show two.
    image("item_icon").setPicture(portrait ? "" : picture);
    image("pic_captain").setPicture(portrait ? picture : "");
    image("Image_CrewType").setPicture(isCrew(info) ? info.imgType : "");
    node("item_piece").setVisible(info.isPiece || info.type == CrewPiece);
}

void Comp_ItemIconNode::showNameAndCount(const DropInfo& info) {
    std::string name = info.name;
    bool badge = false;
    if (square_) {
        // A square icon has no name, so its badge is the one place for the count, and a single
        // piece goes without.
        badge = info.count > 1;
    } else if (PropertyKey::isResDropType(info.type)) {
        if (info.count != 0) name = amountAndName(info, wording_);
    } else if (wording_ == CountWording::Plain) {
        badge = info.count != 0;
    } else if (isCrew(info) ? info.count > 1 : fixName_ && info.count != 0) {
        // The count is shown once, here in the name, and the badge stays off. Two of a crew reward
        // read as the name with "x2", while a single one shows no count at all.
        name = fmt::format("{}x{}", info.name, info.count);
    } else {
        badge = info.count != 0 && !isCrew(info);
    }
    nameLabel().setString(name);
    nameLabel().setColor(PropertyKey::getColor(info.quality));
    setNameVisible(!forceHideName_ && !square_);
    text("num_txt").setString(badgeText(info.count));
    setNumBGVisible(badge);
}

void Comp_ItemIconNode::hideOther() {
    UpdateInfo({}, true);
    // The update above has stored the empty reward, so this must follow it, or a tap would open a
    // detail for nothing.
    shown_.reset();
    image("item_icon").setPicture("");
}

void Comp_ItemIconNode::setAroundEffect(bool on) {
    // `exchange` stores the new state and returns the old one; if they agree, nothing is added or
    // removed twice.
    if (on == std::exchange(sparkling_, on)) return;
    if (on) {
        CCX::createAroundParticleTo(node("Panel_effect"));
    } else {
        CCX::removeAroundParticleFrom(node("Panel_effect"));
    }
}

void Comp_ItemIconNode::playItemIn(float delay, bool shine) {
    if (shine) return;
    // Cancels an entrance that is still waiting, so that it cannot start the animation a second
    // time.
    unschedule(entrance_);
    if (delay <= 0) return playByName(TL_ItemShow);
    // Holds the icon on the frame just before the entrance until the delay is over.
    gotoFrameAndPause(kFrameBeforeEntrance);
    entrance_ = after(delay, [this] { playByName(TL_ItemShow); });
}

void Comp_ItemIconNode::stopEffect() {
    // The timer goes first, or a delayed entrance would still play after the stop.
    unschedule(entrance_);
    gotoFrameAndPause(0);
}

// Reuses the icon already on the slot, so filling a slot again does not stack icons. A reused icon
// keeps its earlier size.
Comp_ItemIconNode& itemIcon(Node& slot) {
    for (const Ref<Node>& child : slot.getChildren()) {
        if (auto* icon = dynamic_cast<Comp_ItemIconNode*>(child->getOwner())) return *icon;
    }
    const Ref<Comp_ItemIconNode> icon = make<Comp_ItemIconNode>();
    const Size size = slot.getContentSize();
    // A slot without a width or a height gets the standard size.
    icon->fitTo(size.width > 0 && size.height > 0 ? size : Comp_ItemIconNode::kSize);
    // Below whatever the layout has put on the slot, such as a tick or a red dot.
    icon->openView(&slot).setZOrder(-1);
    return *icon;
}

void showItemDetail(const Reward& reward, bool offerPieces) {
    open(route::ItemDetail{reward, offerPieces});
}

}  // namespace zorvy
