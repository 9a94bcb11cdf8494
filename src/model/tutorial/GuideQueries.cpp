// What screens ask about the tutorial's progress. The numbers in the names are not keys.

#include <algorithm>

#include "model/player/PlayerData.h"
#include "model/tutorial/GuideManager.h"

namespace zorvy {

using namespace GuideType;

// The current key is the last step completed, so a match means that the step after it in the list
// is still to come. The level is a lower bound, and _isComplete is not consulted.
bool GuideManager::isAt(std::initializer_list<int> keys, int lowestLevel) const {
    return std::ranges::count(keys, curKey_) > 0 && PlayerData::get().level >= lowestLevel;
}

// Compares the numbers of the keys, not their positions in the list, and the bound itself still
// counts.
bool GuideManager::isFirstBattle() const {
    return !_isComplete && curKey_ <= StartFirstPveView;
}

bool GuideManager::isBattleHasDiag() const {
    return isFirstBattle();
}

// CampaignNormalView_BattleBtn_1 is left out because the list has a way home of its own after it,
// FirstBattle_CloseView_2, which stands here instead.
bool GuideManager::isBattleWin() const {
    return isAt({FirstBattle_CloseView, FirstBattle_CloseView_2, CampaignNormalView_BattleBtn_2,
                 CampaignNormalView_BattleBtn_3, CampaignNormalView_BattleBtn_4, CampaignNormalView_BattleBtn_5});
}

bool GuideManager::isCampaignNoamlSlide() const {
    return isAt({CampaignNormalView_BattleBtn_1, CampaignNormalView_BattleBtn_2, CampaignNormalView_BattleBtn_3,
                 CampaignNormalView_BattleBtn_4, CampaignNormalView_BattleBtn_5});
}

bool GuideManager::isCloseSweepSelectView() const {
    return isAt({Main_Mission, PVEView_Elite, Main_Guard});
}

bool GuideManager::isShowDialog() const {
    return _isComplete || (curKey_ >= MainView_PVEBtn_6 && !_isGuide);
}

// True while MainView_Activity_1 is the next step. That step demands exactly level 8, but this
// still holds at level 9 if the key has not moved on.
bool GuideManager::isGuide62Step() const {
    return isAt({ViewCtrl_CloseView_10}, 8);
}

bool GuideManager::isGuide68Step() const {
    return isAt({ViewCtrl_CloseView_12}, 10);
}

bool GuideManager::isGuide69Step() const {
    return isAt({MainView_Activity_2}, 10);
}

bool GuideManager::isGuide70Step() const {
    return isAt({Activity_LevelReward}, 10);
}

bool GuideManager::isGuide80Step() const {
    return isAt({ViewCtrl_CloseView_15}, 10);
}

bool GuideManager::isArenaGuide() const {
    return isAt({ArenaView_Open});
}

bool GuideManager::isGuide101Step() const {
    return isAt({GrabView_Open}, 19);
}

bool GuideManager::isGuide103Step() const {
    return isAt({GrabView_Piece}, 19);
}

bool GuideManager::isGuide105Step() const {
    return isAt({GrabView_Close_Result}, 19);
}

}  // namespace zorvy
