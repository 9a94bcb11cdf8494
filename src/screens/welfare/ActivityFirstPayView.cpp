/*
 * Shows one price tier at a time and lets the player buy it or claim its gift with a single
 * button. Opening fills every exhibit once and selects a tier; from then on a change of tab or of
 * the activity data runs `Update`, which shows the exhibits of that tier and redraws the button
 * and the rewards. Tiers count from 1, while the tabs and the state lists count from 0. A tier can
 * stand for the normal offer or the reset offer, and `offerOf` settles which one, both for the
 * button's look and for its action.
 */
#include "screens/welfare/ActivityFirstPayView.h"

#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "core/SDKManager.h"
#include "core/events/ActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "model/activity/ActivityData.h"
#include "model/activity/ActivityManager.h"
#include "model/activity/LimitActivityData.h"
#include "model/player/BagData.h"
#include "model/player/IconInfo.h"
#include "model/player/PropertyKey.h"
#include "screens/welfare/ActivityTab.h"
#include "tables/RewardTables.h"
#include "tables/SettingTables.h"
#include "tables/WelfareTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

using RechargeTier = ActivityManager::RechargeTier;

constexpr FrameRange ActivityFirstCharge_ChargeBtn{1, 75};
constexpr int kTiers = FirstRechargeTemplate::kTiers;
// Indexed by tier less 1, so tier 3 buys product 4.
constexpr int kProducts[kTiers] = {1, 2, 4, 6};
constexpr int kResetOfferSwitch = 61;
constexpr std::size_t kMostRewards = 5;
constexpr Color kSummaryColor{0xFA, 0x7E, 0x32};

/// A thing on show, which a tap describes.
struct Exhibit {
    // From 1, to be compared with `tier()`.
    int tier;
    const char* node;
    RewardKind kind;
    int id;  ///< 0 for the ship of the next-day gift
};

// Each node may stand here only once: `Update` sets the visibility row by row, so a second row for
// the same node would override the first.
constexpr Exhibit kExhibits[] = {
    {1, "Panel_Detail", RewardKind::Tank, 33600}, {2, "pl_tank", RewardKind::Tank, 33600},
    {2, "pl_part", RewardKind::Part, 1501},       {3, "pl_tank_3", RewardKind::Tank, 40800},
    {3, "pl_tanks_3", RewardKind::Tank, 0},       {3, "pl_part_3", RewardKind::Part, 1503},
    {4, "pl_tank_4", RewardKind::Item, 1005},     {4, "pl_tanks_4", RewardKind::Tank, 0},
    {4, "pl_part_4", RewardKind::Part, 1504},
};

// Tiers must start at 1. A list shorter than the tier counts as not bought: with two states, tier
// 2 reads the second and tier 3 gives NotBought.
RechargeTier stateIn(const std::vector<RechargeTier>& states, int tier) {
    return tier <= std::ssize(states) ? states[tier - 1] : RechargeTier::NotBought;
}

/// The highest tier that waits to be claimed, or else the highest that is not bought.
int openingTier() {
    const std::vector<RechargeTier> states = ActivityManager::getRechargeRange();
    // Each wanted state gets its own pass from the top tier down, so a claimable tier beats a
    // higher one that is not bought. Claimed, Claimable, NotBought, NotBought opens tier 2;
    // without the Claimable one it would open tier 4.
    for (const RechargeTier wanted : {RechargeTier::Claimable, RechargeTier::NotBought}) {
        for (int tier = static_cast<int>(states.size()); tier >= 1; --tier) {
            if (states[tier - 1] == wanted) return tier;
        }
    }
    // Reached when every tier is claimed, and also when the list is empty.
    return kTiers;
}

struct Offer {
    RechargeTier state;
    int claimNumber;
};

// Pairs the state with the number to claim by, so the two cannot come from different offers. Tier
// 2 is claimed as 2 in the normal offer and as 2 plus `kResetOffer` in the reset one.
Offer offerOf(int tier) {
    const RechargeTier reset = stateIn(ActivityManager::getRechargeRange2(), tier);
    // Either the limited activity is running, or the flag is still unset and this tier's reset
    // gift waits to be claimed. The second case is judged for each tier, so neighbouring tiers can
    // show different offers.
    const bool resetApplies = LimitActivityData::get().GetLimitActivityDataByGroup(kResetOfferSwitch) ||
                              (!welfareFlags().first2_recharge2() && reset == RechargeTier::Claimable);
    if (resetApplies) return {reset, tier + FirstRechargeTemplate::kResetOffer};
    return {stateIn(ActivityManager::getRechargeRange(), tier), tier};
}

}  // namespace

