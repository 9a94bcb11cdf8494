/*
 * Runs the draws for one captain's pieces: a free single draw, or a paid one in three sizes.
 * Opening reads the captain's id from the activity's parameters, fills the labels with
 * placeholders and asks for the state, which onState writes in. Draws pass through drawFree or
 * drawPaid, which check the conditions, to reqCaptainDen, which sends them by way of the base
 * class. onDraw then opens a reward popup whose again button leads back to the same checks.
 */
#include "screens/limitActivity/LA_TrumpCaptainViewLogic.h"

#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/Wallet.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/activity/ActivityTimers.h"
#include "model/activity/Replies.h"
#include "model/gear/CaptainData.h"
#include "model/gear/MedalData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/Rewards.h"
#include "routes/RewardRoutes.h"
#include "screens/limitActivity/DrawRecord.h"
#include "tables/CaptainTables.h"
#include "tables/RankTypes.h"

namespace zorvy {
namespace {

// These values go out in the request, and the reply's type is compared with DrawType too, so they
// must keep matching the protocol.
enum Mode { kFree = 1, kPaid = 2 };
enum DrawType { kOne = 0, kTen = 1, kFifty = 2 };

// An unknown type is priced as a single draw, just as onDraw shows it as one.
int costOf(int type) {
    switch (type) {
        case kTen: return DailyFreeDrawViewLogic::kTenCost;
        case kFifty: return DailyFreeDrawViewLogic::kFiftyCost;
        default: return DailyFreeDrawViewLogic::kOneCost;
    }
}

// Tells the player as well as testing, so a caller only has to return when this is true.
bool medalsFull() {
    if (!MedalData::get().isMedalFull()) return false;
    showTips(getLang("勋章数量已达上限"));
    return true;
}

}  // namespace

LA_TrumpCaptainViewLogic::LA_TrumpCaptainViewLogic()
    : DailyFreeDrawViewLogic("limitActivity/LimitActivity_TrumpshipmasterView", ActivityType::TYPE_TRUMPCAPTAIN,
                             RANKLIST_TYPE::TRUMPCAPTAIN) {}

const pb::FuncSwitchData* LA_TrumpCaptainViewLogic::getActivityData() {
    const pb::FuncSwitchData* open = drawRecord(ActivityType::TYPE_TRUMPCAPTAIN);
    return open ? open : switchRecordById(kStandInRecord);
}

std::vector<std::string> LA_TrumpCaptainViewLogic::getCurActivityParam() {
    return drawParameters(getActivityData());
}

void LA_TrumpCaptainViewLogic::initNetListener() {
    // The override replaces the base class's method, so its listeners are registered only through
    // this call.
    DailyFreeDrawViewLogic::initNetListener();
    registerNetListener<pb::DseAceCaptainData>([this](const pb::DseAceCaptainData& state) { onState(state); });
    registerNetListener<pb::DseAceCaptain>([this](const pb::DseAceCaptain& reply) { onDraw(reply); });
}

void LA_TrumpCaptainViewLogic::initEventListener() {
    registerEventListener<event::UserDataUpdate>([this] { showHoldings(); });
}

std::string LA_TrumpCaptainViewLogic::captainName() const {
    const CaptainDataTemplate* captain = CaptainDataTemplate::find(captainId_);
    return captain ? captain->name : "";
}

void LA_TrumpCaptainViewLogic::onOpen() {
    showActivityTitle(*this, ActivityType::TYPE_TRUMPCAPTAIN);
    // Has to precede the name, the pictures and showHoldings, which all depend on this id.
    captainId_ = numericField(getCurActivityParam(), 1);
    // The label texts serve as formats and are read before being overwritten below. The two kept
    // as members are filled again by onState.
    description_ = text("Text_des").getString();
    scoreFormat_ = text("Text_num").getString();
    const std::string freeFormat = text("Text_free").getString();

    // An id missing from the captain table hides both pictures instead of looking them up.
    const bool known = CaptainDataTemplate::find(captainId_) != nullptr;
    image("pic_tank").setVisible(known);
    image("Text_71").setVisible(known);
    if (known) {
        image("pic_tank").setPicture(IconInfo::getCaptainImage(captainId_));
        image("Text_71").setPicture(IconInfo::getLimitCaptainTitleName(captainId_));
    }
    text("Text_tankname").setString(captainName());
    text("Text_des").setString(BroadcastManager::concatStr(description_, {""}));
    text("Text_num").setString(BroadcastManager::concatStr(scoreFormat_, {"0"}));
    text("Text_cost_1").setString(std::to_string(kOneCost));
    text("Text_cost_2").setString(std::to_string(kTenCost));
    text("Text_cost_3").setString(std::to_string(kFiftyCost));
    showHoldings();
    const Color timeColour = text("Text_time").getColor();
    ActivityTimers::get().showCountdownCD(text("Text_time_Copy"), ActivityType::TYPE_TRUMPCAPTAIN, timeColour,
                                          timeColour);
    openDraws(getLang("%s次"), freeFormat);

    onClick("Button_1_free", [this] { drawFree(); });
    onClick("Button_1", [this] { drawPaid(kOne); });
    onClick("Button_2", [this] { drawPaid(kTen); });
    onClick("Button_3", [this] { drawPaid(kFifty); });
    onClick("Button_reward",
            [this] { postEvent(event::Show_LimitActivity_RewardView{.type = 9, .param = captainId_}); });
    onClick("Panel_detail", [this] {
        if (captainId_ == 0) return;
        postEvent(event::MenuOpt_OpenView{
            .name = MenuView::captain_showOne, .id = captainId_, .openType = 3, .showBottomType = 4});
    });
    closeOnClick("Button_close");
    // Asked last, when the formats that onState needs have been stored.
    askForState<pb::DceAceCaptainData>();
}

void LA_TrumpCaptainViewLogic::showHoldings() {
    text("Text_gem_num").setString(formatNum(PlayerData::get().cash, ",", 6));
    // An id of 0 stands for no captain, so the count shows 0 without a lookup.
    const int pieces = captainId_ != 0 ? CaptainData::get().getPieceCountByCaptainID(captainId_) : 0;
    text("Text_gem_num_suipian").setString(std::to_string(pieces));
}

void LA_TrumpCaptainViewLogic::drawFree() {
    if (medalsFull()) return;
    // Without free draws left the tap does nothing, not even show a tip. A free draw is always a
    // single one.
    if (_freetimes > 0) reqCaptainDen(kFree, kOne);
}

void LA_TrumpCaptainViewLogic::drawPaid(int type) {
    // Cash is tested before medals, so a player who is short of cash and full of medals gets the
    // payment dialog alone. Cash equal to the cost is enough.
    if (PlayerData::get().cash < costOf(type)) return showPayDlg();
    if (medalsFull()) return;
    reqCaptainDen(kPaid, type);
}

void LA_TrumpCaptainViewLogic::reqCaptainDen(int mode, int type) {
    sendDraw([this, mode, type] {
        // Set inside the callback, together with the request, so it changes only if sendDraw lets
        // the draw go ahead.
        typeAsked_ = type;
        pb::DceAceCaptain request;
        request.set_mode(mode);
        request.set_type(type);
        sendRequest(request);
    });
}

void LA_TrumpCaptainViewLogic::onState(const pb::DseAceCaptainData& state) {
    // Built from the stored format each time, so a later state replaces the text instead of adding
    // to it.
    text("Text_des").setString(BroadcastManager::concatStr(description_, {captainName() + getLang("碎片")}));
    text("Text_num").setString(BroadcastManager::concatStr(scoreFormat_, {std::to_string(state.score())}));
    setScore(state.score());
    setFreeTimes(state.freetimes());
}

void LA_TrumpCaptainViewLogic::onDraw(const pb::DseAceCaptain& reply) {
    if (refused(reply.res(), {"活动未开启", "", "类型错误", "免费次数或钻石不足", "勋章数量已达上限"})) return;
    std::vector<Reward> rewards = toRewards(reply.drop());
    // A reply without rewards opens no popup; the single draw below also relies on this when it
    // takes the first reward.
    if (!reply.has_drop() || rewards.empty()) return;
    const auto again = [this](int type) { return guard([this, type] { drawPaid(type); }); };
    // The reply's own type wins, and typeAsked_ fills in when it is absent: after a fifty draw
    // that is 2, which opens the list with the fifty draw's cost.
    switch (reply.has_type() ? reply.type() : typeAsked_) {
        case kFifty:
            open(route::RewardMore{
                .list = std::move(rewards),
                .again = {.cbL = again(kFifty), .strL = getLang("mjfy_Reward_fifty"), .cost = kFiftyCost}});
            break;
        case kTen:
            open(
                route::RewardMore{.list = std::move(rewards),
                                  .again = {.cbL = again(kTen), .strL = getLang("mjfy_Reward_ten"), .cost = kTenCost}});
            break;
        default:
            // Shows the first reward only. The again callback chooses between free and paid when
            // it is tapped, so if the last free draw is gone by then it goes through drawPaid,
            // whereas the freeTimes given to the popup is fixed at its opening.
            open(route::RewardOne{.data = rewards.front(),
                                  .again = {.cbL = guard([this] { _freetimes > 0 ? drawFree() : drawPaid(kOne); }),
                                            .freeTimes = _freetimes,
                                            .strL = getLang("mjfy_Reward_one"),
                                            .cost = kOneCost}});
    }
}

}  // namespace zorvy
