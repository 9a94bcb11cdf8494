#include "screens/home/MainViewLogic.h"

#include <algorithm>

#include "components/effects/ButtonGlow.h"
#include "components/effects/EntryEffects.h"
#include "components/effects/Sparkles.h"
#include "components/frame/BaseInfoHelper.h"
#include "components/items/Portrait.h"
#include "components/marquee/CompRollText.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/ActivityEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/SocialEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ProgressBar.h"
#include "model/activity/ActivityData.h"
#include "model/activity/ActivityManager.h"
#include "model/activity/ActivityType.h"
#include "model/activity/LimitActivityData.h"
#include "model/campwar/CampwarCDHelper.h"
#include "model/fleet/TalentData.h"
#include "model/guild/GuildWarData.h"
#include "model/modes/TournamentCDHelper.h"
#include "model/modes/WorldBossData.h"
#include "model/player/AwardCenterData.h"
#include "model/player/NextFunctionData.h"
#include "model/player/PlayerData.h"
#include "model/social/FriendManage.h"
#include "routes/SocialRoutes.h"
#include "screens/home/ActivityBar.h"
#include "screens/home/BaseScene1ViewLogic.h"
#include "screens/home/FleetNotices.h"
#include "screens/home/MainUIManager.h"
#include "screens/home/RowGlide.h"
#include "tables/PlayerTables.h"
#include "ui/screen/ViewStack.h"
#include "ui/toolkit/GuideSteps.h"

