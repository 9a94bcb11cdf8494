/*
 * Shows the two month cards with their price, content and activation state, and starts a purchase
 * when one is tapped. onOpen requests the card list, wires the controls and draws what is known at
 * once. Later events run Update, which redraws both cards.
 */
#include "screens/welfare/ActivitySuperMonthCardViewLogic.h"

#include "core/Lang.h"
#include "core/events/ActivityEvents.h"
#include "model/player/PlayerData.h"
#include "model/player/Products.h"
#include "net/NetMessageSystem.h"
#include "protocol/recharge.pb.h"
#include "tables/ProductTables.h"

namespace zorvy {
namespace {

constexpr Color kActiveColor{0, 220, 86};

// Any product other than the normal card maps to the second panel.
std::string panelName(int product) {
    return product == Products::kNormalCard ? "ProjectNode_1" : "ProjectNode_2";
}

void showCard(Node& panel, const CashDataTemplate& card) {
    // A card is active while at least one day is left, so 0 days shows it as not activated.
    const bool active = Products::cardDaysLeft(card.id) > 0;
    panel.child<Sprite>("img_card").setPicture(card.icon);
    panel.child<Label>("txt_time").setString(getLang("持续%d天", card.dayCount));
    panel.child<Label>("txt_des").setString(card.carddes);
    panel.child<Label>("Text_give_gem").setString(getLang("购买立得%d钻石", card.cash));
    panel.child("btn_buy").child<Label>("txt").setString(getLang("%d元购买", card.sale));
    Label& state = panel.child<Label>("txt_jihuo_new");
    state.setString(getLang(active ? "（已激活）" : "（未激活）"));
    state.setColor(active ? kActiveColor : palette::muted);
}

}  // namespace

ActivitySuperMonthCardViewLogic::ActivitySuperMonthCardViewLogic() : ActivityTab("activity/MonthCardView") {}

void ActivitySuperMonthCardViewLogic::initEventListener() {
    ActivityTab::initEventListener();
    updateOn<event::Activity_Update, event::Activity_UpdateDetailData, event::Recharge_Update>();
}

void ActivitySuperMonthCardViewLogic::onOpen() {
    // The drawing at the end of onOpen does not wait for a reply; the events registered in
    // initEventListener bring later changes to the screen.
    sendRequest(pb::DceRechargeCardList{});
    for (const int product : {Products::kNormalCard, Products::kSuperCard}) {
        for (const char* control : {"Panel_1", "btn_buy"}) {
            // The panel and its button both buy the same card. The product is captured by value,
            // because the handler outlives the loop variable.
            onClick(node(panelName(product)).child(control), [product] { Products::buy(product); });
        }
    }
    Update();
}

void ActivitySuperMonthCardViewLogic::Update() {
    for (const int product : {Products::kNormalCard, Products::kSuperCard}) {
        showCard(node(panelName(product)), CashDataTemplate::findOrBlank(product));
    }
}

}  // namespace zorvy
