/*
 * Draws one area's route, names, stars, marker and red points from PveData, and turns a tap on a
 * campaign into a stage screen. The tap selects the campaign and asks for its stages; the list
 * update that follows opens the elite or the normal screen, and _enterCampaignStep keeps other
 * updates from doing so. Handlers that change the view first compare _curArea with their own area.
 * The route's position is held in lastFrameTo, which showRoute sets at once and UpdateCam moves
 * forwards with an animation.
 */
#include "screens/campaign/Campaign_Choose_ViewLogic.h"

#include "components/effects/Effects.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/BattleEvents.h"
#include "core/events/CampaignEvents.h"
#include "core/events/GuideEvents.h"
#include "engine/action/Actions.h"
#include "engine/timeline/Timeline.h"
#include "model/modes/PveData.h"
#include "model/modes/TankFragmentSeekManager.h"
#include "screens/campaign/CampaignParts.h"
#include "screens/campaign/Campaign_Hard_ViewLogic.h"
#include "screens/campaign/Campaign_Normal_ViewLogic.h"
#include "screens/campaign/EliteAccess.h"
#include "tables/CampaignTables.h"
#include "ui/toolkit/GuideSteps.h"

namespace zorvy {
namespace {

using EnterStep = PveData::EnterStep;

/// The legs of the route, from the first campaign to the second and so on.
constexpr FrameRange Campaign_1[]{{1, 61}, {62, 122}, {123, 183}};
constexpr Color kReachableYellow{255, 247, 8};
constexpr Color kReachableShadow{0, 0, 0, 150};
constexpr Vec2 kReachableShadowOffset{2, -2};
constexpr float kFlashTime = .5f;

constexpr std::array<int, 5> kGuideSteps{GuideType::CampaignArea1View_Lvl1Btn_1, GuideType::CampaignArea1View_Lvl1Btn_2,
                                         GuideType::CampaignArea1View_Lvl1Btn_3, GuideType::CampaignArea1View_Lvl1Btn_4,
                                         GuideType::CampaignArea1View_Lvl1Btn_5};

int placeOf(int campaign) {
    // With four campaigns to an area, campaign 6 gives 5 % 4 + 1 = 2.
    return (campaign - 1) % kCampaignsPerArea + 1;
}

/// The frame at which the route has reached that place.
int routeFrame(int place) {
    // Leg i ends at place i + 2, so place 3 reads Campaign_1[1] and gives frame 122. No leg leads
    // to place 1, which stands at frame 1.
    return place > 1 ? Campaign_1[place - 2].to : 1;
}

bool showsElite() {
    return PveData::get()._curType == StageKind::Elite;
}

/// The place up to which the route is drawn after a normal stage.
int placeAfterNormalBattle() {
    const PveData& pve = PveData::get();
    const auto [isLast, next] = pve.isLastCustom(pve._lastBattleStageID);
    // If the next campaign begins another area, its place is 1 and its frame 1. UpdateCam then
    // draws nothing, since lastFrameTo is never below 1.
    if (isLast && pve.canEntryNorByStageID(next).newest) return placeOf(parserStageID(next).campaign);
    // Progress has already left the area of this battle, so its route is complete.
    if (parserStageID(pve._lastStageid).area > parserStageID(pve._lastBattleStageID).area) return kCampaignsPerArea;
    return placeOf(parserStageID(std::max(pve._lastBattleStageID, pve._lastStageid)).campaign);
}

}  // namespace

Campaign_Choose_ViewLogic::Campaign_Choose_ViewLogic(int area)
    : ViewBaseLogic(PveData::layoutOfArea(area)), area_(area) {
    // Until select() moves the step on, enterSelected ignores list updates.
    PveData::get()._enterCampaignStep = EnterStep::Choosing;
}

template <class Event>
void Campaign_Choose_ViewLogic::whileOnShow(std::function<void()> handler) {
    // The area is compared when the event comes, not when the listener is registered, because
    // _curArea can change in between.
    registerEventListener<Event>([this, handler = std::move(handler)] {
        if (PveData::get()._curArea == area_) handler();
    });
}

void Campaign_Choose_ViewLogic::initEventListener() {
    // currentPlace gives 0 when no campaign here carries the marker; the first one is then
    // selected, as places count from 1.
    whileOnShow<event::Campaing_EnterCam>([this] { select(std::max(currentPlace(), 1)); });
    whileOnShow<event::StageListUpdate>([this] { enterSelected(); });
    // Both battle events set the flag whichever area is shown. Were the exit filtered by area, a
    // hidden chart could keep the flag and hold its route back in UpdateInfo for good.
    registerEventListener<event::Battle_Enter>([this] { underBattle_ = true; });
    registerEventListener<event::Battle_CompletelyExit>([this] {
        underBattle_ = false;
        if (PveData::get()._curArea == area_) followLastBattle();
    });
    whileOnShow<event::StageLastStageId>([this] { UpdateInfo(); });
}

void Campaign_Choose_ViewLogic::onOpen() {
    for (int place = 1; place <= kCampaignsPerArea; ++place) {
        onClick(campaignButton(place), [this, place] { onCampaignTapped(place); });
    }
}

void Campaign_Choose_ViewLogic::beTop() {
    // The button is located for the first area alone, while the event below goes out from any
    // area.
    if (area_ == kFirstArea) locateGuideSteps({kGuideSteps.begin(), kGuideSteps.end()}, campaignButton(1));
    event::Guide_Wanna ready{{kGuideSteps.begin(), kGuideSteps.end()}};
    ready.keys.push_back(GuideType::MainView_PVE_Talk);
    postEvent(ready);
}

bool Campaign_Choose_ViewLogic::canEnter(int place) const {
    return PveData::get().canEntryCamByIdx(PveData::get()._curType, area_, place);
}

int Campaign_Choose_ViewLogic::currentPlace() const {
    const PveData::Position next = PveData::get().getCamId(PveData::get()._curType);
    if (area_ == next.area) return placeOf(next.campaign);
    // On the elite tab progress may point into an area that is still locked. The marker then stays
    // on this area's last campaign instead of vanishing: with next.area 2 locked, the chart of
    // area 1 returns place 4.
    const bool nextAreaIsLocked = showsElite() && area_ < next.area && !isEliteAreaUnlocked(area_ + 1);
    return nextAreaIsLocked ? kCampaignsPerArea : 0;
}

void Campaign_Choose_ViewLogic::UpdateInfo() {
    updateCamInfo();
    // The news of a victory comes while its battle is under way. The route waits for the battle's end, which draws
    // it on to the campaign that the victory opened.
    if (!underBattle_) showRoute();
    UpdateRedPoint();
}

void Campaign_Choose_ViewLogic::showRoute() {
    // The search runs down from the last place and stops at 1 even if that cannot be entered, so
    // the route always has a frame to stand at.
    int reached = kCampaignsPerArea;
    while (reached > 1 && !canEnter(reached)) --reached;
    // A route that is being drawn on to that campaign is left to end its way.
    if (routeFrame(reached) == lastFrameTo && timeline().isPlaying()) return;
    lastFrameTo = routeFrame(reached);
    gotoFrameAndPause(lastFrameTo);
}

void Campaign_Choose_ViewLogic::updateCamInfo() {
    for (int place = 1; place <= kCampaignsPerArea; ++place) showCampaign(place);
    showMarker();
}

void Campaign_Choose_ViewLogic::showCampaign(int place) {
    const PveData& pve = PveData::get();
    const int campaign = campaignOf(area_, place);
    Node& spot = campaignButton(place);

    Label& name = text(fmt::format("Text_{}", place));
    name.setString(CampaignDataTemplate::findOrBlank(campaign).name);
    // A reachable campaign is named in yellow on a soft shadow, a closed one in plain white.
    TextEffects look = name.getEffects();
    // Only the shadow and its offset are changed in the copy; the label's other effects go back as
    // they were. A closed campaign gets a zero offset.
    look.shadowColor = kReachableShadow;
    look.shadowOffset = canEnter(place) ? kReachableShadowOffset : Vec2{};
    name.setEffects(look);
    name.setColor(canEnter(place) ? kReachableYellow : palette::white);
    spot.child("ships").setGrey(!canEnter(place));

    const int grade = pve.getCamStar(pve._curType, area_, campaign).grade;
    Node& stars = spot.child("stars");
    // Stars appear just for campaigns before the current one. The current campaign shows none,
    // even with a grade above 0.
    stars.setVisible(grade > 0 && campaign < pve.getCamId(pve._curType).campaign);
    showStars(stars, pve._curType, grade);

    // The arrow stays with its campaign once placed, so that a player who pages away and back still finds it.
    const auto& seek = TankFragmentSeekManager::get();
    // The place is overwritten by a new match but not cleared when the search ends, and the next
    // line hides the arrow on the normal tab.
    if (seek.pinsEliteStage() && seek._curSeekPosition == eliteStageId(campaign)) arrowPlace_ = place;
    spot.child("arrowSp").setVisible(showsElite() && arrowPlace_ == place);
}

void Campaign_Choose_ViewLogic::showMarker() {
    // This runs on every refresh, so the old marker goes first, even when no new one follows.
    // Otherwise markers would pile up.
    if (marker_) marker_->closeAtOnce();
    const int place = currentPlace();
    if (place == 0 || TankFragmentSeekManager::get()._seekActive) return;
    marker_ = &openEffect(campaignButton(place).child("marker"), Effect::frame_EffectBattle_choose);
}

void Campaign_Choose_ViewLogic::UpdateRedPoint() {
    for (int place = 1; place <= kCampaignsPerArea; ++place) {
        const PveData::Position position{area_, campaignOf(area_, place)};
        // Stage 0 in the id stands for the campaign as a whole, not for one of its stages.
        const int group = normalStageId(area_, position.campaign, 0);
        const bool hasChest = !PveData::get().checkStarReward(StageKind::Normal, group, position).ret.empty();
        node(fmt::format("img_tishi{}", place)).setVisible(hasChest && !showsElite());
    }
}

void Campaign_Choose_ViewLogic::UpdateCam(int place) {
    // The route is never drawn backwards: a place at or before the present frame is ignored, as is
    // one that cannot be entered.
    if (!canEnter(place) || routeFrame(place) <= lastFrameTo) return;
    // The exchange yields the old end as the start and stores the new end in one step. From frame
    // 61, place 3 plays 61 to 122; from frame 1 it plays both legs, 1 to 122.
    playByName({std::exchange(lastFrameTo, routeFrame(place)), routeFrame(place)});
}

// UpdateCam has to come before showRoute. It stores the new end frame and starts the timeline, by
// which showRoute recognises a running animation and leaves it alone; the other way round,
// showRoute would jump to the end and leave nothing to draw.
void Campaign_Choose_ViewLogic::followLastBattle() {
    const PveData& pve = PveData::get();
    if (showsElite()) {
        UpdateCam(placeOf(pve.getCamId(StageKind::Elite).campaign));
    } else if (pve._lastBattleStageID != 0) {
        UpdateCam(placeAfterNormalBattle());
    }
    // Another feature's battle draws nothing, and leaves the route as the news during it left it.
    showRoute();
    updateCamInfo();
}

void Campaign_Choose_ViewLogic::onCampaignTapped(int place) {
    Node& flash = campaignButton(place).child("flash");
    // Without this, the hide pending from an earlier tap would cut the new flash short.
    flash.stopAllActions();
    flash.runAction(act::sequence(act::show(), act::delay(kFlashTime), act::hide()));

    if (!canEnter(place)) return showTips(getLang("请先通关前面的战役"));
    // An elite campaign needs both: its turn in the elite order, checked above, and its own
    // unlocking.
    if (showsElite() && !isEliteUnlocked(eliteStageId(campaignOf(area_, place)))) {
        return showTips(getLang("完成普通关卡后开启!"));
    }
    postEvent(event::Guide_Exit{});
    select(place);
}

void Campaign_Choose_ViewLogic::select(int place) {
    PveData& pve = PveData::get();
    pve.selectCampaign(campaignOf(area_, place));
    // The step is set before the request, because enterSelected drops a list update that finds any
    // other step.
    pve._enterCampaignStep = EnterStep::ListRequested;
    pve.checkStar(pve._curCam, pve._curType);
}

void Campaign_Choose_ViewLogic::enterSelected() {
    PveData& pve = PveData::get();
    // The first update moves the step on to StagesOpen, so further updates while the stage screen
    // is open do not open a second one.
    if (pve._enterCampaignStep != EnterStep::ListRequested) return;
    pve._enterCampaignStep = EnterStep::StagesOpen;
    if (showsElite()) {
        openScreen<Campaign_Hard_ViewLogic>();
        return;
    }
    // A result screen may lead straight on into the next campaign.
    if (pve._curCam < pve._campaignMax) pve.checkStar(pve._curCam + 1, StageKind::Normal);
    openScreen<Campaign_Normal_ViewLogic>();
}

}  // namespace zorvy
