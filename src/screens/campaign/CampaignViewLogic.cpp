/*
 * Runs the campaign map with its normal and elite tabs. The tab is kept in `PveData::_curType`,
 * and each tab remembers its own area in `m_normalArea` or `m_hardArea`. Tabs, paging and battle
 * events all lead to `showArea`, which settles the area with `PveData` and then redraws the
 * arrows, the chests, the page and the title.
 */
#include "screens/campaign/CampaignViewLogic.h"

#include "components/frame/BaseInfoHelper.h"
#include "core/AudioManager.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ServerConfig.h"
#include "core/events/ActivityEvents.h"
#include "core/events/BattleEvents.h"
#include "core/events/CampaignEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/arena/RankData.h"
#include "model/fleet/FormationData.h"
#include "model/modes/LittleViewManage.h"
#include "model/modes/TankFragmentSeekManager.h"
#include "routes/PlayerRoutes.h"
#include "screens/campaign/CampaignParts.h"
#include "screens/campaign/EliteAccess.h"
#include "tables/CampaignTables.h"
#include "ui/toolkit/GuideSteps.h"

namespace zorvy {
namespace {

using Page = route::Campaign::Page;

constexpr int kEliteTab = 1;
constexpr int kFormationMode = 3;
constexpr Color kEliteOrange{255, 140, 35};

bool showsElite() {
    return PveData::get()._curType == StageKind::Elite;
}

/// Where the next elite stage is, or the area before while the normal stages have not opened that one.
int firstEliteArea() {
    // An area at or past the last open one is returned without asking for its lock. Otherwise a
    // locked area 5 gives 4, and the result never falls below the first area.
    const int area = PveData::get().getCamId(StageKind::Elite).area;
    if (area >= PveData::_OpenMaxStage || isEliteAreaUnlocked(area)) return area;
    return std::max(area - 1, kFirstArea);
}

}  // namespace

CampaignViewLogic::CampaignViewLogic(const route::Campaign& route)
    : ViewBaseLogic("campaign/FightingScene", route.notEnterFx ? BASE_LYAER : BASE_II_LYAER), firstPage_(route.page) {
    fullScene = true;
    // Starts on the normal tab even when the route asks for an elite page; `onOpen` selects the
    // elite tab later.
    PveData::get()._curType = StageKind::Normal;
    // Otherwise a result screen would offer to fight the last daily event again.
    LittleViewManage::get()._curType = LittleViewManage::CONST_NONE;
    PveData::get().checkHardStar();
}

void CampaignViewLogic::initEventListener() {
    registerEventListener<event::UserLevelUp>([this] { onLevelUp(); });
    registerEventListener<event::Battle_CompletelyExit>([this] { followLastBattle(); });
    registerEventListener<event::changeHardStage>([this](const event::changeHardStage& news) {
        // An event for the elite area already remembered changes nothing.
        if (const int area = areaOfElite(news.stageId); area != m_hardArea) showArea(area);
    });
    registerEventListener<event::Stage_onUpdate_Star>(
        [this](const event::Stage_onUpdate_Star& news) { eliteChests_.updateStartRewardPer(news.stageId); });
    registerEventListener<event::StageListUpdate>([this] { refreshStars(); });
    registerEventListener<event::BattleStarGetAwardCal>([this](const event::BattleStarGetAwardCal& news) {
        eliteChests_.getStarAwardCal(*news.reply);
        refreshStars();
    });
}

void CampaignViewLogic::onOpen() {
    bindControls();
    bindTabs();
    eliteChests_.bind();
    showDoubleBanner(*this);

    // Comes after the binding, since it may touch the chests, and before the tab is selected, so
    // that the normal tab has an area to return to.
    showArea(PveData::get()._curArea);
    if (firstPage_ == Page::Elite || firstPage_ == Page::EliteStage) tabs_->select(kEliteTab);
    AudioManager::get().playBackgroud(ResConfig::AUDIO_PVE_MAP_BG);
    // Sent last, when the tab and the area are settled.
    if (firstPage_ == Page::NormalList || firstPage_ == Page::EliteStage) postEvent(event::Campaing_EnterCam{});
}

void CampaignViewLogic::bindControls() {
    BaseInfoHelper::showTopLeft(*this, {.title = "战 役"});
    BaseInfoHelper::showTopRight(*this, [this] {
        postEvent(event::Fight_Panel_Update{});
        closeView();
    });
    onClick("btn_left", [this] {
        TankFragmentSeekManager::get()._firstTime = true;
        switchPage(-1);
    });
    onClick("btn_right", [this] { nextArea(); });
    onClick("btn_rank", [] {
        // The tab is read at the click, so one handler serves both rankings.
        RankData::get().openView(showsElite() ? RankData::_CONST_CREAM : RankData::_CONST_COMMON);
    }).setVisible(!ServerConfig::get().IOS_REVIEW);
    onClick("btn_formation",
            [] { postEvent(event::TeamView_OpenView{.mT = kFormationMode, .formationID = FORMATION_ID_2}); });
    onClick("btn_world", [] { showTips(getLang("功能暂未开启，敬请期待！")); });
}

void CampaignViewLogic::bindTabs() {
    tabs_ = make<TabGroup>(*this, std::vector<std::string>{"cb_pt", "cb_jy"},
                           [this](int tab) { switchTab(tab == kEliteTab ? StageKind::Elite : StageKind::Normal); });
    tabs_->mayEnter = [](int tab) {
        if (tab != kEliteTab) return true;
        // The guide is ended before the level is checked, so it ends even when the tab stays shut.
        postEvent(event::Guide_Exit{});
        return checkEliteLevel();
    };
}

void CampaignViewLogic::beTop() {
    offerGuideSteps({{{GuideType::PVEView_Elite}, &node("cb_jy")}});
}

void CampaignViewLogic::onClose() {
    PveData& pve = PveData::get();
    pve._enterCampaignStep = PveData::EnterStep::Choosing;
    // Leaves the map at the next normal stage's area, even if the player closed it on the elite
    // tab.
    pve._curArea = pve.getCamId(StageKind::Normal).area;
    postEvent(event::Menu_Show{});
    AudioManager::get().playBackgroud();
    TankFragmentSeekManager::get().clearSeekState();
}

void CampaignViewLogic::switchTab(StageKind kind) {
    // Must be set first, as `showsElite` reads it in the lines below.
    PveData::get()._curType = kind;
    // Zero means that the elite tab has not been shown yet. Its first area is worked out then, and
    // later visits return to the area last seen.
    if (showsElite() && m_hardArea == 0) m_hardArea = firstEliteArea();
    showArea(showsElite() ? m_hardArea : m_normalArea);
}

void CampaignViewLogic::switchPage(int dir) {
    showArea(PveData::get()._curArea + dir);
}

void CampaignViewLogic::showArea(int area) {
    PveData& pve = PveData::get();
    // While a search pins an elite stage, the area asked for is ignored and both tabs are moved to
    // that stage's area.
    if (const auto& seek = TankFragmentSeekManager::get(); seek.pinsEliteStage()) {
        area = m_normalArea = m_hardArea = pve.switchArea(0, areaOfElite(seek._curSeekPosition));
    } else {
        // The area that `switchArea` returns is the one used from here on, and it is stored for
        // the current tab alone.
        area = (showsElite() ? m_hardArea : m_normalArea) = pve.switchArea(0, area);
    }

    node("btn_left").setVisible(area > pve._areaIdMin);
    node("btn_right").setVisible(area < pve._areaIdMax);
    node("Panel_xingjibaoxiang").setVisible(showsElite());
    // The chests are looked up by a stage, so the area's first one stands for the area.
    if (showsElite()) eliteChests_.updateStartRewardPer(eliteStageId(campaignOf(area, 1)));
    // The pages choose by `PveData::_curArea` and not by an argument, so this comes after
    // `switchArea`.
    pages_.UpdateInfo();

    Label& title = text("txt_area");
    title.setString(AreaDataTemplate::findOrBlank(area).name);
    title.setColor(showsElite() ? kEliteOrange : palette::white);
}

// Going forward passes three gates in turn, each with its own tip: the last open area, the current
// tab's progress, and for elite the progress of the normal stages. The left button has none of
// them.
void CampaignViewLogic::nextArea() {
    const PveData& pve = PveData::get();
    if (pve._curArea >= PveData::_OpenMaxStage) return showTips(getLang("新章节尚未开启，敬请期待！"));

    TankFragmentSeekManager::get()._firstTime = true;
    const int next = pve._curArea + 1;
    if (!pve.canEntryNextArea(pve._curType, next)) return showTips(getLang("完成区域所有关卡后开启"));
    if (showsElite() && !isEliteAreaUnlocked(next)) return showTips(getLang("完成普通关卡后开启!"));
    switchPage(1);
}

void CampaignViewLogic::followLastBattle() {
    const PveData& pve = PveData::get();
    if (!showsElite()) {
        // Zero stands for no battle to follow.
        if (pve._lastBattleStageID == 0) return;
        const int area = parserStageID(pve._lastBattleStageID).area;
        // A battle in another area takes the map there. One in the area already shown turns the
        // page if it was the area's last stage, through `switchPage` and so without the gates of
        // `nextArea`.
        if (area != m_normalArea) return showArea(area);
        if (pve.IsLastStageInArea()) switchPage(1);
        return;
    }

    const int stageId = pve._lastBattleHardStageID;
    // Elite ids count on from `kNoEliteStage`, so the stage at 2 * `kCampaignsPerArea` past it
    // closes the second area, and the id after it opens the third.
    const bool endsArea = stageId != 0 && (stageId - kNoEliteStage) % kCampaignsPerArea == 0;
    if (!endsArea || stageId >= PveData::_maxSpecialStage || !isEliteUnlocked(stageId + 1)) return;
    // The map moves on only if the closing stage has earned a star.
    if (pve.getCustomStar(StageKind::Elite, stageId) > 0) showArea(areaOfElite(stageId + 1));
}

void CampaignViewLogic::refreshStars() {
    // Just the tab in view is refreshed; the other is brought up to date by `showArea` when it is
    // selected.
    if (showsElite()) {
        eliteChests_.refresh();
    } else {
        pages_.UpdateInfo();
    }
}

// After a battle it is the result screen that tells of a new level.
void CampaignViewLogic::onLevelUp() {
    // During a battle the flag is left as it is, and no window opens. The banner below is
    // refreshed in either case.
    if (PveData& pve = PveData::get(); !pve._bIsInBattle) {
        pve._bIsUserLevelIp = false;
        open(route::PersonLevelUp{});
    }
    showDoubleBanner(*this);
}

}  // namespace zorvy