ActivityFirstPayView::ActivityFirstPayView() : ViewBaseLogic("activity/Activity_FirstPayView", SECOND_LYAER) {}

void ActivityFirstPayView::initEventListener() {
    // The welfare centre posts this event whenever it switches tabs, which closes this view too.
    registerEventListener<event::Activity_ClosePanel>([this] { closeView(); });
    registerEventListener<event::Activity_UpdateDetailData>([this] { Update(); });
}

void ActivityFirstPayView::onOpen() {
    closeOnClick();
    onClick("Button_1", [this] { buyOrClaim(); });
    showShowcase();
    std::vector<std::string> boxes;
    for (int tier = 1; tier <= kTiers; ++tier) {
        boxes.push_back(fmt::format("CheckBox_{}", tier));
        node(boxes.back()).child<Label>("txt").setString(FirstRechargeTemplate::findOrBlank(tier).des1);
    }
    // `Update` reads the selected tier through `tiers_`, so the first selection is made only after
    // that field is assigned.
    tiers_ = make<TabGroup>(*this, boxes, [this](int) { Update(); });
    tiers_->select(openingTier() - 1);
    playByName(ActivityFirstCharge_ChargeBtn, true);
}

void ActivityFirstPayView::onClose() {
    ActivityManager::get()._isOpen = false;
}

// Fills the exhibits of all tiers, hidden ones included, so `Update` has only to switch their
// visibility.
void ActivityFirstPayView::showShowcase() {
    for (const Exhibit& exhibit : kExhibits) {
        // Id 0 is replaced here, and the resolved id is what the tap handler captures, so the
        // detail view gets the configured ship and not 0.
        const int id = exhibit.id != 0 ? exhibit.id : GlobalConfTemplate::valueOf(GlobalConf::NextDayGiftShip);
        const DropInfo info = BagData::getDropInfo({exhibit.kind, id, 1});
        const bool isShip = info.type == RewardKind::Tank;
        Node& spot = node(exhibit.node);
        spot.child<Sprite>("picture").setPicture(isShip ? IconInfo::getTankImage(id) : info.icon);
        spot.child<Label>("name").setString(info.name);
        spot.child<Label>("name").setColor(PropertyKey::getColor(info.quality));
        const MenuView detail = isShip                          ? MenuView::tank_showOne
                                : info.type == RewardKind::Part ? MenuView::parts_showOne
                                                                : MenuView::item_showOne;
        onClick(spot, [detail, id] { postEvent(event::MenuOpt_OpenView{.name = detail, .id = id}); });
    }
}

void ActivityFirstPayView::Update() {
    for (const Exhibit& exhibit : kExhibits) node(exhibit.node).setVisible(exhibit.tier == tier());

    const RechargeTier state = offerOf(tier()).state;
    // Only a claimed tier disables the button. One that is not bought keeps it enabled, since the
    // same button makes the purchase.
    button("Button_1").setEnabled(state != RechargeTier::Claimed);
    setButtonName("Button_1", state == RechargeTier::Claimed     ? "已领取"
                              : state == RechargeTier::Claimable ? "领取"
                                                                 : "立即购买");

    const int offset = welfareFlags().first2_recharge2() ? 0 : FirstRechargeTemplate::kResetOffer;
    const FirstRechargeTemplate& row = FirstRechargeTemplate::findOrBlank(tier() + offset);
    CCX::transformTextWithParams(text("Text_10_new"), getLang("首次充值即送%s"), {{row.des3, kSummaryColor, {}}});
    std::vector<Reward> rewards = giftRewards(row.gift);
    // The minimum keeps `resize` from padding a short list with blank rewards: seven are cut to
    // five, three stay three.
    rewards.resize(std::min(rewards.size(), kMostRewards));
    const auto icons = showRewards(node("rewards"), rewards, {.align = RewardRowOptions::Align::Left});
    // A gift without rewards gives no icons, and `front` on an empty vector is undefined.
    if (!icons.empty()) icons.front()->setAroundEffect(true);
}

// The offer is worked out again at the tap, so the action follows the current data and not what
// was last drawn.
void ActivityFirstPayView::buyOrClaim() const {
    const Offer offer = offerOf(tier());
    if (offer.state != RechargeTier::Claimable) return SDKManager::get().buy(kProducts[tier() - 1]);
    // Recorded before the request goes out, so the number is in place by the time a reply arrives.
    ActivityData::get().firstRechargeLevel = offer.claimNumber;
    ActivityManager::get().GetRewardRechargeLevel(offer.claimNumber);
}

}  // namespace zorvy
