#include "tools/sandbox/features/Recharge.h"

#include "protocol/recharge.pb.h"
#include "tables/ProductTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"

namespace zorvy::sandbox {
namespace {

/// The products from here on are the premium month cards, in the order of DseRechargeCardList.
constexpr int kFirstCard = 7;
constexpr int kCardCount = 2;

struct Purchases : Service<Purchases> {
    Signal<const CashDataTemplate&> made;
};

pb::DseRechargeCardList& cards() {
    return saved<pb::DseRechargeCardList>();
}

/// A card's day is used up by taking its reward.
void renewCards() {
    for (bool& taken : *cards().mutable_isaddawardlist()) taken = false;
    saved<pb::DseMonthCardData>().set_received(false);
}

}  // namespace

bool recharge(int productId) {
    const CashDataTemplate* product = CashDataTemplate::find(productId);
    if (!product) return false;
    auto& bought = *saved<pb::DseFirstChargeList>().mutable_firstchargelist();
    if (std::ranges::count(bought, productId) == 0) {
        bought.Add(productId);
        give(diamonds(product->firstGet));
    }
    giveAll({diamonds(product->cash), {RewardKind::VipPoint, 0, product->cash}});
    if (const int card = productId - kFirstCard; card >= 0 && card < cards().rechargecardtimelist_size()) {
        cards().set_rechargecardtimelist(card, cards().rechargecardtimelist(card) + product->dayCount);
    }
    Purchases::get().made.emit(*product);
    return true;
}

void onRecharge(std::function<void(const CashDataTemplate&)> hook) {
    Purchases::get().made.connect(std::move(hook)).detach();
}

void installRecharge() {
    publish<pb::DseFirstChargeList>();
    publish<pb::DseMonthCardData>();
    publish<pb::DseRechargeCardList>();

    onNewPlayer([] {
        cards().mutable_rechargecardtimelist()->Resize(kCardCount, 0);
        cards().mutable_isaddawardlist()->Resize(kCardCount, false);
    });
    onVeteran([] {
        for (const int productId : {1, 2, kFirstCard}) saved<pb::DseFirstChargeList>().add_firstchargelist(productId);
        cards().set_rechargecardtimelist(0, 18);
    });
    onNewDay(renewCards);
}

}  // namespace zorvy::sandbox
