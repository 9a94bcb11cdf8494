#include "screens/limitActivity/LA_LimitTankView.h"

#include "core/AudioManager.h"
#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ResConfig.h"
#include "core/Wallet.h"
#include "core/events/GuideEvents.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/ViewEvents.h"
#include "model/activity/ActivityTimers.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/LuckActivities.h"
#include "model/activity/Replies.h"
#include "model/fleet/TankInfo.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "routes/BagRoutes.h"
#include "screens/limitActivity/DrawRecord.h"
#include "screens/limitActivity/LimitTankReveal.h"
#include "tables/RankTypes.h"
#include "tables/ShipTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr int kShipLevelHelp = 60;
constexpr int kFleetFull = 6;
constexpr int kTen = 10;

}  // namespace

LA_LimitTankView::LA_LimitTankView() : ViewBaseLogic("limitActivity/LimitActivity_LimitShipView", BASE_II_LYAER) {}

LA_LimitTankView::~LA_LimitTankView() = default;

int LA_LimitTankView::featuredShip() {
    return numericField(drawParameters(drawRecord(ActivityType::TYPE_LIMIT_TANK)), 1);
}

void LA_LimitTankView::initNetListener() {
    registerNetListener<pb::DseRankList>([this](const pb::DseRankList& reply) { onRankList(reply); });
}

void LA_LimitTankView::initEventListener() {
    registerEventListener<event::LimitTank_Update>([this] { refresh(); });
    registerEventListener<event::LimitTank_Raffle>(
        [this](const event::LimitTank_Raffle& draw) { onRaffle(*draw.reply); });
    registerEventListener<event::FlashCard_Exit>([this] {
        if (reveal_) reveal_->close();
        reveal_.reset();
    });
    registerEventListener<event::UserDataUpdate>(
        [this] { text("Text_own_num").setString(std::to_string(PlayerData::get().cash)); });
}

void LA_LimitTankView::onOpen() {
    showActivityTitle(*this, ActivityType::TYPE_LIMIT_TANK);
    tankId_ = featuredShip();
    rankFormat_ = text("Text_my_rank").getString();
    pointsFormat_ = text("Text_points").getString();

    const TankDataTemplate* ship = TankDataTemplate::find(tankId_);
    const int shipLevel = ship ? static_cast<int>(ship->shipLevel) : 0;
    if (ship) {
        const std::string& name = ship->specialname.empty() ? ship->name : ship->specialname;
        CCX::transformAsNameText(text("tank_name"), name, PropertyKey::getColor(ship->quality), ship->quality,
                                 ship->transformLevel);
        Label& sentence = text("Text_tankname");
        sentence.setString(BroadcastManager::concatStr(sentence.getString(), {ship->name}));
        image("pic_tank").setPicture(IconInfo::getTankImage(tankId_));
    } else {
        text("tank_name").setString("");
        text("Text_tankname").setString("");
    }
    image("pic_tank").setVisible(ship != nullptr);
    const std::string badge = IconInfo::getShipLevelImg(shipLevel);
    image("ship_mark").setVisible(!badge.empty());
    if (!badge.empty()) image("ship_mark").setPicture(badge);

    Label& period = text("Text_time");
    period.setString(periodText(drawRecord(ActivityType::TYPE_LIMIT_TANK), period.getString()));
    ActivityTimers::get().showFiveMinCD(period, ActivityType::TYPE_LIMIT_TANK);
    scoreBar_.emplace(node("ProjectNode_1"), LimitActivityManager::getRewardPointByType(ActivityType::TYPE_LIMIT_TANK));
    ranking_ = make<TableViewLogic<pb::RankPlayer, LA_LimitTankRankNode>>(
        *this, "list_rank", ListSettings{.gap = 3, .emptyNote = "txt_empty", .growth = CCX::Growth::AtTail},
        LA_LimitTankRankNode::kLimitTank);
    ranking_->reloadData({});
    ActivityTimers::get().StarTickRankView(ActivityType::TYPE_LIMIT_TANK);
    text("Text_cost_once").setString(std::to_string(LimitActivityManager::LIMIT_TANK_COST));
    text("Text_cost_ten").setString(std::to_string(LimitActivityManager::LIMIT_TANK_COST * kTen));
    showFree(false);

    onClick("Button_once", [this] { drawOnce(); });
    onClick("Button_gem", [this] { drawTen(); });
    onClick("Button_award", [this] { postEvent(event::Show_LimitActivity_RewardView{.type = 1, .param = tankId_}); });
    onClick("pic_tank", [this] {
        if (tankId_ != 0) postEvent(event::MenuOpt_OpenView{.name = MenuView::tank_showOne, .id = tankId_});
    });
    onClick("Panel_show", [shipLevel] {
        if (shipLevel > 0) postEvent(event::Explain_Show{kShipLevelHelp});
    });
    onClick("btn_fanhuijidi_new", [] { postEvent(event::MenuOpt_ClearVO{}); });
    closeOnClick("Button_close");
}

