/*
 * Shows the candidates of a choose-one gift and asks the bag to use the gift for the one picked.
 * The constructor fetches gift and candidates; onOpen shows their slots, lays them out and then
 * fills them. choose records an index in chosen_, confirm asks the player, and openGift checks the
 * room for tanks before it sends. In a preview the check buttons are hidden and confirm only posts
 * CloseTankBox, the event on which this screen closes itself.
 */
#include "screens/bag/BagTankBoxViewLogic.h"

#include "components/frame/BaseInfoHelper.h"
#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/MenuEvents.h"
#include "core/events/ShopEvents.h"
#include "engine/layout/Layout.h"
#include "model/fleet/TankInfo.h"
#include "model/player/BagData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "routes/CaptainRoutes.h"
#include "routes/FleetRoutes.h"
#include "screens/bag/BagUseBoxOneLogic.h"
#include "tables/CaptainTables.h"
#include "tables/ShipTables.h"
#include "tables/VipTables.h"
#include "ui/toolkit/Decorations.h"

namespace zorvy {
namespace {

/// Text keys.
struct Wording {
    // Text_10 shows this when a choice can be made, and `preview` when it can't.
    const char* choosing;
    const char* preview;
    const char* hint;
    // The tip given when the player confirms without having picked anything.
    const char* nothingChosen;
};

/// In the order of `ChoiceGift::Kind`.
constexpr Wording kWordings[] = {
    {"txt_bag_getShip", "使用后可选择获得任意一辆坦克", "点击坦克可查看详细信息", "请先选中一辆坦克"},
    {"请选择1个将领", "使用后可选择获得任意一个舰长", "点击舰长可查看详细信息", "请选择1个将领"},
    {"请选择1个勋章", "使用后可选择获得任意一个勋章", "点击勋章可查看详细信息", "请选择1个勋章"},
    {"请选择1个奖励", "使用后可选择获得坦克或者将领", "点击坦克或者将领可查看详细信息", "请选择1个奖励"},
    {"请选择1个奖励", "use_king_gift", "get_king_gift_desc", "请选择1个奖励"},
};

/// A ship or commander of the top quality has sparks of its own running round its frame.
constexpr const char* kSparkParticle = "choukatexiao/choukatexiao7";
constexpr float kSparkLapSeconds = 4;
constexpr float kShipSparkScale = .5f;
constexpr float kCaptainSparkScale = .9f;
/// They run a little lower than the frame is high.
constexpr float kSparkTrackShortfall = 3;

const Wording& wordingOf(const ChoiceGift& gift) {
    // The kind is the index, so a new kind needs its row in kWordings at the same position;
    // without it this would read a wrong row or run past the end.
    return kWordings[static_cast<int>(gift.kind)];
}

// Tanks are shown through a menu event, medals and captains on their own pages if those can be
// opened. Anything else, including a medal or captain whose page can't, falls back to the
// information card.
void showDetail(const DropInfo& candidate) {
    if (candidate.type == RewardKind::Tank) {
        postEvent(event::MenuOpt_OpenView{.name = MenuView::tank_showOne, .id = candidate.id});
    } else if (candidate.type == RewardKind::Medal && canOpen<route::MedalDetail>()) {
        open(route::MedalDetail{candidate.id});
    } else if (candidate.type == RewardKind::Captain && canOpen<route::CaptainDetail>()) {
        open(route::CaptainDetail{.captainId = candidate.id, .openType = 3, .showBottomType = 4});
    } else {
        openScreen<BagUseBoxOneLogic>(candidate);
    }
}

void addSparks(Node& frame, float scale) {
    // The size is read once, at this call, so the frame must have its final size by now. A frame
    // of 120 by 100 gets a track of 120 by 97.
    const Size size = frame.getContentSize();
    CCX::createAroundParticleTo(frame, {.size = Size{size.width, size.height - kSparkTrackShortfall},
                                        .time = kSparkLapSeconds,
                                        .particle = kSparkParticle,
                                        .scale = scale});
}

void showShip(Node& card, const DropInfo& ship) {
    Sprite& ground = card.child<Sprite>("img_quality");
    ground.setPicture(IconInfo::getTankQualityBgImage(ship.quality));
    card.child<Sprite>("img_ship").setPicture(IconInfo::getTankImage(ship.id));
    card.child<Sprite>("img_mark")
        .setPicture(IconInfo::getTankTypeImage(TankDataTemplate::findOrBlank(ship.id).tankType));
    if (ship.quality >= Quality::Orange) addSparks(card.child("picture"), kShipSparkScale);
}

void showIcon(Node& card, const DropInfo& candidate) {
    const bool isCaptain = candidate.type == RewardKind::Captain;
    Comp_ItemIconNode& icon = itemIcon(card.child("icon"));
    // The tap belongs to the card's picture, on which fillSlot sets the handler that shows the
    // details.
    icon.setAllowClick(false);
    icon.UpdateInfo(candidate);
    // A captain gets the sparks added below in place of the icon's own effect, and only from
    // orange quality up.
    icon.setAroundEffect(!isCaptain);
    if (!isCaptain) return;
    if (candidate.quality >= Quality::Orange) addSparks(icon.effectPanel(), kCaptainSparkScale);
    card.child<Sprite>("img_mark")
        .setPicture(IconInfo::getCaptainFlagImage(CaptainDataTemplate::findOrBlank(candidate.id).country));
}

}  // namespace

BagTankBoxViewLogic::BagTankBoxViewLogic(int itemId, bool bPreview)
    : ViewBaseLogic("bag/ShipBoxView", BASE_II_LYAER), preview_(bPreview) {
    // For an item that is no choose-one gift, gift_ stays as default-constructed, and the
    // candidates are taken from that.
    if (const ChoiceGift* gift = findChoiceGift(itemId)) gift_ = *gift;
    candidates_ = gift_.candidates();
}

void BagTankBoxViewLogic::initEventListener() {
    registerEventListener<event::CloseTankBox>([this] { closeView(); });
}

void BagTankBoxViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "get_northgift_or_kinggift", std::nullopt);
    closeOnClick("btn_back");
    onClick("Button_1", [this] { confirm(); });
    if (preview_) setButtonName("Button_1", "关闭");
    text("Text_10").setString(getLang(preview_ ? wordingOf(gift_).preview : wordingOf(gift_).choosing));
    text("Text_11").setString(getLang(wordingOf(gift_).hint));
    for (int index = 0; index < std::ssize(candidates_); ++index) {
        slot(index).setVisible(true);
        // The parent is switched on as well, since showing a slot alone does not bring it into
        // view inside a hidden parent.
        slot(index).getParent()->setVisible(true);
    }
    // Icons and sparks take their size from slots that are laid out.
    reflow(getView());
    for (int index = 0; index < std::ssize(candidates_); ++index) fillSlot(index);
}

