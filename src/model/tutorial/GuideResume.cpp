// Going on after a login. Most steps point into screens that are not open then, so the tutorial goes back to a step of
// the harbour, or opens the screen itself once the battle line has arrived.

#include <algorithm>
#include <utility>

#include "core/events/BattleEvents.h"
#include "core/events/FleetEvents.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/battle/BattleLogic.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankInfo.h"
#include "model/fleet/TeamViewManager.h"
#include "model/gear/PartsData.h"
#include "model/gear/WorkShopManager.h"
#include "model/modes/PveData.h"
#include "model/player/PlayerData.h"
#include "model/tutorial/GuideManager.h"
#include "routes/FleetRoutes.h"
#include "routes/HomeRoutes.h"
#include "routes/LoginRoutes.h"
#include "routes/OpenIfBuilt.h"
#include "routes/ShopRoutes.h"
#include "tables/BattleTypes.h"

namespace zorvy {
namespace {

using namespace GuideType;

// jumpToLateChapter tests the workshop's level first. Were it not the higher one, a player who
// reaches the reserve level would land behind the reserve steps at once.
static_assert(WorkShopManager::OPEN_LIMIT_LEVEL > TeamViewManager::RESERVE_TANK_LEVEL,
              "The jump to the workshop would cut off the steps about the reserve ship");
// With a reserve level of 20 the jump would already act at 19 and put the key on GrabView_Compose,
// past the treasure hunt. From 21 on it acts at 20 at the earliest.
static_assert(TeamViewManager::RESERVE_TANK_LEVEL >= 21,
              "The jump to the reserve ship, a level before it, would cut off the steps of level 19");

constexpr const char* kFirstStage = "100101";
/// A stored key above this marks an account that skipped the tutorial.
constexpr int kHighestRealKey = 200;
constexpr int kAnyLevel = 0;
// Works as a mark because a rule that names a real key never needs 0, the value before the first
// step.
constexpr int kKeepKey = 0;
/// The arrows of a screen opened with this step through the battle line.
constexpr int kFromLine = 1;

/// The steps that start a battle. Each victory brings a level, from this one on, and its popup stores a statistics key.
constexpr int kLevelOfFirstVictory = 2;
// The order matters: the index is also the offset from StatisticsLevelUp_1 and from
// kLevelOfFirstVictory. The third battle has index 2, so it counts as won from level 4 on.
constexpr int kBattleSteps[] = {CampaignNormalView_BattleBtn_1, CampaignNormalView_BattleBtn_2,
                                CampaignNormalView_BattleBtn_3, CampaignNormalView_BattleBtn_4,
                                CampaignNormalView_BattleBtn_5};

// What onNextGuide does once the key is set. FirstStage, Store, Shop and Hunt act at once; Fleet
// and those after it arm a listener that waits for an event.
enum class Then {
    Nothing,
    FirstStage,
    Store,
    Shop,
    Hunt,
    Fleet,
    SecondShip,
    ThirdShip,
    ShipDetail,
    ShipUpgrade,
    PartChooser,
    PartInfo,
    PartRemould,
    Skills,
};

struct ResumeRule {
    // Must equal the player's level, unless it is kAnyLevel; it is not a minimum.
    int level;
    /// The stored keys that it applies to: a stretch of the order.
    int first;
    // Included in the stretch, and compared by position in the step list, not by number.
    int last;
    // Taken as the last completed step, so the one that follows it in the list is what the player
    // is shown. With FirstBattle_CloseView here, MainView_TeamBtn_1 comes next.
    int curKey;
    Then then = Then::Nothing;
};

// The first match wins, so stretches that overlap at one level would depend on the order of the
// rows. A key without a rule is kept: after TanListView_ChangeBtn the next step, MainView_PVEBtn,
// is on the harbour anyway. Rules with a level can also move the key forward: at level 8,
// MainView_PVE_Talk becomes ViewCtrl_CloseView_10, so that MainView_Activity_1 is next.
constexpr ResumeRule kRules[] = {
    {kAnyLevel, Camp_ChooseView, Camp_ChooseView, kKeepKey, Then::FirstStage},
    {kAnyLevel, StartFirstPveView, StartFirstPveView, FirstBattle_CloseView},
    {kAnyLevel, MainView_TeamBtn_1, MainView_TeamBtn_1, kKeepKey, Then::Fleet},
    {kAnyLevel, TeamView_Tank_2, TeamView_Tank_2, kKeepKey, Then::SecondShip},
    {kAnyLevel, MainView_PVEBtn, CampaignArea1View_Lvl1Btn_1, TanListView_ChangeBtn},
    {kAnyLevel, CampaignNormalView_BattleBtn_1, CampaignNormalView_BattleBtn_1, FirstBattle_CloseView_2},
    {kAnyLevel, MainView_ShopBtn, MainView_ShopBtn, kKeepKey, Then::Shop},
    {kAnyLevel, ShopView_Spy2Btn, ShopView_Spy2Btn, FlashCardView_CloseBtn},
    {kAnyLevel, MainView_TeamBtn_2, MainView_TeamBtn_2, kKeepKey, Then::Fleet},
    {kAnyLevel, TeamView_Tank_3, TeamView_Tank_3, kKeepKey, Then::ThirdShip},
    {kAnyLevel, MainView_PVEBtn_2, CampaignArea1View_Lvl1Btn_2, TanListView_ChangeBtn_2},
    {kAnyLevel, MainView_TeamBtn_3, MainView_TeamBtn_3, kKeepKey, Then::Fleet},
    {kAnyLevel, TeamView_Detail, TeamView_Detail, kKeepKey, Then::ShipDetail},
    {kAnyLevel, TeamView_Detail_Upgrade, TankView_Upgrade, kKeepKey, Then::ShipUpgrade},
    {kAnyLevel, MainView_PVEBtn_3, CampaignArea1View_Lvl1Btn_3, ViewCtrl_CloseView_3},
    {kAnyLevel, MainView_TeamBtn_4, MainView_TeamBtn_4, kKeepKey, Then::Fleet},
    {kAnyLevel, TeamView_Parts_1, TeamView_Parts_1, kKeepKey, Then::PartChooser},
    {kAnyLevel, PartsView_Equip, PartsView_Equip, kKeepKey, Then::Fleet},
    {kAnyLevel, TeamView_Parts_2, PartsView_Upgrade, TeamView_Parts_2, Then::PartInfo},
    {kAnyLevel, PartsView_Upgrade_MakeSure, PartsView_Upgrade_MakeSure, ViewCtrl_CloseView_5},
    {kAnyLevel, MainView_PVEBtn_4, CampaignArea1View_Lvl1Btn_4, ViewCtrl_CloseView_5},
    {kAnyLevel, MainView_TeamBtn_5, MainView_TeamBtn_5, kKeepKey, Then::Fleet},
    {kAnyLevel, TeamView_Skill, TeamView_Skill, kKeepKey, Then::Skills},
    {kAnyLevel, TankSkillView_Upgrade_1, CampaignArea1View_Lvl1Btn_5, ViewCtrl_CloseView_7},
    {kAnyLevel, MainView_TeamBtn_6, MainView_TeamBtn_6, kKeepKey, Then::Fleet},
    {kAnyLevel, TeamView_Parts_3, TeamView_Parts_3, kKeepKey, Then::PartInfo},
    {kAnyLevel, PartsView_Remould, PartsView_Remould, kKeepKey, Then::PartRemould},
    {kAnyLevel, PartsView_Remould_MakeSure, MainView_PVEBtn_6, ViewCtrl_CloseView_9},
    {kAnyLevel, MainView_TeamBtn_Reserve, MainView_TeamBtn_Reserve, kKeepKey, Then::Fleet},

    {8, MainView_PVE_Talk, MainView_PVE_Talk, ViewCtrl_CloseView_10},
    {9, MainView_Activity_1, MainView_Recharge_1, ViewCtrl_CloseView_11},
    {10, SupplyView_Recharge_1, MainView_Activity_2, ViewCtrl_CloseView_12},
    {10, Activity_LevelReward, TeamView_Tank_4, ViewCtrl_CloseView_13},
    {10, TanListView_ChangeBtn_3, TanListView_ChangeBtn_3, kKeepKey, Then::Fleet},
    {10, TeamView_Detail_2, TeamView_Detail_Remould, TeamView_Detail_2, Then::ShipDetail},
    {12, Tank_Remould_MakeSure, Tank_Remould_MakeSure, ViewCtrl_CloseView_14},
    {13, MainView_Fun_Button_1, ViewCtrl_CloseView_15, ViewCtrl_CloseView_15},
    {14, MainView_Activity_3, MainView_Fun_Button_2, ViewCtrl_CloseView_16},
    {15, TechView_Upgrade, ArenaView_Open, ViewCtrl_CloseView_17},
    {15, ArenaView_Challenge, ArenaView_Challenge, ViewCtrl_CloseView_18},
    {15, MainView_TeamBtn_8, TankView_Training, MainView_TeamBtn_8, Then::Fleet},
    {15, TankView_Training_MakeSure, TankView_Training_MakeSure, TankView_Training_Save, Then::Store},
    {16, TankView_Training_Save, ViewCtrl_CloseView_21, ViewCtrl_CloseView_21},
    {17, Main_Mission, MainView_PVEBtn_7, ViewCtrl_CloseView_19},
    {18, PVEView_Elite, ViewCtrl_CloseView_22, ViewCtrl_CloseView_22},
    {19, Main_Guard, GrabView_Piece, ViewCtrl_CloseView_20},
    {19, GrabView_Plunder, GrabView_Close_Result, GrabView_Close_Result, Then::Hunt},
};

// A number that is not in the list has position 0 and so comes before every real step. Equal keys
// are not before each other.
bool isBefore(int key, int other) {
    return GuideStepList::getStepByKey(key) < GuideStepList::getStepByKey(other);
}

/// The step that a stored key stands for.
int stepOf(int key, int level) {
    // Needs the five statistics keys to be consecutive numbers: StatisticsLevelUp_3 gives index 2,
    // the third battle. The level is not checked here, since such a key is stored by the popup of
    // a victory.
    if (key >= StatisticsLevelUp_1 && key <= StatisticsLevelUp_5) return kBattleSteps[key - StatisticsLevelUp_1];
    // The steps after a battle need its spoils, so one that was begun and not won is pointed at again.
    const int* battle = std::ranges::find(kBattleSteps, key);
    // For the third battle the limit is 2 + 2, so at level 3 it is unfinished and at level 4 it is
    // won.
    const bool unfinished = battle != std::end(kBattleSteps) && level < kLevelOfFirstVictory + (battle - kBattleSteps);
    // One position back is the stage button before the battle, which a rule then takes back to the
    // harbour. A battle step itself would match no rule, except the first.
    return unfinished ? GuideStepList::getKeyByStep(GuideStepList::getStepByKey(key) - 1) : key;
}

// Null if no rule fits. Otherwise the pointer leads into the constant table and stays valid.
const ResumeRule* findRule(int key, int level) {
    const ResumeRule* rule = std::ranges::find_if(kRules, [=](const ResumeRule& each) {
        return (each.level == kAnyLevel || each.level == level) && !isBefore(key, each.first) &&
               !isBefore(each.last, key);
    });
    return rule == std::end(kRules) ? nullptr : rule;
}

// Position 0 is the first ship of the battle line. The result is empty if TankInfo has no ship of
// that id, and the openers that need a ship then do nothing.
std::optional<std::string> firstShip() {
    const std::string sid = BattleTankListData::get().GetTankIDByPos(0);
    return TankInfo::get().getTankByID(sid) ? std::optional(sid) : std::nullopt;
}

void openFleet() {
    postEvent(event::TeamView_OpenView{});
}

// The position, counted from 0, is a template argument because armOpener takes a plain function
// pointer, which could not carry a captured value.
template <int kPosition>
void openShipList() {
    openIfBuilt(route::TankList{kPosition});
}

// The route must declare from before sid, as designated initializers follow the order of
// declaration. TankSkill has them the other way round, so openSkills builds its route itself.
template <class Route>
void openFirstShip() {
    if (const auto sid = firstShip()) openIfBuilt(Route{.from = kFromLine, .sid = *sid});
}

void openPartChooser() {
    openFleet();
    openIfBuilt(route::PartsChoose{});
}

// Without a ship nothing opens. With a ship whose first part is missing or unknown, the fleet
// still opens, but not the part's screen.
template <route::PartsInfo::Tab kTab>
void openFirstPart() {
    const auto sid = firstShip();
    if (!sid) return;
    openFleet();
    const auto& parts = BattleTankListData::get().GetTankByID(*sid).partslist();
    // The list must be tested for emptiness before its first element is read.
    if (!parts.empty() && PartsData::get().getPartByID(parts[0]))
        openIfBuilt(route::PartsInfo{kFromLine, kTab, parts[0]});
}

void openSkills() {
    const auto sid = firstShip();
    if (!sid) return;
    openFleet();
    openIfBuilt(route::TankSkill{.sid = *sid, .from = kFromLine});
}

}  // namespace

void GuideManager::JudgeStep() {
    // The flag is set before anything else happens, so a call made while the first one is still
    // running returns here too.
    if (std::exchange(judged_, true)) return;
    open(route::Home{});
    const PlayerData& player = PlayerData::get();
    const int key = player.guide;

    if (!player.createrole) {
        // Role creation is itself a step of the list, so a player who has not got that far starts
        // at the first video and is not sent to the role screen directly.
        if (!_isComplete && key < Camp_ChooseView) return onNextGuide(0);
        // The first stage is still to come, whatever was stored about it.
        if (!_isComplete) curKey_ = key == StartFirstPveView ? Camp_ChooseView : key;
        // onRoleCreated goes on from the key set above.
        return open(route::RoleCreation{});
    }
    if (_isComplete) return;
    // Nothing is left to show, so the key is taken over without rules and without a message to the
    // server.
    if (player.level >= kLevelCeiling || key == LAST_STEP) {
        curKey_ = key;
    } else if (key > kHighestRealKey) {
        DceGuideStep(LAST_STEP);
    } else {
        // The role exists, so the steps up to its creation count as done. A stored 0 becomes
        // Camp_ChooseView, whose rule starts the first stage.
        onNextGuide(std::max<int>(key, Camp_ChooseView));
    }
}

// Arms a listener that cancels itself before it works, so the screen opens once, even if the event
// comes again.
template <class Event>
void GuideManager::armOpener(void (*work)()) {
    opener_ = EventSystem::get().registerEventListener<Event>([this, work] {
        opener_.cancel();
        work();
    });
}

// Turns the stored key into a step, finds its rule, sets the current key and opens what the rule
// asks for. For example, the third battle stored at level 3 becomes CampaignArea1View_Lvl1Btn_3,
// whose rule gives ViewCtrl_CloseView_3, and MainView_PVEBtn_3 is pointed at next.
void GuideManager::onNextGuide(int key) {
    using namespace event;
    using Tab = route::PartsInfo::Tab;
    key = stepOf(key, PlayerData::get().level);
    const ResumeRule* rule = findRule(key, PlayerData::get().level);
    curKey_ = rule && rule->curKey != kKeepKey ? rule->curKey : key;
    // Such a number, 0 among them, fits no rule either, so the tutorial starts from the beginning
    // and asks for the first video itself.
    if (GuideStepList::getStepByKey(key) == 0) {
        curKey_ = 0;
        postEvent(Guide_Wanna{{Play_FirstVideo}});
    }

    switch (rule ? rule->then : Then::Nothing) {
        case Then::Nothing: break;
        case Then::FirstStage: enterFirstStage({}); break;
        // The rule has skipped a step, so the new key is sent to the server. The other cases leave
        // the stored key as it is.
        case Then::Store: DceGuideStep(curKey_); break;
        case Then::Shop: openIfBuilt(route::Shop{route::Shop::Page::Agents}); break;
        case Then::Hunt: GrabTreasureManager::OpenMainView(); break;
        case Then::Fleet: armOpener<Guide_Step_OpenTeamView>(openFleet); break;
        case Then::SecondShip: armOpener<Guide_Step_OpenTankListView>(openShipList<1>); break;
        case Then::ThirdShip: armOpener<Guide_Step_OpenTankListView>(openShipList<2>); break;
        case Then::ShipDetail: armOpener<Guide_Step_OpenTankDetailView>(openFirstShip<route::TankDetail>); break;
        case Then::ShipUpgrade: armOpener<Guide_Step_OpenTankUpgradeView>(openFirstShip<route::TankUpgrade>); break;
        case Then::PartChooser: armOpener<Guide_Step_OpenPartsView>(openPartChooser); break;
        // This case and the next wait for the same event and differ in the tab that they open.
        case Then::PartInfo: armOpener<Guide_Step_OpenPartsUpgradeView>(openFirstPart<Tab::Info>); break;
        case Then::PartRemould: armOpener<Guide_Step_OpenPartsUpgradeView>(openFirstPart<Tab::Remould>); break;
        case Then::Skills: armOpener<Guide_Step_OpenSkillUpgradeView>(openSkills); break;
    }
    // Has to come after the rule, whose key it may still move forward, and before the event below,
    // which reads the result.
    jumpToLateChapter();
    // The harbour came to the top before the tutorial knew where it stood.
    postEvent(Guide_MainBeTop{});
}

// Catches up a player whose level has outgrown the steps in between. With a reserve level of 21,
// level 20 gives GrabView_Compose, and the next step waits for 21; at 21 the key is
// ViewCtrl_CloseView_Reserve, and the fleet button is next.
void GuideManager::jumpToLateChapter() {
    const auto catchUpWith = [this](int key) {
        // Moves forward only, so a player who is further along keeps the place.
        if (isBefore(curKey_, key)) curKey_ = key;
    };
    const int level = PlayerData::get().level;
    if (level >= WorkShopManager::OPEN_LIMIT_LEVEL) {
        catchUpWith(ViewCtrl_CloseView_WorkShop);
    } else if (TeamViewManager::RESERVE_OPEN && level >= TeamViewManager::RESERVE_TANK_LEVEL - 1) {
        catchUpWith(level < TeamViewManager::RESERVE_TANK_LEVEL ? GrabView_Compose : ViewCtrl_CloseView_Reserve);
    }
}

// Example: the first battle is lost at level 1 with FirstBattle_CloseView_2 as the key. stepOf
// goes back to CampaignArea1View_Lvl1Btn_1, its rule names TanListView_ChangeBtn, and the step to
// offer again is MainView_PVEBtn.
void GuideManager::retryUnwonBattle(const std::vector<int>& offered) {
    const int level = PlayerData::get().level;
    // The first battle's victory is followed by a step of its own, which its defeat screen offers too.
    const int battle = curKey_ == FirstBattle_CloseView_2 ? CampaignNormalView_BattleBtn_1 : curKey_;
    const int before = stepOf(battle, level);
    // Unchanged means that the battle was won, or that the key does not belong to a battle.
    if (before == battle) return;
    const ResumeRule* rule = findRule(before, level);
    if (!rule || rule->curKey == kKeepKey) return;
    // Only the harbour offers the way back to the campaign, and it is on top once the battle is over.
    const int retry = GuideStepList::keyAfter(rule->curKey);
    if (std::ranges::find(offered, retry) == offered.end()) return;
    // A step in begun_ would not begin a second time in this run. The loop must end before
    // DceGuideStep, which changes the curKey_ that bounds it.
    for (int step = GuideStepList::getStepByKey(retry); step <= GuideStepList::getStepByKey(curKey_); ++step) {
        begun_.erase(GuideStepList::getKeyByStep(step));
    }
    DceGuideStep(rule->curKey);
}

void GuideManager::onRoleCreated(const std::function<void()>& closeScreens) {
    if (isFirstBattle()) {
        // The function is captured by copy, because the callback may run after the caller's
        // reference has gone.
        return enterFirstStage([closeScreens] {
            closeScreens();
            postEvent(event::Guide_Exit{});
        });
    }
    closeScreens();
    if (_isComplete) return;
    if (curKey_ > kHighestRealKey) return DceGuideStep(LAST_STEP);
    // The openers are armed in here, so this must come before resumeTutorial, or nothing would be
    // listening for its events.
    onNextGuide(curKey_);
    // The battle line arrived long ago.
    BattleTankListData::resumeTutorial();
}

// The callback is empty when the stage is entered on login, where no role screens have to be
// closed.
void GuideManager::enterFirstStage(std::function<void()> behindCover) {
    PveData::get()._bIsInBattle = true;
    postEvent(event::Battle_Enter{.targetID = kFirstStage, .type = BATTLE_TYPE_STAGE, .cb = std::move(behindCover)});
    BattleLogic::get().PauseOnBattleStart(true);
}

}  // namespace zorvy
