// The requests of the cross-server arena's ladder.
#include "model/modes/GlobalArenaData.h"

#include "core/events/GlobalArenaEvents.h"
#include "model/fleet/FormationData.h"
#include "protocol/scout.pb.h"

namespace zorvy {
namespace {

// The `type` of the requests.
constexpr int kDrawPromotions = 1;
// Reading returns the current opponents and drawing asks for new ones; both travel in the same
// message, so the type alone tells them apart.
constexpr int kReadPromotions = 2;
// The numbers start again at 1 because this group belongs to a different message: 1 draws
// promotions in a challenge data request, but buys a challenge in a buy request.
constexpr int kBuyChallenge = 1;
constexpr int kBuyCooldown = 2;
constexpr int kScoutAcrossServers = 1;

template <class Request>
Request ofType(int type) {
    Request request;
    request.set_type(type);
    return request;
}

template <class Request>
Request against(int gradeid, int graderank) {
    Request request;
    request.set_gradeid(gradeid);
    request.set_graderank(graderank);
    return request;
}

}  // namespace

void GlobalArenaData::requestEnterData(bool onlySend) {
    sendRequest(pb::DceEnterGlobalArena{}, {.onlySend = onlySend});
}

void GlobalArenaData::requestPlayerData(bool onlySend) {
    sendRequest(pb::DceGlobalArenaData{}, {.onlySend = onlySend});
}

void GlobalArenaData::requestEnemyList(bool onlySend) {
    sendRequest(pb::DceGlobalArenaEnemyList{}, {.onlySend = onlySend});
}

void GlobalArenaData::requestRefreshEnemy() {
    // Raised before the request goes out, so that the flag already stands when an answer is
    // handled.
    pending_.ladderRefresh = true;
    pb::DceGlobalArenaEnemyList request;
    // This field is what separates a paid refresh from requestEnemyList, which sends the same
    // message without it.
    request.set_iscost(true);
    sendRequest(request);
}

void GlobalArenaData::requestPromotionData(bool onlySend) {
    sendRequest(ofType<pb::DceGlobalArenaChallengeData>(kReadPromotions), {.onlySend = onlySend});
}

void GlobalArenaData::requestSinglePromotionData(int tagid, bool onlySend) {
    auto request = ofType<pb::DceGlobalArenaChallengeData>(kReadPromotions);
    request.set_tagid(tagid);
    sendRequest(request, {.onlySend = onlySend});
}

void GlobalArenaData::requestRefreshPromotion() {
    pending_.promotionRefresh = true;
    sendRequest(ofType<pb::DceGlobalArenaChallengeData>(kDrawPromotions));
}

// Asks again for the list that the chosen opponent came from. A promotion opponent is looked up by
// its tagid; with nobody chosen there is no tagid to send, so the ladder's list is requested
// instead.
void GlobalArenaData::requestRefreshCurrectEnemy(bool onlySend) {
    pending_.opponentCheck = true;
    if (isChallengeFromPromotion && chosen_) {
        requestSinglePromotionData(chosen_->tagid, onlySend);
    } else {
        requestEnemyList(onlySend);
    }
}

// Keeps the grade and rank held before the fight, then sends the message that fits the opponent's
// origin. A player at grade 3, rank 12 leaves the pair (3, 12); without player data the pair is
// empty, which differs from a standing of zeros.
void GlobalArenaData::requestAttack(int gradeid, int graderank, const std::string& uid) {
    postEvent(event::GlobalArena_RequestBattleMessage{});
    // The new standing may be pushed before the reply.
    standingBeforeAttack_ =
        player_ ? std::optional(std::pair(player_->record.gradeid(), player_->record.graderank())) : std::nullopt;
    // The two messages name the opponent's uid differently, targetuid here and uid below, so the
    // shared helper fills in the grade and rank alone.
    if (isChallengeFromPromotion) {
        auto request = against<pb::DceGlobalArenaChallenge>(gradeid, graderank);
        request.set_targetuid(uid);
        sendRequest(request);
    } else {
        auto request = against<pb::DceGlobalArenaAttack>(gradeid, graderank);
        request.set_uid(uid);
        sendRequest(request);
    }
}

void GlobalArenaData::requestBuyAttack() {
    sendRequest(ofType<pb::DceGlobalArenaBuy>(kBuyChallenge));
}

void GlobalArenaData::requestBuyClearCD() {
    sendRequest(ofType<pb::DceGlobalArenaBuy>(kBuyCooldown));
}

// The caller's buyType goes out unchanged as the request's type.
void GlobalArenaData::requestDoWorship(int buyType) {
    sendRequest(ofType<pb::DceGlobalArenaWorshipChampion>(buyType));
}

void GlobalArenaData::requestScoutPlayer(const std::string& uid) {
    auto request = ofType<pb::DceScoutPlayer>(kScoutAcrossServers);
    request.set_uid(uid);
    request.set_formattype(FORMATION_ID_5);
    sendRequest(request);
}

}  // namespace zorvy
