// The entrance of the camp wars.

#include "screens/campwar/CampwarInterfaceViewLogic.h"

#include "components/frame/BaseInfoHelper.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ServerConfig.h"
#include "core/events/CampWarEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/PlayerEvents.h"
#include "engine/layout/Layout.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/timeline/Timeline.h"
#include "engine/widgets/CheckBox.h"
#include "model/campwar/CampwarManager.h"
#include "model/player/PlayerData.h"
#include "net/HeartBeatManager.h"
#include "protocol/camp_war.pb.h"
#include "protocol/shop.pb.h"
#include "screens/campwar/CampwarRecordViewLogic.h"
#include "screens/campwar/CampwarReputationHelper.h"
#include "screens/campwar/CampwarScoreHelper.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/Motions.h"

namespace zorvy {
namespace {

// Runs the entrance from the held war state, the replies to auto-play requests and the player's
// taps. onOpen connects the widgets, keeps the layout's places and formats, makes the one score
// helper that fits the kind of war, and draws data that is already held; later data events go
// through showData again. showData takes over the day's times, measureWindow turns them into
// seconds and updateStart draws from those, so they must run in this order. The tabs and the
// exchange stand in for each other: showing one hides the other's panels.
constexpr int kAutoPlayVip = 4;
constexpr float kStartLap = 2;
constexpr FrameRange kCampRank{0, 90};
constexpr FrameRange kGlobalRank{100, 190};

bool isGlobal() {
    return CampwarManager::get().isGlobal();
}

// 1 turns auto-play on and 2 turns it off. Each kind of war has its own message. The buttons do
// not change here but when the reply arrives.
void sendAutoPlay(int autoplay) {
    if (isGlobal()) {
        pb::DceGlobalCampBattleAutoPlay request;
        request.set_autoplay(autoplay);
        return sendRequest(request);
    }
    pb::DceCampBattleAutoPlay request;
    request.set_autoplay(autoplay);
    sendRequest(request);
}

}  // namespace

// In review mode onOpen hides the tab boxes, so the view has to start on tab 1: the player could
// not switch away from the other.
CampwarInterfaceViewLogic::CampwarInterfaceViewLogic(int tab)
    : ViewBaseLogic("campWar/MalaccaWar_interfaceView"), tab_(ServerConfig::get().IOS_REVIEW ? 1 : tab) {
    fullScene = true;
}

// The header only declares the score helpers. unique_ptr needs their full types to delete them, so
// the destructor is defined here, where they are included.
CampwarInterfaceViewLogic::~CampwarInterfaceViewLogic() = default;

void CampwarInterfaceViewLogic::initNetListener() {
    const auto onAutoPlay = [this](int res, int autoplay) {
        // A refused request leaves the flag and the buttons as they were and shows no tip.
        if (res != 0) return;
        showTips(getLang(autoplay == 1 ? "设置托管成功" : "已取消托管"));
        autoPlay_ = autoplay == 1;
        showAutoPlay();
    };
    // Both replies carry the same two values, so they share one handler. It is captured by value
    // because the listeners outlive this function.
    registerNetListener<pb::DseCampBattleAutoPlay>(
        [onAutoPlay](const pb::DseCampBattleAutoPlay& reply) { onAutoPlay(reply.res(), reply.autoplay()); });
    registerNetListener<pb::DseGlobalCampBattleAutoPlay>(
        [onAutoPlay](const pb::DseGlobalCampBattleAutoPlay& reply) { onAutoPlay(reply.res(), reply.autoplay()); });
}

void CampwarInterfaceViewLogic::initEventListener() {
    registerEventListener<event::CampWar_Data>([this] { showData(); });
    registerEventListener<event::CampWar_CloseEntrance>([this] { closeAtOnce(); });
    registerEventListener<event::UserDataUpdate>([this] { BaseInfoHelper::updateInfo(*this); });
}

void CampwarInterfaceViewLogic::onOpen() {
    // onClose takes this back, so the manager knows whether the entrance is on screen.
    CampwarManager::get().setEntranceOpen(true);
    const bool global = isGlobal();
    const bool review = ServerConfig::get().IOS_REVIEW;
    BaseInfoHelper::showTopLeft(
        *this, {.home = true, .func = [] { postEvent(event::Camp_War_Interface_Exit{.backHome = true}); }});
    BaseInfoHelper::showTopMiddle(*this, std::nullopt);
    BaseInfoHelper::showTopRight(*this, [] { postEvent(event::Camp_War_Interface_Exit{}); });

    for (int tab = 1; tab <= 2; ++tab) {
        Node& box = node(fmt::format("CheckBox_{}", tab));
        box.setVisible(!review);
        onClick(box, [this, tab] { showTab(tab); });
    }
    onClick("btn_duihuan_new", [this] { showExchange(true); });
    node("btn_duihuan_new").setVisible(!review);
    onClick("btn_duihuan_new_2", [this] { showExchange(true); });
    onClick("btn_exchange_back", [this] { showTab(tab_); });
    onClick("btn_tuoguan_new", [this] { requestAutoPlay(); });
    onClick("btn_world_tuoguan", [this] { requestAutoPlay(); });
    // Cancelling is sent at once, without the VIP level, the time and the dialog that
    // requestAutoPlay asks for.
    onClick("btn_canel_new", [] { sendAutoPlay(2); });
    onClick("btn_world_cancel", [] { sendAutoPlay(2); });
    // The effects in force for the war, which the held data names.
    onClick("btn_buff", [] { openScreen<CampwarBuffViewLogic>(); });
    onClick("btn_kuafu_explain",
            [] { postEvent(event::Explain_Show{isGlobal() ? EXPLAIN_ID::GLOBAL_CAMP_WAR : EXPLAIN_ID::CAMP_WAR}); });
    // The held data decides which of these belong on screen, so they stay hidden until showData
    // has read the day and the auto-play state.
    for (const char* hidden :
         {"Button_2", "text_des1", "text_des3", "btn_tuoguan_new", "btn_canel_new", "btn_world_tuoguan",
          "btn_world_cancel", "text_tuoguan", "text_cancel", "txt_world_tuoguan", "txt_world_cancel"}) {
        node(hidden).setVisible(false);
    }
    // The label gives way to a countdown node that starts at 0; showData sets the real time once
    // it knows the start.
    countdown_ = &CCX::replaceTimeNode(text("text_des2"), 0);
    node("text_des2").setVisible(false);
    // At zero the window is measured again, and the start button, the lines and the sparks are
    // drawn for a war that has begun.
    countdown_->registerHandler([this](double left) {
        if (left > 0) return;
        measureWindow();
        updateStart();
    });
    onClick("Button_2", [this] {
        // The seconds may be as old as the last display, so the press takes them anew. With
        // untilStart_ at 0 or less and untilEnd_ at 600 the player enters; with untilStart_ at 30
        // only the tip appears.
        measureWindow();
        if (untilStart_ <= 0 && untilEnd_ > 0) return postEvent(event::Camp_War_Enter{});
        showTips(getLang("活动暂未开启"));
    });

    // Two sparks run round the start button while the war runs.
    Node& start = node("Button_2");
    Node& sparks = node("node_start_fx");
    const Rect track{0, 0, start.getContentSize().width, start.getContentSize().height};
    // The two sparks start at opposite corners and take the same time for a lap, which keeps them
    // apart.
    for (const Corner corner : {Corner::TopLeft, Corner::BottomRight}) {
        ParticleSystem& spark = sparks.add<ParticleSystem>("duobaoqibing/duobaoqibing5");
        spark.setPosition(cornerOf(track, corner));
        spark.runAction(getAroundAction(corner, track, kStartLap));
    }
    sparks.setVisible(false);

    // One backdrop for each kind of war, so that only one is drawn.
    image("img_backdrop").setPicture(global ? "backdrop/night" : "backdrop/chart");
    node("Image_bg_localserver").setVisible(!global);
    node("Image_bg").setVisible(global);
    for (int camp = 1; camp <= 3; ++camp) {
        Node& slot = node(fmt::format("img_bg_{}", camp));
        // The layout's places are kept before showData moves the slots. Index 0 is the place of
        // img_bg_1 and later serves the camp that stands first.
        slotPlaces_[static_cast<std::size_t>(camp - 1)] = slot.getPosition();
        slotScales_[static_cast<std::size_t>(camp - 1)] = slot.getScaleX();
    }
    // showData runs again and again, and its first run overwrites these labels, so their formats
    // are kept here.
    resourceFormat_ = text("txt_resource_1").getString();
    portFormat_ = text("txt_port_1").getString();

    // Only one of the two helpers exists, and the other pointer stays null. This comes before
    // showTab, which asks the global one to update on tab 2. The tab is passed as a function
    // because it changes while the helper lives.
    if (global) {
        globalScore_ = std::make_unique<GlobalCampwarScoreHelper>(*this, [this] { return tab_; });
    } else {
        score_ = std::make_unique<CampwarScoreHelper>(*this);
    }
    showTab(tab_);
    if (CampwarManager::get().getCampBattleData()) showData();
}

void CampwarInterfaceViewLogic::onClose() {
    CampwarManager::get().setEntranceOpen(false);
    // The countdown's handler captures this view, so it is stopped as the view closes.
    if (countdown_) countdown_->stopCountDown();
    score_.reset();
    globalScore_.reset();
    // The exchange helper is a shared object that the view does not own, so it has to be released
    // by hand, unlike the score helpers.
    CampwarReputationHelper::get().uninit();
}

void CampwarInterfaceViewLogic::onESCClicked() {
    postEvent(event::Camp_War_Interface_Exit{});
}

void CampwarInterfaceViewLogic::showExchange(bool shown) {
    CampwarReputationHelper& exchange = CampwarReputationHelper::get();
    node("Panel_exchange").setVisible(shown);
    // Hidden, the exchange keeps its list, and follows purchases and reputation, until the entrance closes.
    if (!shown) return;
    // tab_ keeps its value while the exchange is up, so btn_exchange_back can return to the same
    // tab. The bottom panels stay as showTab left them.
    for (int tab = 1; tab <= 2; ++tab) {
        node(fmt::format("Panel_{}", tab)).setVisible(false);
        button(fmt::format("CheckBox_{}", tab)).setSelected(false);
    }
    // Only the first showing asks the shop and sets up the list; later ones just uncover the
    // panel.
    if (exchange.isShown()) return;
    // The shop's record of purchases sets the limit lines.
    sendRequest(pb::DceShopData{});
    exchange.init(*this);
}

// Any value but 2 counts as tab 1. This also serves as the way back from the exchange, which is
// hidden first.
void CampwarInterfaceViewLogic::showTab(int tab) {
    showExchange(false);
    tab_ = tab == 2 ? 2 : 1;
    const bool global = isGlobal();
    if (tab_ == 1) {
        playByName(kCampRank, true);
    } else if (global) {
        playByName(kGlobalRank, true);
    } else {
        // The second tab of a local war has no frames of its own, so the loop that tab 1 started
        // is halted.
        timeline().pause();
    }
    for (int shown = 1; shown <= 2; ++shown) {
        node(fmt::format("Panel_{}", shown)).setVisible(shown == tab_);
        node(fmt::format("Panel_bottom_{}", shown)).setVisible(shown == tab_);
        button(fmt::format("CheckBox_{}", shown)).setSelected(shown == tab_);
    }
    // This corrects the loop above and so must follow it: the first bottom panel belongs to local
    // wars alone, while a global war shows Panel_bottom_5 on both tabs.
    node("Panel_bottom_1").setVisible(tab_ == 1 && !global);
    node("Panel_bottom_5").setVisible(global);
    for (const char* paging : {"btn_rankdetail", "btn_left", "btn_right"}) {
        node(paging).setVisible(tab_ == 2 && global);
    }
    if (tab_ == 2 && globalScore_) globalScore_->updateDisplay();
}

void CampwarInterfaceViewLogic::showData() {
    const CampWarState* held = CampwarManager::get().getCampBattleData();
    // State held for the other kind of war is ignored, since this screen's panels and helper do
    // not fit it.
    if (!held || held->global != isGlobal()) return;
    const std::vector<pb::CampData>& camps = held->camplist;
    // One camp with a resource or a port is enough to make the list's order count as a standing.
    const bool standing = std::ranges::any_of(
        camps, [](const pb::CampData& camp) { return camp.resource() > 0 || camp.portlist_size() > 0; });
    for (const char* mark : {"Sprite_first", "Sprite_second", "Sprite_third"}) node(mark).setVisible(standing);
    for (std::size_t place = 0; place < camps.size() && place < 3; ++place) {
        const pb::CampData& camp = camps[place];
        // An id outside 1 to 3 has no nodes. Otherwise the camp's own node moves: with camps 3, 1,
        // 2, img_bg_3 goes to slotPlaces_[0] and img_bg_1 to slotPlaces_[1].
        if (camp.campid() < 1 || camp.campid() > 3) continue;
        Node& slot = node(fmt::format("img_bg_{}", camp.campid()));
        // The list's order is the standing: without one, every camp keeps the size of the first place.
        slot.setPosition(slotPlaces_[place]);
        slot.setScale(slotScales_[standing ? place : 0]);
        text(fmt::format("txt_resource_{}", camp.campid())).setString(formatLang(resourceFormat_, camp.resource()));
        text(fmt::format("txt_port_{}", camp.campid())).setString(formatLang(portFormat_, camp.portlist_size()));
    }
    warDay_ = held->openday;
    autoPlay_ = held->autoplay;
    showAutoPlay();
    if (!warDay_) return hideStart();
    startText_ = held->starttime;
    endText_ = held->endtime;
    measureWindow();
    updateStart();
    // The countdown runs only towards the start: at 90 s before it, it counts from 90. During the
    // war it is not started again.
    if (untilStart_ > 0 && countdown_->resetTime(static_cast<double>(untilStart_))) countdown_->restartCountDown();
}

// The seconds from now to today's start and end, which every check takes anew: the display may be older.
void CampwarInterfaceViewLogic::measureWindow() {
    if (!warDay_) return;
    const HeartBeatManager& clock = HeartBeatManager::get();
    // Callers go by the sign: above 0 the moment is still to come. Ten minutes before a war of
    // twenty minutes these are 600 and 1800.
    untilStart_ = clock.getPeriodByData(startText_);
    untilEnd_ = clock.getPeriodByData(endText_);
}

// Button and note go crosswise: with auto-play on, the cancel button stands beside the note
// text_tuoguan, and with it off the setting button stands beside text_cancel. The four nodes of
// the other kind of war are hidden.
void CampwarInterfaceViewLogic::showAutoPlay() {
    const bool global = isGlobal();
    node("btn_tuoguan_new").setVisible(!global && !autoPlay_);
    node("btn_canel_new").setVisible(!global && autoPlay_);
    node("text_tuoguan").setVisible(!global && autoPlay_);
    node("text_cancel").setVisible(!global && !autoPlay_);
    node("btn_world_tuoguan").setVisible(global && !autoPlay_);
    node("btn_world_cancel").setVisible(global && autoPlay_);
    node("txt_world_tuoguan").setVisible(global && autoPlay_);
    node("txt_world_cancel").setVisible(global && !autoPlay_);
}

void CampwarInterfaceViewLogic::updateStart() {
    // Before the start the button stands with the countdown lines. Between start and end those
    // lines give way to text_des3 and the sparks. Once the end has passed, the button and the
    // sparks go.
    node("Button_2").setVisible(untilEnd_ > 0);
    node("text_des1").setVisible(untilStart_ > 0);
    node("text_des2").setVisible(untilStart_ > 0);
    node("text_des3").setVisible(untilStart_ <= 0);
    node("node_start_fx").setVisible(untilStart_ <= 0 && untilEnd_ > 0);
    // The countdown's lines take no room while the battle is on, so that its note stands in the bottom bar's middle.
    reflow(getView());
}

// A day without a war has neither its countdown nor its way in, nor yesterday's.
void CampwarInterfaceViewLogic::hideStart() {
    // A countdown left running would reach its handler, and updateStart would then show these
    // nodes again from the old times.
    countdown_->stopCountDown();
    for (const char* hidden : {"Button_2", "text_des1", "text_des2", "text_des3", "node_start_fx"}) {
        node(hidden).setVisible(false);
    }
    reflow(getView());
}

void CampwarInterfaceViewLogic::requestAutoPlay() {
    const bool global = isGlobal();
    if (PlayerData::get().viplevel < kAutoPlayVip) return showTips(getLang("VIP%d开启此功能", kAutoPlayVip));
    const char* dayTip = global ? "在周三、六20：50之前才可进行托管" : "在周二、五、日20：50之前才可进行托管";
    measureWindow();
    // Auto-play may be set before the war and while it runs: untilStart_ at -60 with untilEnd_ at
    // 600 passes. It is turned down on a day without a war or after the end.
    if (!warDay_ || (untilStart_ <= 0 && untilEnd_ <= 0)) return showTips(getLang(dayTip));
    // Nothing is sent until the right button confirms, and autoPlay_ changes only with a
    // successful reply or new war data.
    DialogOptions dialog{
        .title = getLang("温馨提示"),
        .content = getLang(global ? "设置托管后，在今天的世界大战中将自动进行战斗，战斗结束前您可以随时切换托管状态"
                                  : "设置托管后，在今天的决战马六甲中将自动进行战斗，战斗结束前您可以随时切换托管状态"),
        .rightCallback = [] { sendAutoPlay(1); },
        .leftText = getLang("取消"),
        .rightText = getLang("确定"),
    };
    showDialog(std::move(dialog));
}

}  // namespace zorvy
