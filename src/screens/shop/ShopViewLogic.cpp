/*
 * Runs the shop page with its four tabs: agents, captains, common wares and VIP packs. The tab
 * callbacks choose the visible panel and set shop_, which tells onRefresh() whether wares are to
 * be loaded. Network messages and events lead to that one refresh, which renews agents and
 * recruits even while their panels are hidden. Draw results take another way: a signal from Shop
 * reaches reveal(), which opens the card screen or reuses it.
 */
#include "screens/shop/ShopViewLogic.h"

#include <utility>

#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShopEvents.h"
#include "model/activity/LimitActivityManager.h"
#include "model/gear/RecruitOffers.h"
#include "model/player/IconInfo.h"
#include "model/player/PropertyKey.h"
#include "model/player/Shop.h"
#include "protocol/captain.pb.h"
#include "routes/CaptainRoutes.h"
#include "screens/shop/AgentPrice.h"
#include "tables/CaptainTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr EngineerGrade kGrades[] = {EngineerGrade::Junior, EngineerGrade::Middle, EngineerGrade::Senior,
                                     EngineerGrade::Ace};

// The values are tab indexes, so they must keep the order of the list given to showTabs() in
// onOpen().
enum Tab { kAgentsTab, kCaptainsTab, kCommonTab, kVipTab };

constexpr int kRecruitKinds = 4;

// A page that is not named here opens the agents' tab.
int firstTab(route::Shop::Page page) {
    if (page == Shop::_COMMON) return kCommonTab;
    if (page == Shop::_VIP) return kVipTab;
    return page == Shop::_CAPTAIN ? kCaptainsTab : kAgentsTab;
}

}  // namespace

// ShopType::None stands for both agents and captains, since neither has a list of wares; firstTab_
// tells the two apart.
ShopViewLogic::ShopViewLogic(const route::Shop& wanted)
    : GuidedViewLogic("shop/ShopView"),
      shop_(wanted.page == Shop::_COMMON ? ShopType::Common
            : wanted.page == Shop::_VIP  ? ShopType::Vip
                                         : ShopType::None),
      firstTab_(firstTab(wanted.page)) {}

void ShopViewLogic::initNetListener() {
    registerNetListener<pb::DseEngineerData>([this](const pb::DseEngineerData&) { refreshView(); });
    registerNetListener<pb::DseRecruitCaptainData>([this](const pb::DseRecruitCaptainData&) { refreshView(); });
    // The connection is kept in a member so that onClose() can end it.
    agentReturned_ = Shop::get().agentReturned.connect([this](const pb::DseEngineer& draw) { reveal(draw); });
}

void ShopViewLogic::initEventListener() {
    registerEventListener<event::UserDataUpdate>([this] { refreshView(); });
    registerEventListener<event::BagListRefresh>([this] { refreshView(); });
    registerEventListener<event::ShopDataPkg_Update>([this] { refreshView(); });
    registerEventListener<event::Shop_BuySuccess>([this] { refreshView(); });
}

void ShopViewLogic::onOpen() {
    showTopBar("商 店");
    // Made before the tabs, whose callbacks reach showPage() and its use of wares_.
    wares_ = makeWareList(*this);
    for (const EngineerGrade grade : kGrades) bindAgent(grade);
    onClick("btn_ten", [] { AgentDraw::dispatch(EngineerGrade::Senior, true); });
    onClick("btn_exchange", [] { open(route::CurrencyShop{}); });
    bindRecruits();
    // A free recruit that comes due while the page is open is offered as free from that second on.
    everySecond([this] {
        using namespace RecruitOffers;
        // Compares with the state last drawn, so the cards are redrawn when it flips and not every
        // second. If false was shown and a recruit becomes free, one redraw records true and the
        // next second finds no difference.
        if (isFree(kMiddle) != freeShown_.middle || isFree(kSenior) != freeShown_.senior) showRecruits();
    });
    BaseInfoHelper::showTabs(*this,
                             {{"特工派遣", [this] { return showPage(ShopType::None); }},
                              {"将领招募", [this] { return showCaptains(); }},
                              {"道具商店", [this] { return showPage(ShopType::Common); }},
                              {"VIP礼包", [this] { return showPage(ShopType::Vip); }}},
                             firstTab_);
    // The cheaper keys start on the second row.
    if (std::exchange(Shop::get()._openType, 0) == 1) wares_->offsetToIndex(1);
}

