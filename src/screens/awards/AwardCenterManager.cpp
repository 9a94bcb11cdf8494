/*
 * Sends claims to the server and shows their rewards once it has answered. claim fills claimed_
 * before it sends, and onDseGetAward empties it whatever the result, so a refused claim leaves
 * nothing behind for the next. init registers that reply handler.
 */
#include "screens/awards/AwardCenterManager.h"

#include "model/player/AwardCenterData.h"
#include "model/player/Rewards.h"
#include "routes/RewardRoutes.h"
#include "screens/awards/AwardCenterViewLogic.h"

namespace zorvy {

void AwardCenterManager::init() {
    registerNetListener(&AwardCenterManager::onDseGetAward);
}

void AwardCenterManager::OpenMainView() {
    openScreen<AwardCenterViewLogic>();
}

void AwardCenterManager::claim(const std::optional<std::string>& id) {
    claimed_.clear();
    for (const pb::AwardData& award : AwardCenterData::get().GetData()) {
        if (id && award.id() != *id) continue;
        for (const Reward& reward : toRewards(award.droplist())) claimed_.push_back(reward);
    }
    pb::DceGetAward request;
    // Without an id the request carries "0" and all = true; with one, that id and all = false.
    request.set_id(id.value_or("0"));
    request.set_all(!id);
    sendRequest(request);
}

void AwardCenterManager::onDseGetAward(const pb::DseGetAward& reply) {
    // The rewards shown are those of the awards claimed, as the list held them; only a code above 0 refuses.
    std::vector<Reward> rewards = std::exchange(claimed_, {});
    if (reply.res() > 0) return;
    if (!rewards.empty()) open(route::AwardDetail{std::move(rewards)});
}

}  // namespace zorvy