namespace zorvy {
namespace {

struct MenuButton {
    const char* node;
    MenuView opens;
    std::optional<MenuNotice> dot{};
};

constexpr MenuButton kButtons[] = {
    {"btn_pve", MenuView::pve},
    {"btn_team", MenuView::team, MenuNotice::team},
    {"btn_tank", MenuView::tank, MenuNotice::tankfactory},
    {"btn_parts", MenuView::parts, MenuNotice::parts},
    {"btn_crew", MenuView::crew, MenuNotice::crew},
    {"btn_tech", MenuView::tech, MenuNotice::tech},
    {"btn_bag", MenuView::bag, MenuNotice::bag},
    {"btn_shop", MenuView::shopNew, MenuNotice::shop},
    {"btn_contend", MenuView::contend, MenuNotice::mine},
    {"btn_daily", MenuView::dailyEvents},
    {"btn_guard", MenuView::guard},
    {"btn_expedition", MenuView::expedition},
    {"btn_welfare", MenuView::welfare},
    {"btn_pay", MenuView::pay},
    {"btn_award", MenuView::awardCenter},
    {"btn_mission", MenuView::missions, MenuNotice::dailymission},
    {"btn_mail", MenuView::mail, MenuNotice::mail},
    {"btn_friend", MenuView::friends},
    {"btn_rank", MenuView::rank},
    {"btn_helper", MenuView::helper},
    {"btn_profile", MenuView::profile, MenuNotice::military},
    {"btn_chat", MenuView::chat, MenuNotice::chat},
    {"btn_captain", MenuView::captain, MenuNotice::captain},
};

/// A page has slid in by then, and the harbour behind it need not be drawn.
constexpr double kPageEntrance = 0.6;
/// How long a page takes to fade in once its entrance has begun (its frame's layout fades it over twelve frames).
constexpr double kPageFadeIn = 0.2;
constexpr int kLargestDotNumber = 99;
/// The hours of the free oil begin and end without any message.
constexpr double kClockCheckInterval = 30;

}  // namespace

MainViewLogic::MainViewLogic(BaseScene1ViewLogic& harbour)
    : ViewBaseLogic(std::string(kMainViewLayout), BASE_SCENE_UI), harbour_(harbour) {
    // A page that opens comes in over the menu, which goes once the page stands over it: going at once, it left the
    // bare harbour for the frame before the page's entrance began.
    delayCoverd = true;
}

MainViewLogic::~MainViewLogic() = default;

void MainViewLogic::initEventListener() {
    registerEventListener<event::UserDataUpdate>([this] {
        refreshView();
        // The server may close the knockout while its entry stands.
        if (PlayerData::get().contestclose) showMode("btn_tournament", false);
    });
    registerEventListener<event::EventRename>([this] { showPlayer(); });
    registerEventListener<event::UpdateNextFunction>([this] { showNextFunction(); });
    registerEventListener<event::AwardCenter_UpdateMainView>([this] { showOwnDots(); });
    registerEventListener<event::Activity_UpdateDetailData>([this] { showOwnDots(); });
    registerEventListener<event::Friend_Update>([this] { showOwnDots(); });
    registerEventListener<event::Friend_Fix_Update>([this] { showOwnDots(); });
    registerEventListener<event::TankPieceUpdate>([this] { showOwnDots(); });
    registerEventListener<event::PartsUpdate>([this] { showOwnDots(); });
    registerEventListener<event::Chat_Action_Open>([this] { node("chat_glow").setVisible(true); });
    registerEventListener<event::Chat_Action_Close>([this] { node("chat_glow").setVisible(false); });
    registerEventListener<event::Notice_MainUI_Update>(
        [this](const event::Notice_MainUI_Update& notice) { showNotice(notice); });
    registerEventListener<event::MainUI_FadeAction>([this](const event::MainUI_FadeAction& fade) {
        if (!fade.fade) return;
        // A page that comes while the last one fades out covers the home screen again, which showed through.
        if (std::exchange(shownAhead_, false) && isCovered()) setCovered(false, BASE_II_LYAER);
        after(kPageFadeIn, [this] { realSetCovered(); });
    });
    registerEventListener<event::MainUI_PageLeaving>([this](const event::MainUI_PageLeaving& leaving) {
        if (leaving.page && isUncoveredBy(*leaving.page)) showThroughLeavingPage();
    });
    // A page over the one that is still coming in over the menu hides that one at once: the menu and the harbour go
    // with it, as they would have once that page had come in, rather than show between the two.
    registerEventListener<event::VIEW_STACK_PUSH>([this](const event::VIEW_STACK_PUSH& push) {
        if (!push.view || !push.view->fullScene || !isCovered() || isUncoveredBy(*push.view)) return;
        realSetCovered();
        unschedule(hidingHarbour_);
        showHarbour(false);
    });
    registerEventListener<event::Menu_Hide>([this] { node("panel_menu").setVisible(false); });
    registerEventListener<event::Menu_Show>([this] { node("panel_menu").setVisible(true); });
    registerEventListener<event::Guide_MainBeTop>([this] { offerGuide(); });
    registerEventListener<event::GuildWar_Icon_Show>([this] { showMode("btn_guildwar", true); });
    registerEventListener<event::GuildWar_Icon_Hide>([this] { showMode("btn_guildwar", false); });
    registerEventListener<event::Tournament_Icon_Show>([this] { showMode("btn_tournament", true); });
    registerEventListener<event::Tournament_Icon_Hide>([this] { showMode("btn_tournament", false); });
    registerEventListener<event::Campwar_Icon_Show>([this] { showMode("btn_campwar", true); });
    registerEventListener<event::GlobalCampwar_Icon_Show>([this] { showMode("btn_globalcampwar", true); });
    registerEventListener<event::Activity_Icon_Show>([this](const event::Activity_Icon_Show& icon) {
        if (icon.activityType == ActivityType::TYPE_GlobalArena) showMode("btn_globalarena", true);
    });
    registerEventListener<event::Peak_Icon_Show>([this] { showMode("btn_peak", true); });
    registerEventListener<event::Peak_Icon_Hide>([this] { showMode("btn_peak", false); });
    registerEventListener<event::Peak_Icon_RedPoint>(
        [this](const event::Peak_Icon_RedPoint& dot) { setDot("btn_peak", dot.visible); });
    registerEventListener<event::Activity_Icon_Hide>([this](const event::Activity_Icon_Hide& icon) {
        if (icon.activityType == ActivityType::TYPE_GlobalArena) showMode("btn_globalarena", false);
    });
    registerEventListener<event::FunctionSwitch>([this] { showQuiz(); });
    registerEventListener<event::Another_Day>([this] { showQuiz(); });
    registerEventListener<event::WorldBoss_Icon_Show>([this] { showMode("btn_worldboss", true); });
    registerEventListener<event::WorldBoss_Icon_Hide>([this] { showMode("btn_worldboss", false); });
}

// The modes' entries come as their schedules and replies tell, often after the harbour is shown.
void MainViewLogic::showMode(const char* name, bool visible) {
    Node& entry = node(name);
    if (entry.isVisible() == visible) return;
    // Before the harbour's first frame, the row is laid out as it is seen first.
    if (!drawn_) return entry.setVisible(visible);
    glideRow(*entry.getParent(), [&] { entry.setVisible(visible); });
}

bool MainViewLogic::isQuizScheduled() {
    return LimitActivityData::get().isGroupScheduledNow(ActivityType::TYPE_ANSWER);
}

// The quiz keeps its hours in the server's switches, where it is no activity of the bar's but a mode of its own.
void MainViewLogic::showQuiz() {
    showMode("btn_answer", isQuizScheduled());
}

void MainViewLogic::onOpen() {
    BaseInfoHelper::showTopMiddle(*this);
    for (const MenuButton& entry : kButtons) {
        onClick(entry.node, [name = entry.opens] {
            // The welfare centre ends the step itself, having read from it which page to show.
            if (name != MenuView::welfare) postEvent(event::Guide_Exit{});
            postEvent(event::MenuOpt_OpenView{name});
        });
    }
    onClick("btn_guildwar", [] { postEvent(event::LimitActivity_OpenView{ActivityType::TYPE_GuildWar}); });
    onClick("btn_tournament", [] { postEvent(event::LimitActivity_OpenView{ActivityType::TYPE_TOURNAMENT}); });
    onClick("btn_answer", [] { postEvent(event::LimitActivity_OpenView{ActivityType::TYPE_ANSWER}); });
    node("btn_answer").setVisible(isQuizScheduled());
    onClick("btn_globalarena", [] { postEvent(event::LimitActivity_OpenView{ActivityType::TYPE_GlobalArena}); });
    onClick("btn_campwar", [] { postEvent(event::LimitActivity_OpenView{ActivityType::TYPE_Campwar}); });
    onClick("btn_globalcampwar", [] { postEvent(event::LimitActivity_OpenView{ActivityType::TYPE_GlobalCampwar}); });
    // The schedules raise their icons once, perhaps before the harbour was there.
    node("btn_campwar").setVisible(CampwarCDHelper::get().of(false).isIconRaised());
    node("btn_globalcampwar").setVisible(CampwarCDHelper::get().of(true).isIconRaised());
    onClick("btn_peak", [] { postEvent(event::LimitActivity_OpenView{ActivityType::TYPE_GlobalPeak}); });
    onClick("btn_worldboss", [] { postEvent(event::LimitActivity_OpenView{ActivityType::TYPE_WorldBoss}); });
    node("btn_worldboss").setVisible(WorldBossData::get().isIconShown());
    onClick("btn_next", [] {
        const NextFunctionData& next = NextFunctionData::get();
        showTips(getLang("%s级开启%s：%s", next.getNextFuncLevel(), next.getNextFuncName1(), next.getNextFuncDes1()));
    });
    if (canOpen<route::ChatStrip>()) open(route::ChatStrip{&node("panel_chat")});
    marquee_ = &CompRollText::createBase(text("txt_marquee"), node("panel_marquee"));
    openChild<ActivityBar>(node("panel_activities"));
    openChild<ButtonGlow>(node("pve_glow"), ButtonGlow::EffectBtnPve);
    openChild<ButtonGlow>(node("next_glow"), ButtonGlow::EffectBtnNextFunc);
    awardGlow_ = &openChild<EffectMainAwardItemViewLogic>(node("award_glow"));
    chatGlow_ = &openChild<EffectMainViewItemLogic>(node("chat_glow"), EffectMainViewItemLogic::CHAT);
    oilGlow_ = &openChild<EffectMainViewItemLogic>(node("oil_glow"), EffectMainViewItemLogic::ACTIVE_GetOil);
    EffectBtnShop(node("btn_shop").child("img_icon"));
    every(kClockCheckInterval, [this] {
        showOwnDots();
        showQuiz();
    });
    refreshView();
    GuildWarData::get().checkShowQuickTime();
    TournamentCDHelper::get().init();
    node("btn_tournament").setVisible(TournamentCDHelper::get().isTournamentStart());
    // The special activities' buttons are in place: their models may now show or hide them.
    postEvent(event::SpecialActivityButtonInited{});
    after(0, [this] { drawn_ = true; });
}

void MainViewLogic::onClose() {
    CompRollText::closeBase();
}

void MainViewLogic::onRefresh() {
    const auto showUnlocked = [this] {
        for (const MenuButton& entry : kButtons) {
            node(entry.node).setVisible(MainUIManager::get().isUnlocked(entry.opens));
        }
    };
    // A mode that a new level opens makes its room in the row as those that the schedules open do.
    if (drawn_) {
        glideRow(*node("btn_expedition").getParent(), showUnlocked);
    } else {
        showUnlocked();
    }
    node("btn_profile").setVisible(true);
    showPlayer();
    showNextFunction();
    showOwnDots();
    reflow(getView());
}

void MainViewLogic::beTop() {
    node("panel_menu").setVisible(true);
    showOwnDots();
    offerGuide();
}

void MainViewLogic::setCovered(bool visible, std::optional<LAYER_TYPE> by) {
    if (visible) shownAhead_ = false;
    ViewBaseLogic::setCovered(visible, by);
    unschedule(hidingHarbour_);
    if (visible) return showHarbour(true);
    hidingHarbour_ = after(kPageEntrance, [this] { showHarbour(false); });
}

void MainViewLogic::showHarbour(bool visible) {
    harbour_->setVisible(visible);
    harbour_->showShipFloat(visible, false);
    // Behind a page the marquee stands still, so that no broadcast passes unseen.
    if (marquee_) marquee_->setVisible(visible);
}

bool MainViewLogic::isUncoveredBy(const BaseLogic& page) const {
    const auto holds = [](const ViewStack::Group& group, const BaseLogic* logic) {
        return std::ranges::any_of(group, [logic](const Ref<BaseLogic>& member) { return member.get() == logic; });
    };
    const std::vector<ViewStack::Group>& groups = ViewStack::get().getGroups();
    return groups.size() >= 2 && holds(groups.back(), &page) && holds(groups[groups.size() - 2], this);
}

// The home screen comes back as the page fades out over it, as it stayed while the page faded in: it would otherwise
// fade to black, the harbour coming only once the page has gone.
void MainViewLogic::showThroughLeavingPage() {
    if (!isCovered()) return;
    shownAhead_ = true;
    showAheadOfUncover();
    unschedule(hidingHarbour_);
    showHarbour(true);
}

void MainViewLogic::showPlayer() {
    const PlayerData& player = PlayerData::get();
    showPortrait(node("portrait"), ownPortrait());
    text("txt_name").setString(player.createrole ? player.name : getLang("新任司令"));
    text("txt_power").setString(formatNum(player.power));
    node<ProgressBar>("bar_exp").setPercent(100.f * player.exp / std::max<float>(player.levelRow().exp, 1));
}

void MainViewLogic::showNextFunction() {
    const NextFunctionData& next = NextFunctionData::get();
    node("btn_next").setVisible(next.getCurFunctionData() != nullptr);
    if (!next.getCurFunctionData()) return;
    image("img_next").setPicture(next.getNextFuncIcon1());
    text("txt_next_name").setString(next.getNextFuncName1());
    text("txt_next_level").setString(getLang("%s级开启", next.getNextFuncLevel()));
}

void MainViewLogic::showNotice(const event::Notice_MainUI_Update& notice) {
    const int number = notice.number.value_or(0);
    const bool lit = notice.visible.value_or(number > 0) &&
                     (notice.name != MenuNotice::tech || TalentData::get().showsHomeSceneNotice());
    for (const MenuButton& entry : kButtons) {
        if (entry.dot == notice.name) setDot(entry.node, lit, number);
    }
}

void MainViewLogic::showOwnDots() {
    // These walk the whole fleet, so they wait while another screen is in front.
    if (ViewStack::get().isTopLogic(*this)) announceFleetNotices();

    const int awards = AwardCenterData::get().GetAwardNum();
    setDot("btn_award", awards > 0, awards);
    node("award_glow").setVisible(awards > 0);
    // They open hidden for a beginner, and show once the player has grown into them.
    if (awardGlow_) awardGlow_->setVisible(true);
    if (chatGlow_) chatGlow_->setVisible(true);
    const FriendManage& friends = FriendManage::get();
    setDot("btn_friend", friends.hasGiftToDraw() || !friends.getListDataByIdx(FriendManage::_CONST_INVITE).empty());
    if (oilGlow_) {
        oilGlow_->setVisible(std::ranges::any_of(ActivityManager::_oilTimeTab, [](const auto& window) {
            return ActivityManager::JudgeOilActivityTime(window.id);
        }));
    }
    setDot("btn_welfare", std::ranges::any_of(ActivityData::get().GetActivityList(), ActivityManager::GetIsHaveReward,
                                              &ActivityData::Entry::id));
}

void MainViewLogic::setDot(std::string_view button, bool lit, int number) {
    Node& dot = node(button).child("red_dot");
    dot.setVisible(lit);
    dot.child<Label>("txt_count").setString(number > 0 ? std::to_string(std::min(number, kLargestDotNumber)) : "");
}

void MainViewLogic::offerGuide() {
    using namespace GuideType;
    offerGuideSteps({
        {{MainView_TeamBtn_1, MainView_TeamBtn_2, MainView_TeamBtn_3, MainView_TeamBtn_4, MainView_TeamBtn_5,
          MainView_TeamBtn_6, MainView_TeamBtn_7, MainView_TeamBtn_8, MainView_TeamBtn_Reserve},
         &node("btn_team")},
        {{MainView_PVEBtn, MainView_PVEBtn_2, MainView_PVEBtn_3, MainView_PVEBtn_4, MainView_PVEBtn_5,
          MainView_PVEBtn_6, MainView_PVEBtn_7},
         &node("btn_pve")},
        {{MainView_ShopBtn}, &node("btn_shop")},
        {{MainView_Activity_1, MainView_Activity_2, MainView_Activity_3}, &node("btn_welfare")},
        {{MainView_Recharge_1}, &node("btn_gold")},
        {{MainView_Fun_Button_1, Main_Guard}, &node("btn_daily")},
        {{MainView_Fun_Button_2}, &node("btn_tech")},
        {{MainView_Fun_Button_3, MainView_Fun_Button_4}, &node("btn_contend")},
        {{Main_Mission}, &node("btn_mission")},
    });
}

}  // namespace zorvy
