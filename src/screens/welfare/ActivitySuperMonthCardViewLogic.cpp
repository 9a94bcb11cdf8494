#include "screens/welfare/ActivitySuperMonthCardViewLogic.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/SDKManager.h"
#include "core/events/ActivityEvents.h"
#include "model/player/PlayerData.h"
#include "net/NetMessageSystem.h"
#include "protocol/recharge.pb.h"
#include "tables/ProductTables.h"

namespace zorvy {
namespace {

constexpr int kNormalCard = 7;
constexpr int kSuperCard = 8;
constexpr Color kActiveColor{0, 220, 86};

std::int64_t daysLeft(int product) {
    const PlayerData& player = PlayerData::get();
    if (product == kNormalCard) return player.monthCardLeftTime;
    return player.superCardTimeList.empty() ? 0 : player.superCardTimeList.front();
}

void buy(int product) {
    const CashDataTemplate& card = CashDataTemplate::findOrBlank(product);
    if (card.dayCount > 0 && daysLeft(product) >= card.dayLimit - 1) {
        return showTips(getLang("可领取天数少于179天时可再次购买"));
    }
    SDKManager::get().buy(product);
}

std::string panelName(int product) {
    return product == kNormalCard ? "ProjectNode_1" : "ProjectNode_2";
}

void showCard(Node& panel, const CashDataTemplate& card) {
    const bool active = daysLeft(card.id) > 0;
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
    sendRequest(pb::DceRechargeCardList{});
    for (const int product : {kNormalCard, kSuperCard}) {
        for (const char* control : {"Panel_1", "btn_buy"}) {
            onClick(node(panelName(product)).child(control), [product] { buy(product); });
        }
    }
    Update();
}

void ActivitySuperMonthCardViewLogic::Update() {
    for (const int product : {kNormalCard, kSuperCard}) {
        showCard(node(panelName(product)), CashDataTemplate::findOrBlank(product));
    }
}

}  // namespace zorvy
