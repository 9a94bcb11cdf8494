/*
 * Connects routes and two events to the popups that answer them. Most routes name only a view
 * class, two hand over a show function, and the events run a small lambda that unpacks the message
 * and opens the view.
 */
#include "components/Install.h"

#include "components/items/ItemDetailViewLogic.h"
#include "components/items/PopJumpViewLogic.h"
#include "components/popups/ExplainViewLogic.h"
#include "components/popups/MilitaryLevelupViewLogic.h"
#include "components/popups/PersonLevelUpLogic.h"
#include "components/popups/WeChatShareViewLogic.h"
#include "components/rewards/AwardDetailViewLogic.h"
#include "components/rewards/GeneralRewardViewLogic.h"
#include "components/rewards/LA_ShopAwardPanel.h"
#include "components/rewards/LA_WolfCaveRewardMoreLogic.h"
#include "components/rewards/LA_WolfCaveRewardOneLogic.h"
#include "components/rewards/ZR_RewardPreviewView.h"
#include "core/events/GuideEvents.h"
#include "core/events/LimitActivityEvents.h"

namespace zorvy {

// A second call in the same Run would connect the event listeners again, and one event would then
// open its popup twice.
void installComponents() {
    addRoute<route::ItemDetail, ItemDetailViewLogic>();
    addRoute<route::PopJump, PopJumpViewLogic>();
    addRoute<route::AwardDetail, AwardDetailViewLogic>();
    addRoute<route::RewardPreview, ZR_RewardPreviewView>();
    addRoute<route::ShopAward, LA_ShopAwardPanel>();
    addRoute<route::RewardOne, LA_WolfCaveRewardOneLogic>();
    // This route runs the class's own show function instead of naming the view class for addRoute.
    Router::get().add<route::RewardMore>(&LA_WolfCaveRewardMoreLogic::show);

    addRoute<route::PersonLevelUp, PersonLevelUpLogic>();
    Router::get().add<route::MilitaryLevelup>(&MilitaryLevelupViewLogic::show);
    addRoute<route::WeChatShare, WeChatShareViewLogic>();
    // The returned Subscription would disconnect the listener at the end of this statement, so it
    // is detached.
    EventSystem::get()
        .registerEventListener<event::Explain_Show>([](const auto& help) { ExplainViewLogic::onShow(help.topic); })
        .detach();
    EventSystem::get()
        .registerEventListener<event::Show_LimitActivity_RewardView>(
            [](const auto& list) { openScreen<GeneralRewardViewLogic>(RewardListType{list.type}, list.param); })
        .detach();
}

}  // namespace zorvy
