/*
 * Works out how sending out an agent of a grade would be paid, and sends the request once the
 * player can cover it. Each call reads the table row, the bag, the diamonds and the server's draw
 * state anew, so nothing is remembered here. The price is only compared with what is held, not
 * deducted.
 */
#include "model/player/AgentDraw.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Wallet.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/Shop.h"
#include "model/player/ShopData.h"
#include "net/NetMessageSystem.h"

namespace zorvy::AgentDraw {
namespace {

const EngineerDataTemplate& rowOf(EngineerGrade grade) {
    return EngineerDataTemplate::findOrBlank(static_cast<int>(grade));
}

bool isDiscounted(EngineerGrade grade) {
    const pb::DseEngineerData& state = Shop::get().agentState();
    return (grade == EngineerGrade::Middle && state.middiscount()) ||
           (grade == EngineerGrade::Senior && state.seniordiscount());
}

}  // namespace

Offer offerOf(EngineerGrade grade, bool ten) {
    if (!ten && secondsToFree(grade) == 0) return {.payment = DrawPayment::Free};

    const EngineerDataTemplate& row = rowOf(grade);
    const BagData& bag = BagData::get();
    // The first count is widened before the addition, so two large stacks can't overflow an int.
    const Offer tokens{DrawPayment::Token,
                       {RewardKind::Item, row.itemId, ten ? kBatch : 1},
                       std::int64_t{bag.getPropCountByID(row.itemId)} + bag.getPropCountByID(row.freeitemId)};
    const bool discounted = !ten && isDiscounted(grade);
    const int diamonds = row.diamondPrice(ten, discounted);
    // Diamonds come in only when tokens fall short and the row has a diamond price. Without one,
    // the uncovered token offer goes back and dispatch reports missing tokens.
    if (tokens.isCovered() || diamonds <= 0) return tokens;
    return {DrawPayment::Diamonds, {RewardKind::Diamond, 0, diamonds}, PlayerData::get().cash, discounted};
}

std::optional<std::int64_t> secondsToFree(EngineerGrade grade) {
    const EngineerDataTemplate& row = rowOf(grade);
    if (row.freeCount <= 0) return std::nullopt;
    const auto& lastTimes = Shop::get().agentState().lasttimelist();
    // Entries count from 0 and ids from 1, so id 2 reads entry 1. A list too short for the grade
    // counts as never used.
    const std::int64_t last = row.id <= lastTimes.size() ? lastTimes[row.id - 1] : 0;
    // Last use 1000, cd 600, clock 1200: 400 seconds are left. From 1600 on the result is 0.
    return last == 0 ? 0 : std::max<std::int64_t>(0, last + row.cd - Time::getTime());
}

void dispatch(EngineerGrade grade, bool ten) {
    const Offer offer = offerOf(grade, ten);
    if (!offer.isCovered()) {
        return offer.payment == DrawPayment::Diamonds ? showPayDlg() : showTips(getLang("特工令不足"), kTipsRed);
    }
    pb::DceEngineer request;
    request.set_id(static_cast<int>(grade));
    request.set_mode(static_cast<int>(offer.payment));
    if (ten) request.set_tencount(true);
    ShopData::get().asked(request);
    sendRequest(request);
}

}  // namespace zorvy::AgentDraw
