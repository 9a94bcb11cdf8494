// The player's day change, month cards, recharges and name.
#include "base/Log.h"
#include "core/Analytics.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "core/events/ActivityEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/player/PlayerData.h"
#include "model/player/RandomShopData.h"
#include "model/player/TaskData.h"
#include "net/HeartBeatManager.h"
#include "protocol/captain.pb.h"
#include "protocol/func_switch.pb.h"
#include "protocol/player.pb.h"
#include "protocol/recharge.pb.h"
#include "protocol/session.pb.h"
#include "protocol/shop.pb.h"

namespace zorvy {
namespace {

// Goes into the analytics record only; no handler here takes it off the player's diamonds.
constexpr int kRenameCost = 100;

// The positive `res` codes of DseRename that have an answer of their own.
enum class RenameError { EmptyName = 1, NameTaken = 2, NotEnoughDiamonds = 3 };

// The switch has no default, so a code without an enumerator, such as 7, drops out of it and is
// shown as the bare number "7". The cast is well defined for any int, because an enum class is
// stored as int.
void showRenameError(int code) {
    switch (static_cast<RenameError>(code)) {
        case RenameError::EmptyName: return showTips(getLang("输入名字为空"));
        case RenameError::NameTaken: return showTips(getLang("名字已存在"));
        case RenameError::NotEnoughDiamonds: return showPayDlg();
    }
    showTips(std::to_string(code));
}

/// The red dots of a new day: every activity with free daily turns has them back, and no mission is done yet.
pb::DseActiveTips newDayTips() {
    pb::DseActiveTips tips;
    tips.set_guard(true);
    tips.set_turnover(true);
    tips.set_sevenday(true);
    tips.set_wolvesden(true);
    tips.set_acecaptain(true);
    tips.set_slotmachine(true);
    tips.set_wishing(true);
    tips.set_limitshop(true);
    tips.set_discountshop(true);
    tips.set_tankparade(true);
    tips.set_tankfire(true);
    tips.set_dailymission(false);
    return tips;
}

}  // namespace

// Another_Day goes out for every reply, but the reset and Another_Day_Real only when `res` is set.
// Listeners of Another_Day_Real therefore run after the local daily state has been cleared and the
// new server time, if one came, has been handed over.
void PlayerData::onDseNewDay(const pb::DseNewDay& reply) {
    if (reply.res()) {
        postEvent(event::Another_Day_ClearActivityClick{});
        resetDailyState();
        if (reply.has_time()) HeartBeatManager::get().SetNewServerTime(reply.time());
        postEvent(event::Another_Day_Real{});
    }
    postEvent(event::Another_Day{});
}

void PlayerData::resetDailyState() {
    // With the flag down, CanMilitaryShowRedNotice() is true again for any rank whose row pays
    // diamonds.
    military_hasreward = false;
    // The tips are built locally but go through the message system, so they take the same path as
    // a DseActiveTips from the server.
    NetMessageSystem::get().simulateDispatchMessage(newDayTips());
    TaskData::get().reqDailyMissionData(true);
    sendRequest(pb::DceShopData{}, {.force = true});
    sendRequest(pb::DceRecruitCaptainData{});
    RandomShopData::get().sendRequestList();
}

void PlayerData::onDseMonthCardData(const pb::DseMonthCardData& card) {
    monthCardID = card.id();
    // Products::cardDaysLeft() reads this as the days left on the normal card.
    monthCardLeftTime = card.lefttime();
    monthCardFlag = card.received();
    postEvent(event::Recharge_Update{});
}

void PlayerData::onDseRechargeCardList(const pb::DseRechargeCardList& cards) {
    // Both lists must have entries, or neither is replaced, so the two always come from the same
    // message. The first time entry is the one that Products::cardDaysLeft() reads for the super
    // card.
    if (!cards.rechargecardtimelist().empty() && !cards.isaddawardlist().empty()) {
        superCardTimeList.assign(cards.rechargecardtimelist().begin(), cards.rechargecardtimelist().end());
        superCardAwardList.assign(cards.isaddawardlist().begin(), cards.isaddawardlist().end());
    }
    postEvent(event::Recharge_Update{});
}

void PlayerData::onDseFirstChargeList(const pb::DseFirstChargeList& products) {
    logDebug("DseFirstChargeList {}", products.ShortDebugString());
    // The whole set is replaced: a product that the message no longer lists drops out, and an
    // empty message empties it, unlike the card lists above.
    rechargeList = std::set<int>(products.firstchargelist().begin(), products.firstchargelist().end());
    postEvent(event::Recharge_Update{});
}

void PlayerData::onDseRename(const pb::DseRename& reply) {
    if (reply.res() > 0) return showRenameError(reply.res());

    // A success without a new name keeps the old one, yet it is still announced and counted below.
    if (reply.has_newname()) name = reply.newname();
    postEvent(event::EventRename{});
    showTips(getLang("改名成功"));
    Analytics::get().setEconomyData("修改玩家名称(钻石)", kRenameCost, 1);
}

}  // namespace zorvy
