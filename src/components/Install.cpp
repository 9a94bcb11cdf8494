#include "components/Install.h"

#include "components/items/ItemDetailViewLogic.h"
#include "components/items/PopJumpViewLogic.h"
#include "components/rewards/LA_WolfCaveRewardMoreLogic.h"
#include "components/rewards/LA_WolfCaveRewardOneLogic.h"
#include "components/rewards/ZR_RewardPreviewView.h"

namespace zorvy {

void installComponents() {
    addRoute<route::ItemDetail, ItemDetailViewLogic>();
    addRoute<route::PopJump, PopJumpViewLogic>();
    addRoute<route::RewardPreview, ZR_RewardPreviewView>();
    addRoute<route::RewardOne, LA_WolfCaveRewardOneLogic>();
    Router::get().add<route::RewardMore>(&LA_WolfCaveRewardMoreLogic::show);
}

}  // namespace zorvy
