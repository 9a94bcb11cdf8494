#include "screens/limitActivity/LA_LimitCaptainView.h"

#include <algorithm>

#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/Wallet.h"
#include "core/events/CaptainEvents.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/activity/ActivityTimers.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/LuckActivities.h"
#include "model/activity/Replies.h"
#include "model/gear/CaptainData.h"
#include "model/gear/CaptainRules.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "model/player/Shop.h"
#include "routes/OpenIfBuilt.h"
#include "routes/ShopRoutes.h"
#include "screens/limitActivity/DrawRecord.h"
#include "tables/CaptainTables.h"
#include "tables/RankTypes.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr int kTen = 10;
constexpr int kCost = LimitActivityManager::LIMIT_CAPTAIN_COST;
constexpr int kPurple = 4;
constexpr Color kPurpleName{149, 139, 226};
constexpr float kFlagScale = 1.5f;
constexpr int kDescriptionFontSize = 22;
constexpr FrameRange kLights{0, 225};
constexpr double kRefillSeconds = 0.2;

}  // namespace

LA_LimitCaptainView::LA_LimitCaptainView()
    : ViewBaseLogic("limitActivity/LimitActivity_Limitshipmaster", BASE_II_LYAER) {}

void LA_LimitCaptainView::initNetListener() {
    registerNetListener<pb::DseRankList>([this](const pb::DseRankList& reply) { onRankList(reply); });
    registerNetListener<pb::DseLimitCaptain>([this](const pb::DseLimitCaptain& reply) { onRaffle(reply); });
}

void LA_LimitCaptainView::initEventListener() {
    registerEventListener<event::UpdateLimitCaptain>([this] { refresh(); });
    registerEventListener<event::UserDataUpdate>(
        [this] { text("Text_own_num").setString(std::to_string(PlayerData::get().cash)); });
}

void LA_LimitCaptainView::onOpen() {
    showActivityTitle(*this, ActivityType::TYPE_LIMIT_CAPTAIN);
    const pb::FuncSwitchData* record = drawRecord(ActivityType::TYPE_LIMIT_CAPTAIN);
    captainId_ = numericField(drawParameters(record), 1);
    rankFormat_ = text("Text_my_rank").getString();
    pointsFormat_ = text("Text_points").getString();
    piecesFormat_ = text("Text_points_Copy").getString();

    Label& period = text("Text_time");
    period.setString(periodText(record, period.getString()));
    ActivityTimers::get().showFiveMinCD(period, ActivityType::TYPE_LIMIT_CAPTAIN);
    showCaptain();
    scoreBar_.emplace(node("ProjectNode_1"),
                      LimitActivityManager::getRewardPointByType(ActivityType::TYPE_LIMIT_CAPTAIN));
    ranking_ = make<TableViewLogic<pb::RankPlayer, LA_LimitCaptainRankViewLogic>>(
        *this, "list_rank", ListSettings{.gap = 3, .emptyNote = "txt_empty"});
    ranking_->reloadData({});
    text("Text_cost_once").setString(std::to_string(kCost));
    text("Text_cost_ten").setString(std::to_string(kCost * kTen));
    text("Text_own_num").setString(std::to_string(PlayerData::get().cash));
    text("Text_points_Copy").setString(BroadcastManager::concatStr(piecesFormat_, {"0"}));
    node("Text_tankname").setVisible(false);
    showFree(false);
    playByName(kLights, true);
    _freeCD = 0;
    ActivityTimers::get().StarTickRankView(ActivityType::TYPE_LIMIT_CAPTAIN);

    onClick("Button_once", [this] { drawOnce(); });
    onClick("Button_gem", [this] { drawTen(); });
    onClick("Button_award",
            [this] { postEvent(event::Show_LimitActivity_RewardView{.type = 6, .param = captainId_}); });
    for (const char* card : {"img_card_bg1", "Panel_guangcaiqie"}) {
        onClick(card, [this] {
            if (captainId_ == 0) return;
            postEvent(event::MenuOpt_OpenView{
                .name = MenuView::captain_showOne, .id = captainId_, .openType = 3, .showBottomType = 4});
        });
    }
    closeOnClick("Button_close");
}

void LA_LimitCaptainView::onClose() {
    CCX::removeAsCountdownText(text("Text_countDown"));
    if (auto* reveal = dynamic_cast<BaseLogic*>(Shop::get()._bRecuritView)) reveal->closeAtOnce();
    Shop::get()._bRecuritView = nullptr;
    ActivityTimers::get().clearFiveMinCD();
    ActivityTimers::get().StopTickRankView();
}

