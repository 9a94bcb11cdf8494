/*
 * Runs a draw screen with free draws and paid draws of one, ten or fifty, and shows what each draw
 * brought. Opening keeps the layout's own texts as formats, fills the labels with placeholders and
 * asks the server for the state, whose reply brings the score and the free draws. The buttons go
 * through drawFree or drawPaid, which check the player's means before reqWolvesDen sends the
 * request. The draw reply opens a reward view whose repeat button leads back through those same
 * two methods. modeAsked_ ties a request to a reply that carries no mode.
 */
#include "screens/limitActivity/LA_WolfCaveViewLogic.h"

#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/Wallet.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ViewEvents.h"
#include "model/activity/ActivityTimers.h"
#include "model/activity/Replies.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/PartsAttribute.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/Rewards.h"
#include "routes/BagRoutes.h"
#include "routes/RewardRoutes.h"
#include "screens/limitActivity/DrawRecord.h"
#include "tables/RankTypes.h"
#include "tables/ShipTables.h"

namespace zorvy {
namespace {

// These numbers travel as the request's mode and are compared with the reply's, so they must match
// what the server uses.
enum Mode { kFree = 1, kOne = 2, kTen = 3, kFifty = 4 };

struct Draw {
    int cost;
    int count;
};

// Every mode but kTen and kFifty is priced as one draw; kTen, for example, gives kTenCost and a
// count of 10.
Draw paidDraw(int mode) {
    switch (mode) {
        case kTen: return {DailyFreeDrawViewLogic::kTenCost, 10};
        case kFifty: return {DailyFreeDrawViewLogic::kFiftyCost, 50};
        default: return {DailyFreeDrawViewLogic::kOneCost, 1};
    }
}

}  // namespace

LA_WolfCaveViewLogic::LA_WolfCaveViewLogic()
    : DailyFreeDrawViewLogic("limitActivity/LimitActivity_killwolfView", ActivityType::TYPE_WOLF_CAVE,
                             RANKLIST_TYPE::WOLVESDEN) {}

const pb::FuncSwitchData* LA_WolfCaveViewLogic::getActivityData() {
    return drawRecord(ActivityType::TYPE_WOLF_CAVE);
}

std::vector<std::string> LA_WolfCaveViewLogic::getCurActivityParam() {
    return drawParameters(getActivityData());
}

void LA_WolfCaveViewLogic::initNetListener() {
    DailyFreeDrawViewLogic::initNetListener();
    registerNetListener<pb::DseWolvesDenData>([this](const pb::DseWolvesDenData& state) { onState(state); });
    registerNetListener<pb::DseWolvesDen>([this](const pb::DseWolvesDen& reply) { onDraw(reply); });
}

void LA_WolfCaveViewLogic::initEventListener() {
    registerEventListener<event::UserDataUpdate>([this] { showHoldings(); });
}

void LA_WolfCaveViewLogic::onOpen() {
    showActivityTitle(*this, ActivityType::TYPE_WOLF_CAVE);
    // Set before the ship lookup and showHoldings, which both read it. An id of 0 counts as no
    // ship: the piece count shows 0 and the ship button does nothing.
    tankId_ = numericField(getCurActivityParam(), 1);
    // Both formats are read before their labels are overwritten below, because onState fills them
    // again with each new state.
    description_ = text("Text_des").getString();
    scoreFormat_ = text("Text_num").getString();

    const TankDataTemplate* ship = TankDataTemplate::find(tankId_);
    image("pic_tank").setVisible(ship != nullptr);
    if (ship) image("pic_tank").setPicture(IconInfo::getTankImage(tankId_));
    text("Text_tankname").setString(ship ? ship->name : "");
    text("Text_des").setString(BroadcastManager::concatStr(description_, {""}));
    text("Text_num").setString(BroadcastManager::concatStr(scoreFormat_, {"0"}));
    text("Text_cost_1").setString(std::to_string(kOneCost));
    text("Text_cost_2").setString(std::to_string(kTenCost));
    text("Text_cost_3").setString(std::to_string(kFiftyCost));
    text("Text_time").setString(periodText(getActivityData()));
    showHoldings();
    ActivityTimers::get().showFiveMinCD(text("Text_time"), ActivityType::TYPE_WOLF_CAVE);
    openDraws(getLang("wolf_rank_tip"), getLang("免费次数：%s"));

    onClick("Button_1_free", [this] { drawFree(); });
    onClick("Button_1", [this] { drawPaid(kOne); });
    onClick("Button_2", [this] { drawPaid(kTen); });
    onClick("Button_3", [this] { drawPaid(kFifty); });
    onClick("Button_reward", [this] { postEvent(event::Show_LimitActivity_RewardView{.type = 4, .param = tankId_}); });
    onClick("btn_chakanzhanjianshuxing_new", [this] {
        if (tankId_ != 0) postEvent(event::MenuOpt_OpenView{.name = MenuView::tank_showOne, .id = tankId_});
    });
    onClick("btn_fanhuijidi_new", [] { postEvent(event::MenuOpt_ClearVO{}); });
    closeOnClick("Button_close");
    // Asked for last, when the formats that onState needs have been read.
    askForState<pb::DceWolvesDenData>();
}

void LA_WolfCaveViewLogic::showHoldings() {
    text("Text_gem_num").setString(std::to_string(PlayerData::get().cash));
    const int pieces = tankId_ != 0 ? TankInfo::get().getTankPieceCountByTankID(tankId_) : 0;
    text("Text_gem_num_suipian").setString(std::to_string(pieces));
}

void LA_WolfCaveViewLogic::drawFree() {
    // Full parts storage leads to another screen instead of a draw. With room but no free draw
    // left, the press does nothing.
    if (PartsAttribute::isPartsMax()) return open(route::PartsViewBreakEquipCommon{});
    if (_freetimes > 0) reqWolvesDen(kFree);
}

void LA_WolfCaveViewLogic::drawPaid(int mode) {
    const Draw draw = paidDraw(mode);
    // Cash equal to the cost is enough. Cash is checked before storage, so a player short of both
    // sees the pay dialog.
    if (PlayerData::get().cash < draw.cost) return showPayDlg();
    if (PartsAttribute::isPartsMax()) return open(route::PartsViewBreakEquipCommon{});
    reportSpend("猎狼行动(钻石)", draw.cost, draw.count);
    reqWolvesDen(mode);
}

void LA_WolfCaveViewLogic::reqWolvesDen(int mode) {
    sendDraw([this, mode] {
        // Set inside the callback, so the remembered mode changes only when sendDraw goes on to
        // run it.
        modeAsked_ = mode;
        pb::DceWolvesDen request;
        request.set_mode(mode);
        sendRequest(request);
    });
}

void LA_WolfCaveViewLogic::onState(const pb::DseWolvesDenData& state) {
    const TankDataTemplate* ship = TankDataTemplate::find(tankId_);
    // A ship the tables do not know leaves just the word for parts, with no name before it.
    text("Text_des").setString(BroadcastManager::concatStr(description_, {(ship ? ship->name : "") + getLang("零件")}));
    text("Text_num").setString(BroadcastManager::concatStr(scoreFormat_, {std::to_string(state.num())}));
    setScore(state.num());
    setFreeTimes(state.dailynum());
}

void LA_WolfCaveViewLogic::onDraw(const pb::DseWolvesDen& reply) {
    if (refused(reply.res(), {"活动未开启", "", "免费次数或钻石不足", "配件数量达到上限"})) return;
    if (!reply.has_drop()) return;
    std::vector<Reward> rewards = toRewards(reply.drop());
    // The single-draw case below takes rewards.front(), so an empty list must stop here.
    if (rewards.empty()) return;
    // Repeating goes through drawFree or drawPaid, so cash and storage are checked again at the
    // moment of the press.
    const auto again = [this](int mode) {
        return guard([this, mode] { mode == kFree ? drawFree() : drawPaid(mode); });
    };
    // The reply's own mode wins over the last one sent. Without it, a modeAsked_ of 3 picks the
    // ten-draw view; free and single paid draws both fall to the default.
    switch (reply.has_mode() ? reply.mode() : modeAsked_) {
        case kFifty:
            open(route::RewardMore{.list = std::move(rewards),
                                   .mode = route::RewardMore::Mode::FiftyDraws,
                                   .again = {.cbL = again(kFifty), .cost = kFiftyCost}});
            break;
        case kTen:
            open(route::RewardMore{.list = std::move(rewards), .again = {.cbL = again(kTen), .cost = kTenCost}});
            break;
        default:
            // The button reads _freetimes when it is pressed, while the count handed to the view
            // is the one at this moment.
            open(route::RewardOne{.data = rewards.front(),
                                  .again = {.cbL = guard([this] { _freetimes > 0 ? drawFree() : drawPaid(kOne); }),
                                            .freeTimes = _freetimes,
                                            .cost = kOneCost}});
    }
}

}  // namespace zorvy
