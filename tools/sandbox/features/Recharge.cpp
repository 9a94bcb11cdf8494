/*
 * Credits products of the cash table without any payment and delivers the daily rewards of two
 * cards. A purchase pays its diamonds and VIP points, adds card days where the product has them,
 * and is then emitted to the hooks that other features connected. Both cards keep their days and
 * today's delivery mark in saved messages, which a new day clears before delivering again. Entry 0
 * of the super card's lists must exist before a purchase or a new day touches it.
 */
#include "tools/sandbox/features/Recharge.h"

#include "protocol/recharge.pb.h"
#include "tables/ProductTables.h"
#include "tables/RewardTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Awards.h"

namespace zorvy::sandbox {
namespace {

constexpr int kNormalCard = 7;
constexpr int kSuperCard = 8;

struct Purchases : Service<Purchases> {
    Signal<const CashDataTemplate&> made;
};

pb::DseMonthCardData& normalCard() {
    return saved<pb::DseMonthCardData>();
}

/// The super card is the one entry of its lists.
pb::DseRechargeCardList& superCard() {
    return saved<pb::DseRechargeCardList>();
}

void postCardReward(int productId) {
    const CashDataTemplate& card = CashDataTemplate::findOrBlank(productId);
    postAward(card.name, "今日的月卡补给已经送达。", giftRewards(card.dayGet));
}

/// Each card that has days left sends its daily reward to the award centre, which uses one up.
void deliverCards() {
    // With 18 days left and nothing received today, one delivery leaves 17 and sets the mark, so a
    // second call today does nothing.
    if (normalCard().lefttime() > 0 && !normalCard().received()) {
        normalCard().set_lefttime(normalCard().lefttime() - 1);
        normalCard().set_received(true);
        postCardReward(kNormalCard);
    }
    if (const int days = superCard().rechargecardtimelist(0); days > 0 && !superCard().isaddawardlist(0)) {
        superCard().set_rechargecardtimelist(0, days - 1);
        superCard().set_isaddawardlist(0, true);
        postCardReward(kSuperCard);
    }
}

void extendCard(const CashDataTemplate& product) {
    if (product.id == kNormalCard) normalCard().set_lefttime(normalCard().lefttime() + product.dayCount);
    if (product.id == kSuperCard) {
        superCard().set_rechargecardtimelist(0, superCard().rechargecardtimelist(0) + product.dayCount);
    }
    // A card bought with no delivery yet today pays at once; otherwise the new days wait for
    // renewCards().
    deliverCards();
}

void renewCards() {
    normalCard().set_received(false);
    superCard().set_isaddawardlist(0, false);
    deliverCards();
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
    if (product->dayCount > 0) extendCard(*product);
    // Emitted last, so hooks find the first-purchase list, the diamonds and the card days already
    // updated.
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
        normalCard().set_id(kNormalCard);
        superCard().add_rechargecardtimelist(0);
        superCard().add_isaddawardlist(false);
    });
    onVeteran([] {
        for (const int productId : {1, 2, kNormalCard}) saved<pb::DseFirstChargeList>().add_firstchargelist(productId);
        normalCard().set_lefttime(18);
        // Marked as received, the 18 days stay whole until the next new day.
        normalCard().set_received(true);
    });
    onNewDay(renewCards);
}

}  // namespace zorvy::sandbox