void LA_LimitCaptainView::showCaptain() {
    const CaptainDataTemplate* captain = CaptainDataTemplate::find(captainId_);
    for (const char* part : {"img_title_2", "img_captain1", "img_type1", "img_card_bg1"}) {
        node(part).setVisible(captain != nullptr);
    }
    if (!captain) {
        text("txt_name1").setString("");
        text("Text_tankdesc").setString("");
        return;
    }
    image("img_title_2").setPicture(IconInfo::getLimitCaptainTitleName(captainId_));
    CCX::transformTextWithParams(text("Text_tankdesc"), getLang("每次抽取将额外获得随机橙色碎片1个，并有几率获得%s"),
                                 {{captain->name + getLang("碎片"), hexToRGB("FFC000"), kDescriptionFontSize}});
    image("img_captain1").setPicture(IconInfo::getCaptainImage(captainId_));
    image("img_type1").setPicture(IconInfo::getCaptainFlagImage(captain->country));
    image("img_type1").setScale(kFlagScale);
    image("img_card_bg1").setPicture(CaptainRules::getCaptainHeadImgByQuality(captain->quality).big);
    text("txt_name1").setString(captain->name);
    text("txt_name1")
        .setColor(captain->quality == kPurple ? kPurpleName : hexToRGB(PropertyKey::getHexColor(captain->quality)));
}

void LA_LimitCaptainView::refresh() {
    const pb::DseLimitCaptainData& state = LuckActivities::get()._limitCaptainData;
    text("Text_my_rank")
        .setString(state.rank() != 0 ? BroadcastManager::concatStr(rankFormat_, {std::to_string(state.rank())})
                                     : getLang("未上榜"));
    text("Text_points").setString(BroadcastManager::concatStr(pointsFormat_, {std::to_string(state.score())}));
    text("Text_own_num").setString(std::to_string(PlayerData::get().cash));
    const int pieces = captainId_ != 0 ? CaptainData::get().getPieceCountByCaptainID(captainId_) : 0;
    text("Text_points_Copy").setString(BroadcastManager::concatStr(piecesFormat_, {std::to_string(pieces)}));
    scoreBar_->setScore(state.score(), scoreBar_->record().highScore);
    checkFreeDraw();
}

void LA_LimitCaptainView::showFree(bool free) {
    _canFreeRaffle = free;
    text("Text_free_once").setVisible(free);
    node("gem_1").setVisible(!free);
}

void LA_LimitCaptainView::checkFreeDraw() {
    _canFreeRaffle = false;
    showFreeDraw(*this, LuckActivities::get().getLimitCaptainFreeTime(), _freeCD,
                 [this](bool free) { showFree(free); });
}

void LA_LimitCaptainView::drawOnce() {
    pb::DceLimitCaptain request;
    request.set_ten(false);
    if (_canFreeRaffle) {
        request.set_mode(1);
    } else if (PlayerData::get().cash >= kCost) {
        request.set_mode(2);
    } else {
        return showPayDlg();
    }
    CaptainData::get().setRecruitType(CaptainData::RecruitType::SeniorOnce);
    sendRequest(request);
}

void LA_LimitCaptainView::drawTen() {
    if (PlayerData::get().cash < kCost * kTen) return showPayDlg();
    CaptainData::get().setRecruitType(CaptainData::RecruitType::SeniorTen);
    pb::DceLimitCaptain request;
    request.set_mode(2);
    request.set_ten(true);
    sendRequest(request);
}

void LA_LimitCaptainView::onRaffle(const pb::DseLimitCaptain& reply) {
    if (refused(reply.res(),
                {"活动未开启", "网络错误", "次数不足", "网络错误", "网络错误", "将领数量已达上限", "等级不足"}))
        return;
    route::RecruitResult result;
    for (int index = 0; index < reply.maindrop().droplist_size(); ++index) {
        const int id = reply.maindrop().droplist(index).id();
        result.idlist.push_back(id);
        result.ispiecelist.push_back(std::ranges::count(reply.captainid(), id) > 0);
    }
    // The extra pieces as they came: a draw without any is revealed as an ordinary recruit.
    for (const pb::DropData& piece : reply.seconddrop().droplist()) result.secondDroplist.push_back(piece.id());
    showTips(getLang("抽奖成功"));
    // An open reveal is emptied and, a moment later, refilled with the new result.
    if (Shop::get()._bRecuritView) {
        Shop::get()._bRecuritView->clear();
        after(kRefillSeconds, [result] {
            if (RecruitReveal* stillOpen = Shop::get()._bRecuritView) stillOpen->updateInfo(result);
        });
    } else if (result.idlist.size() == 1 || result.idlist.size() == static_cast<std::size_t>(kTen)) {
        // The reveals show one card or ten; any other count is shown as nothing more than the toast.
        openIfBuilt(result);
    }
    if (RecruitReveal* reveal = Shop::get()._bRecuritView) reveal->playAudio();
}

void LA_LimitCaptainView::onRankList(const pb::DseRankList& reply) {
    if (reply.type() != RANKLIST_TYPE::LIMIT_CAPTAIN) return;
    ranking_->reloadData({reply.data().list().begin(), reply.data().list().end()}, true);
}

}  // namespace zorvy