void ShopViewLogic::onClose() {
    // Drops the connection, so a draw that returns later no longer calls reveal() on this closed
    // page.
    agentReturned_ = {};
    postEvent(event::Shop_Close{});
}

// The node's name holds the grade's number, so the values of EngineerGrade are tied to the names
// in the layout.
Node& ShopViewLogic::agentCard(EngineerGrade grade) {
    return node(fmt::format("agent_{}", static_cast<int>(grade)));
}

void ShopViewLogic::bindAgent(EngineerGrade grade) {
    Node& card = agentCard(grade);
    card.child<Label>("txt_agent").setString(EngineerDataTemplate::findOrBlank(static_cast<int>(grade)).name);
    onGuidedClick(card.child("btn_dispatch"), [grade] { AgentDraw::dispatch(grade, false); });
}

void ShopViewLogic::showAgent(EngineerGrade grade) {
    Node& card = agentCard(grade);
    const AgentDraw::Offer offer = AgentDraw::offerOf(grade, false);
    showAgentPrice(card.child("price"), offer);
    // Marks a dispatch that is free or paid with tokens the player has. One that costs diamonds
    // gets no dot, even if it is affordable.
    card.child("red_dot").setVisible(offer.payment != DrawPayment::Diamonds && offer.isCovered());

    // A grade without a free dispatch to wait for has no value here and is treated as a wait of 0,
    // which hides the panel.
    const std::int64_t wait = AgentDraw::secondsToFree(grade).value_or(0);
    card.child("panel_wait").setVisible(wait > 0);
    Label& countdown = card.child<Label>("txt_wait");
    if (wait == 0) return CCX::removeAsCountdownText(countdown);
    // A wait of 3661 seconds starts at 01:01:01. When it runs out, the refresh reads the offer
    // again, so the price and the dot follow.
    CCX::transformAsCountdownText(
        countdown, static_cast<double>(wait), "HH:mm:ss", [this] { refreshView(); }, false);
}

// ShopType::None shows the agents, and any other shop shows the wares. The captains have their own
// method because they share None with the agents.
bool ShopViewLogic::showPage(ShopType shop) {
    shop_ = shop;
    node("panel_agents").setVisible(shop == ShopType::None);
    node("panel_wares").setVisible(shop != ShopType::None);
    node("panel_captains").setVisible(false);
    // Removes the previous shop's wares; the refresh then fills the list for a real shop and
    // leaves it empty for the agents.
    wares_->reloadData({});
    refreshView();
    return true;
}

bool ShopViewLogic::showCaptains() {
    // With None, onRefresh() skips the ware list, which is hidden on this tab.
    shop_ = ShopType::None;
    node("panel_agents").setVisible(false);
    node("panel_wares").setVisible(false);
    node("panel_captains").setVisible(true);
    refreshView();
    return true;
}

void ShopViewLogic::bindRecruits() {
    for (int kind = 1; kind <= kRecruitKinds; ++kind) {
        Node& card = node(fmt::format("recruit_{}", kind));
        card.child<Label>("txt_recruit").setString(PropertyKey::getRecruitKindName(kind));
    }
    // The route's number is not the card's number: card 3 opens recruit page 2. Cards 2 and 4 open
    // no route here and call RecruitOffers directly.
    onClick(node("recruit_1").child("btn_recruit"), [] { open(route::CaptainRecruit{1}); });
    onClick(node("recruit_2").child("btn_recruit"), [] { RecruitOffers::recruitMiddle(); });
    onClick(node("recruit_3").child("btn_recruit"), [] { open(route::CaptainRecruit{2}); });
    onClick(node("recruit_4").child("btn_recruit"), [] { RecruitOffers::recruitAce(); });
}

