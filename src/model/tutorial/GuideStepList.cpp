/*
 * Keeps the whole order of the tutorial in one constant table and answers questions about it by
 * searching that table. A position is the row's index plus one, which leaves 0 free for a key that
 * is not listed; turning a key into a position, moving by one and turning it back gives its
 * neighbour. There is no changing state, so the functions can be called at any time and in any
 * order. Moving or inserting a row changes what follows a key, and with it the stretches and
 * targets of the rules in GuideResume.cpp.
 */
#include "model/tutorial/GuideStepList.h"

#include <algorithm>

#include "model/fleet/TeamViewManager.h"

namespace zorvy::GuideStepList {
namespace {

using namespace GuideType;
using enum GuideScreen;

// Shared with jumpToLateChapter, so the level that the reserve rows demand and the level at which
// players are moved to them stay the same.
constexpr int kReserveLevel = TeamViewManager::RESERVE_TANK_LEVEL;

// The order of the rows is the order of play. Fields that are left out take the defaults of
// GuideData: a pointer, no talk, any level, an opacity of 120. Each key may stand here once, since
// a search stops at the first match. A demanded level has to be met exactly, so a row with 9 does
// not begin at 10, and a player who levels past it depends on the resume rules or the late jump.
// The last two rows are never shown, but they need their places: the jump to the workshop compares
// positions, and LAST_STEP is the final key.
constexpr GuideData LIST[] = {
    {.key = Play_FirstVideo, .logic = Video},
    {.key = Start_FightView, .logic = FightStart, .guideStep = 1},
    {.key = End_FightView, .logic = FightEnd, .guideStep = 2},
    {.key = GuideTyperView, .logic = Typer},
    {.key = Camp_ChooseView, .logic = RoleCreation},
    {.key = StartFirstPveView, .logic = FirstPve, .guideStep = 4},
    {.key = FirstBattle_CloseView, .logic = GoHome},
    {.key = MainView_TeamBtn_1, .guideStep = 5},
    {.key = TeamView_Tank_2, .guideStep = 6},
    {.key = TanListView_ChangeBtn},
    {.key = MainView_PVEBtn, .guideStep = 7},
    {.key = CampaignArea1View_Lvl1Btn_1},
    {.key = CampaignNormalView_BattleBtn_1},
    {.key = FirstBattle_CloseView_2, .logic = GoHome},
    {.key = MainView_ShopBtn, .guideStep = 8},
    {.key = ShopView_Spy2Btn, .maskOpacity = 178},
    {.key = FlashCardView_CloseBtn},
    {.key = MainView_TeamBtn_2},
    {.key = TeamView_Tank_3},
    {.key = TanListView_ChangeBtn_2},
    {.key = MainView_PVEBtn_2, .guideStep = 9},
    {.key = CampaignArea1View_Lvl1Btn_2},
    {.key = CampaignNormalView_BattleBtn_2, .guideStep = 10},
    {.key = MainView_TeamBtn_3, .guideStep = 11},
    {.key = TeamView_Detail},
    {.key = TeamView_Detail_Upgrade},
    {.key = TankView_Upgrade, .guideStep = 12},
    {.key = ViewCtrl_CloseView_3, .logic = GoHome},
    {.key = MainView_PVEBtn_3, .guideStep = 13},
    {.key = CampaignArea1View_Lvl1Btn_3},
    {.key = CampaignNormalView_BattleBtn_3},
    {.key = MainView_TeamBtn_4, .guideStep = 14},
    {.key = TeamView_Parts_1, .guideStep = 15},
    {.key = PartsView_Equip},
    {.key = TeamView_Parts_2, .guideStep = 16},
    {.key = PartsView_Upgrade, .guideStep = 17},
    {.key = PartsView_Upgrade_MakeSure},
    {.key = ViewCtrl_CloseView_5, .logic = GoHome},
    {.key = MainView_PVEBtn_4, .guideStep = 18},
    {.key = CampaignArea1View_Lvl1Btn_4},
    {.key = CampaignNormalView_BattleBtn_4},
    {.key = MainView_TeamBtn_5, .guideStep = 19},
    {.key = TeamView_Skill},
    {.key = TankSkillView_Upgrade_1, .guideStep = 20},
    {.key = TankSkillView_Upgrade_2},
    {.key = TankSkillView_Upgrade_3},
    {.key = ViewCtrl_CloseView_7, .logic = GoHome},
    {.key = MainView_PVEBtn_5, .guideStep = 21},
    {.key = CampaignArea1View_Lvl1Btn_5},
    {.key = CampaignNormalView_BattleBtn_5, .guideStep = 22},
    {.key = MainView_TeamBtn_6, .guideStep = 23},
    {.key = TeamView_Parts_3},
    {.key = PartsView_Remould},
    {.key = PartsView_Remould_MakeSure},
    {.key = ViewCtrl_CloseView_9, .logic = GoHome},
    {.key = MainView_PVEBtn_6},
    {.key = MainView_PVE_Talk, .logic = PveTalk, .guideStep = 24},
    {.key = ViewCtrl_CloseView_10, .logic = GoHome, .demandLevel = 8},
    {.key = MainView_Activity_1, .guideStep = 25, .demandLevel = 8},
    {.key = ViewCtrl_CloseView_11, .logic = GoHome, .demandLevel = 9},
    {.key = MainView_Recharge_1, .guideStep = 26, .demandLevel = 9},
    {.key = SupplyView_Recharge_1, .guideStep = 27, .demandLevel = 9},
    {.key = ViewCtrl_CloseView_12, .logic = GoHome, .demandLevel = 10},
    {.key = MainView_Activity_2, .guideStep = 28, .demandLevel = 10},
    {.key = Activity_LevelReward, .demandLevel = 10},
    {.key = ViewCtrl_CloseView_13, .logic = GoHome, .demandLevel = 10},
    {.key = MainView_TeamBtn_7, .guideStep = 29, .demandLevel = 10},
    {.key = TeamView_Tank_4, .demandLevel = 10},
    {.key = TanListView_ChangeBtn_3, .demandLevel = 10},
    {.key = TeamView_Detail_2, .guideStep = 30, .demandLevel = 10},
    {.key = TeamView_Detail_Remould, .demandLevel = 10},
    {.key = Tank_Remould_MakeSure, .guideStep = 31, .demandLevel = 10},
    {.key = ViewCtrl_CloseView_14, .logic = GoHome, .demandLevel = 12},
    {.key = MainView_Fun_Button_1, .guideStep = 32, .exitGuideStep = 33, .demandLevel = 12},
    {.key = ViewCtrl_CloseView_15, .logic = GoHome, .demandLevel = 13},
    {.key = MainView_Activity_3, .guideStep = 34, .demandLevel = 13},
    {.key = ViewCtrl_CloseView_16, .logic = GoHome, .demandLevel = 14},
    {.key = MainView_Fun_Button_2, .guideStep = 35, .demandLevel = 14},
    {.key = TechView_Upgrade, .demandLevel = 14},
    {.key = ViewCtrl_CloseView_17, .logic = GoHome, .demandLevel = 15},
    {.key = MainView_Fun_Button_3, .guideStep = 36, .demandLevel = 15},
    {.key = ArenaView_Open, .demandLevel = 15},
    {.key = ArenaView_Challenge, .guideStep = 37, .demandLevel = 15},
    {.key = ViewCtrl_CloseView_18, .logic = GoHome, .demandLevel = 15},
    {.key = MainView_TeamBtn_8, .guideStep = 38, .demandLevel = 15},
    {.key = TeamView_Detail_3, .demandLevel = 15},
    {.key = TankView_Training, .demandLevel = 15},
    {.key = TankView_Training_MakeSure, .guideStep = 39, .demandLevel = 15},
    {.key = TankView_Training_Save, .demandLevel = 15},
    {.key = ViewCtrl_CloseView_21, .logic = GoHome, .demandLevel = 16},
    {.key = Main_Mission, .guideStep = 40, .demandLevel = 16},
    {.key = ViewCtrl_CloseView_19, .logic = GoHome, .demandLevel = 17},
    {.key = MainView_PVEBtn_7, .guideStep = 41, .demandLevel = 17},
    {.key = PVEView_Elite, .guideStep = 42, .demandLevel = 17},
    {.key = ViewCtrl_CloseView_22, .logic = GoHome, .demandLevel = 18},
    {.key = Main_Guard, .guideStep = 43, .demandLevel = 18},
    {.key = ViewCtrl_CloseView_20, .logic = GoHome, .demandLevel = 19},
    {.key = MainView_Fun_Button_4, .guideStep = 44, .demandLevel = 19},
    {.key = GrabView_Open, .demandLevel = 19},
    {.key = GrabView_Piece, .demandLevel = 19},
    {.key = GrabView_Plunder, .demandLevel = 19},
    {.key = GrabView_Close_Result, .demandLevel = 19},
    {.key = GrabView_Compose, .demandLevel = 19},
    {.key = ViewCtrl_CloseView_Reserve, .logic = GoHome, .demandLevel = kReserveLevel},
    {.key = MainView_TeamBtn_Reserve, .demandLevel = kReserveLevel},
    {.key = TeamView_Tank_Reserve, .guideStep = 49, .demandLevel = kReserveLevel},
    {.key = ViewCtrl_CloseView_WorkShop, .logic = None},
    {.key = Main_Tech_WorkShop, .logic = None},
};

}  // namespace

// A linear search, so the first row gives 1 and the last gives the number of rows.
int getStepByKey(int key) {
    const GuideData* row = std::ranges::find(LIST, key, &GuideData::key);
    // The end must be tested first. Without that, an unknown key would get the position after the
    // last row and would count as later than every step, not earlier.
    return row == std::end(LIST) ? 0 : static_cast<int>(row - LIST) + 1;
}

// The reverse of getStepByKey for listed keys.
int getKeyByStep(int index) {
    // Both bounds are needed: keyAfter asks for one position too many after the last key, and
    // stepping back from the first would ask for 0.
    return index >= 1 && index <= std::ssize(LIST) ? LIST[index - 1].key : 0;
}

// An unlisted number has position 0, so this asks for position 1 and gets Play_FirstVideo.
// Main_Tech_WorkShop is in the last row, so the position after it is out of range and the result
// is 0.
int keyAfter(int key) {
    return getKeyByStep(getStepByKey(key) + 1);
}

// The row belongs to the constant table, so the pointer stays valid for the whole run and must not
// be freed. Null covers both an unlisted key and a row whose screen is None, so callers cannot
// tell the two apart; getStepByKey can.
const GuideData* findRow(int key) {
    const int index = getStepByKey(key);
    // The index is tested before it is used, as position 0 would read in front of the table.
    return index > 0 && LIST[index - 1].logic != None ? &LIST[index - 1] : nullptr;
}

}  // namespace zorvy::GuideStepList
