/*
 * Works out prices, gold and order counts for commander recruits from the template rows and the
 * shop's state, and sends the recruit request. Nothing is stored or deducted here apart from the
 * recruit kind, which send records in CaptainData. The two recruit functions check payment first
 * and then go through send.
 */
#include "model/gear/RecruitOffers.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "model/gear/CaptainRules.h"
#include "model/player/PlayerData.h"
#include "model/player/Shop.h"
#include "net/NetMessageSystem.h"
#include "protocol/captain.pb.h"

namespace zorvy::RecruitOffers {
namespace {

const CaptainRecruitDataTemplate& rowOf(RecruitId id) {
    return CaptainRecruitDataTemplate::findOrBlank(id);
}

/// The saving of one discounted recruit, or 0 when none is due.
int saving(RecruitId id) {
    const Shop& shop = Shop::get();
    const Shop::RecruitDiscounts discounts = shop.getCaptainRecuritCanSale();
    // Junior and ace recruits are never flagged, so their saving is 0.
    const bool flagged = id == kMiddle ? discounts.middle : id == kSenior && discounts.senior;
    const int factor = Shop::getCaptainRecuritSale();
    if (!flagged || factor <= 0 || PlayerData::get().viplevel < CaptainData::CAPTAIN_RECURIT_VIPLEVEL) return 0;
    // The factor counts in ten-thousandths of the price: a credit of 300 at 8000 costs 240, which
    // saves 60.
    return rowOf(id).credit - rowOf(id).credit * factor / 10000;
}

}  // namespace

bool isFree(RecruitId id) {
    return Shop::get().getLastRecuritFreeTime(id) <= 0;
}

int onceDiamonds(RecruitId id) {
    return rowOf(id).credit - saving(id);
}

int tenDiamonds() {
    // With a discount due, the ten cost what they do less the discounted price of one.
    const int cut = saving(kSenior);
    return cut > 0 ? rowOf(kSenior).creditmore - (rowOf(kSenior).credit - cut) : rowOf(kSenior).creditmore;
}

int ordersHeld(RecruitId id) {
    return CaptainRules::getRecuritItemNumber(id);
}

int goldOf(CaptainData::RecruitType kind) {
    using Kind = CaptainData::RecruitType;
    switch (kind) {
        case Kind::JuniorOnce: return rowOf(kJunior).gamblegold;
        // The rows hold the gold of one recruit, so 500 in the row makes 5000 for a batch. A value
        // outside the listed kinds gives 0.
        case Kind::JuniorTen: return kBatch * rowOf(kJunior).gamblegold;
        case Kind::Middle: return rowOf(kMiddle).gamblegold;
        case Kind::SeniorOnce: return rowOf(kSenior).gamblegold;
        case Kind::SeniorTen: return kBatch * rowOf(kSenior).gamblegold;
        case Kind::Ace: return rowOf(kAce).gamblegold;
    }
    return 0;
}

void send(CaptainData::RecruitType kind, RecruitId id, Mode mode, bool ten) {
    // Recorded before sending, so that the kind is in place when the reply arrives. Nothing checks
    // that kind, id and `ten` match; callers must keep them in step.
    CaptainData::get().setRecruitType(kind);
    pb::DceRecruitCaptain request;
    request.set_id(id);
    request.set_mode(mode);
    request.set_bten(ten);
    sendRequest(request);
}

bool recruitMiddle() {
    using Kind = CaptainData::RecruitType;
    // The free recruit goes first, so no diamonds are needed while it is due.
    if (isFree(kMiddle)) {
        send(Kind::Middle, kMiddle, kFree, false);
        return true;
    }
    // Holding exactly the price is enough: at 240, a player with 240 sends and one with 239 gets
    // the pay dialog.
    if (PlayerData::get().cash < onceDiamonds(kMiddle)) {
        showPayDlg();
        return false;
    }
    send(Kind::Middle, kMiddle, kDiamonds, false);
    return true;
}

bool recruitAce() {
    if (ordersHeld(kAce) <= 0) {
        showTips(getLang("王牌招募令不足"), kTipsRed);
        return false;
    }
    send(CaptainData::RecruitType::Ace, kAce, kOrder, false);
    return true;
}

}  // namespace zorvy::RecruitOffers