void LA_LimitTankView::onClose() {
    CCX::removeAsCountdownText(text("Text_countDown"));
    ActivityTimers::get().clearFiveMinCD();
    // The reveal's pages are not this page's children, so they are closed here, whoever else hears the exit.
    if (reveal_) reveal_->close();
    reveal_.reset();
    postEvent(event::FlashCard_Exit{});
    ActivityTimers::get().StopTickRankView();
}

void LA_LimitTankView::refresh() {
    const pb::DseLimitTankData& state = LuckActivities::get()._limitTankData;
    text("Text_own_num").setString(std::to_string(PlayerData::get().cash));
    text("Text_own_num_Copy")
        .setString(std::to_string(tankId_ ? TankInfo::get().getTankPieceCountByTankID(tankId_) : 0));
    text("Text_my_rank")
        .setString(state.rank() != 0 ? BroadcastManager::concatStr(rankFormat_, {std::to_string(state.rank())})
                                     : getLang("当前排名：未上榜"));
    text("Text_points").setString(BroadcastManager::concatStr(pointsFormat_, {std::to_string(state.score())}));
    scoreBar_->setScore(state.score(), scoreBar_->record().highScore);
    checkFreeDraw();
}

void LA_LimitTankView::showFree(bool free) {
    _canFreeRaffle = free;
    text("Text_free_once").setVisible(free);
    node("gem_1").setVisible(!free);
}

void LA_LimitTankView::checkFreeDraw() {
    _canFreeRaffle = false;
    showFreeDraw(*this, LuckActivities::get().getLimitTankFreeTime(), _freeCD, [this](bool free) { showFree(free); });
}

void LA_LimitTankView::drawOnce() {
    pb::DceLimitTank request;
    if (_canFreeRaffle) {
        request.set_mode(1);
        return sendRequest(request);
    }
    if (PlayerData::get().cash < LimitActivityManager::LIMIT_TANK_COST) return showPayDlg();
    reportSpend("限时战舰(钻石)", LimitActivityManager::LIMIT_TANK_COST, 1);
    request.set_mode(2);
    sendRequest(request);
}

void LA_LimitTankView::drawTen() {
    const int cost = LimitActivityManager::LIMIT_TANK_COST * kTen;
    if (PlayerData::get().cash < cost) return showPayDlg();
    reportSpend("限时战舰(钻石)", cost, kTen);
    pb::DceLimitTank request;
    request.set_mode(2);
    request.set_ten(true);
    sendRequest(request);
}

void LA_LimitTankView::onRaffle(const pb::DseLimitTank& reply) {
    // The page on its way out shows no cards: opening them would end its exit, and with it the reveal being filled.
    if (isExiting()) return;
    if (reply.res() == kFleetFull) return open(route::TankOneKeySale{});
    if (refused(reply.res(), {"活动未开启", "", "次数不足"})) return;
    showTips(getLang("抽奖成功"));
    if (reveal_ && !reveal_->isOpen()) reveal_.reset();
    if (!reveal_) reveal_ = std::make_unique<LimitTankReveal>();
    reveal_->show(reply);
}

void LA_LimitTankView::onRankList(const pb::DseRankList& reply) {
    if (reply.type() != RANKLIST_TYPE::LIMIT_TANK || !reply.has_data()) return;
    ranking_->reloadData({reply.data().list().begin(), reply.data().list().end()}, true);
}

}  // namespace zorvy