Node& BagTankBoxViewLogic::slot(int index) {
    // Node names count from 1: index 0 is "medal_1" in a medal gift and "card_1" in the other
    // kinds.
    return node(fmt::format("{}_{}", gift_.kind == ChoiceGift::Kind::Medals ? "medal" : "card", index + 1));
}

void BagTankBoxViewLogic::fillSlot(int index) {
    const DropInfo& candidate = candidates_[index];
    Node& card = slot(index);
    // Decided for each candidate rather than by the gift's kind, since one gift may hold both
    // tanks and captains.
    if (candidate.type == RewardKind::Tank) {
        showShip(card, candidate);
    } else {
        showIcon(card, candidate);
    }
    card.child<Label>("txt_name").setString(candidate.name);
    card.child<Label>("txt_name").setColor(PropertyKey::getColor(candidate.quality));
    // The handler keeps its own copy of the candidate, while the one for the check button keeps
    // the index that choose needs.
    onClick(card.child("picture"), [candidate] { showDetail(candidate); });
    onClick(card.child("check"), [this, index] { choose(index); }).setVisible(!preview_);
}

void BagTankBoxViewLogic::choose(int index) {
    chosen_ = index;
    // Goes over all slots, so that the mark of the earlier choice is taken away: after 0 and then
    // 2, only slot 2 is marked.
    for (int other = 0; other < std::ssize(candidates_); ++other) {
        slot(other).child<Button>("check").setSelected(other == index);
        slot(other).child("selection").setVisible(other == index);
    }
}

void BagTankBoxViewLogic::confirm() {
    if (preview_) return postEvent(event::CloseTankBox{});
    // Tests whether a choice exists, not its value, so index 0 counts as chosen.
    if (!chosen_) return showTips(getLang(wordingOf(gift_).nothingChosen));

    const DropInfo& chosen = candidates_[*chosen_];
    TextPiece name{chosen.name, {}, {}};
    // A plain item's name keeps the default colour; the other kinds are named in the colour of
    // their quality.
    if (chosen.type != RewardKind::Item) name.color = PropertyKey::getColor(chosen.quality);
    DialogOptions question;
    question.title = getLang("温馨提示");
    question.pieces = getRichKVs(getLang("确认要开启礼包获得%s吗？"), {name});
    question.leftText = getLang("关闭");
    question.rightText = getLang("确定");
    // The chosen candidate is copied into the callback, so the answer applies to the one named in
    // the question.
    question.rightCallback = guard([this, chosen] { openGift(chosen); });
    showDialog(std::move(question));
}

void BagTankBoxViewLogic::openGift(const Reward& chosen) const {
    // The limit itself is already too many: with room for 100 tanks, 99 let the gift be opened and
    // 100 do not. The request is then not sent and the gift is kept. A gift of ships leads to the
    // sale page, the other kinds only show a tip.
    if (chosen.type == RewardKind::Tank && TankInfo::get().GetMaxTankCount() >= PlayerData::get().vipRow().tankNumber) {
        if (gift_.kind == ChoiceGift::Kind::Ships) return open(route::TankOneKeySale{});
        return showTips(getLang("坦克数量达到上限"));
    }
    postEvent(event::CloseTankBox{});
    BagData::get().ReqUseProp(gift_.itemId, chosen.id);
}

}  // namespace zorvy