void ShopViewLogic::showRecruits() {
    using namespace RecruitOffers;
    // Writes the picture and amount of one card; the kind is the number in the node's name, from 1
    // to 4.
    const auto price = [this](int kind, const std::string& icon, const std::string& amount) {
        Node& row = node(fmt::format("recruit_{}", kind)).child("price");
        row.child<Sprite>("img_price").setPicture(icon);
        row.child<Label>("txt_price").setString(amount);
    };
    const CaptainRecruitDataTemplate& junior = CaptainRecruitDataTemplate::findOrBlank(kJunior);
    const CaptainRecruitDataTemplate& ace = CaptainRecruitDataTemplate::findOrBlank(kAce);
    // The junior and ace cards show how many orders the player holds, while the two between them
    // show a diamond price or that they are free.
    price(1, IconInfo::getItem(junior.itemId), getLang("拥有%d", ordersHeld(kJunior)));
    price(2, "icon/diamond", isFree(kMiddle) ? getLang("免费") : std::to_string(onceDiamonds(kMiddle)));
    price(3, "icon/diamond", isFree(kSenior) ? getLang("免费") : std::to_string(onceDiamonds(kSenior)));
    price(4, IconInfo::getItem(ace.itemId), getLang("拥有%d", ordersHeld(kAce)));
    // Must be set wherever these prices are drawn, because the check made every second in onOpen()
    // compares against it.
    freeShown_ = {.middle = isFree(kMiddle), .senior = isFree(kSenior)};
    node("recruit_1").child("red_dot").setVisible(ordersHeld(kJunior) > 0);
    node("recruit_2").child("red_dot").setVisible(isFree(kMiddle));
    node("recruit_3").child("red_dot").setVisible(isFree(kSenior));
    node("recruit_4").child("red_dot").setVisible(ordersHeld(kAce) > 0);
}

void ShopViewLogic::onRefresh() {
    showRecruits();
    for (const EngineerGrade grade : kGrades) showAgent(grade);
    showAgentPrice(node("price_ten"), AgentDraw::offerOf(EngineerGrade::Senior, true));
    // An empty optional is not equal to 0, so a grade without a free dispatch does not count as
    // free here, unlike in showAgent(), where it falls back to 0.
    const bool anyFree =
        std::ranges::any_of(kGrades, [](EngineerGrade grade) { return AgentDraw::secondsToFree(grade) == 0; });
    BaseInfoHelper::showTabTip(*this, kAgentsTab, anyFree || Shop::get().holdsAgentOrder());
    // The second argument is false for the first fill after a change of tab, as showPage() has
    // just emptied the list, and true while wares are on show.
    if (shop_ != ShopType::None) wares_->reloadData(waresOf(shop_), !wares_->getItems().empty());
}

void ShopViewLogic::reveal(const pb::DseEngineer& draw) {
    // A reply without ships has nothing to reveal, so neither the screen nor the tips appear.
    if (draw.tanklist().empty()) return;
    // A result screen that is still open takes the new draw in place. One that is already leaving
    // cannot be reused, so another is opened.
    if (result_ && result_->isOpen() && !result_->isExiting()) {
        result_->show(draw);
    } else {
        result_ = &openScreen<FlashCardViewLogic>(draw);
    }
    // A single draw passes no count, while a draw of ten passes the batch size.
    const auto count = draw.tencount() ? std::optional(AgentDraw::kBatch) : std::nullopt;
    LimitActivityManager::get().ShowFlashCardTips(draw.id(), count);
}

std::vector<GuidedViewLogic::Target> ShopViewLogic::guideTargets() {
    return {{{GuideType::ShopView_Spy2Btn}, &agentCard(EngineerGrade::Middle).child("btn_dispatch")}};
}

}  // namespace zorvy
