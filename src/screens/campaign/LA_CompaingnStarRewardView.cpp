/*
 * Lists the star chests of one group from a snapshot of their states, taken when the view is made
 * and replaced after each successful claim. A tap on a claim button only sends the request; the
 * reply comes back as an event, which renews the snapshot and redraws the rows.
 */
#include "screens/campaign/LA_CompaingnStarRewardView.h"

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/CampaignEvents.h"
#include "model/modes/DropManager.h"
#include "routes/CampaignRoutes.h"
#include "screens/campaign/StarChestBar.h"

namespace zorvy {

LA_CompaingnStarRewardView::LA_CompaingnStarRewardView(PveData::ChestStates chests)
    : ViewBaseLogic("campaign/Fighting_starreward", SECOND_LYAER), chests_(std::move(chests)) {}

void LA_CompaingnStarRewardView::initEventListener() {
    registerEventListener<event::BattleStarGetAwardCal>(
        [this](const event::BattleStarGetAwardCal& news) { onClaimed(*news.reply); });
}

void LA_CompaingnStarRewardView::onOpen() {
    closeOnClick("Button_28");
    onClick("btn_star_rank", [this] { closeView([] { open(route::CampaignStarRank{}); }); });
    for (int chest = 0; chest < kChestsPerGroup; ++chest) {
        // Chests count from 0 in the data and from 1 in the names of the widgets.
        onClick(fmt::format("btn_{}", chest + 1), [this, chest] { claim(chest); });
        showChest(chest);
    }
}

void LA_CompaingnStarRewardView::showChest(int chest) {
    using ChestState = PveData::ChestState;
    const int number = chest + 1;
    // The snapshot may hold fewer chests than the view has rows, or none. Such a row shows a need
    // of 0 and a disabled button.
    const bool known = chest < std::ssize(chests_.canGet);
    const std::vector<Reward> rewards = DropManager::GetGiftDataByID(known ? chests_.gList[chest] : 0);
    // Only the chest's first reward is shown; without one the icon is left as it is.
    if (!rewards.empty()) itemIcon(node(fmt::format("star_reward_{}", number))).UpdateInfo(rewards.front());
    text(fmt::format("txt_need{}", number)).setString(std::to_string(known ? chests_.rList[chest] : 0));

    const ChestState state = known ? chests_.canGet[chest] : ChestState::TooFewStars;
    Button& claimButton = button(fmt::format("btn_{}", number));
    // With too few stars the button is visible but disabled, when claimable it can be tapped, and
    // once claimed it gives way to the claimed mark.
    claimButton.setVisible(state != ChestState::Claimed);
    claimButton.setEnabled(state == ChestState::Claimable);
    node(fmt::format("img_yilingqu{}", number)).setVisible(state == ChestState::Claimed);
}

void LA_CompaingnStarRewardView::claim(int chest) const {
    // The claimable entry supplies the group id for the request. A chest that has no such entry
    // sends nothing.
    const auto ready = std::ranges::find(chests_.ret, chest, &PveData::ClaimableChest::index);
    if (ready != chests_.ret.end()) claimStarChest(ready->id, chest);
}

void LA_CompaingnStarRewardView::onClaimed(const pb::DseStageStarResData& reply) {
    // A refused or incomplete reply only shows the failure tip; the snapshot and the rows stay.
    if (reply.res() != 0 || reply.stageid() <= 0 || reply.type() <= 0) return showTips(getLang("starAwardGetFailed"));
    showTips(getLang("starAwardGetSucc"));
    // Kind and group come from the reply, and the snapshot has to be renewed before showChest()
    // reads it.
    chests_ = PveData::get().checkStarReward(static_cast<StageKind>(reply.type()), reply.stageid());
    for (int chest = 0; chest < kChestsPerGroup; ++chest) showChest(chest);
}

}  // namespace zorvy
