/*
 * Stores copies of selected server replies and decides whether a stored one may still answer a
 * request. A single table ties each request to its reply: findAnswer() searches it by request,
 * cacheMsg() by reply. For the daily pairs a threshold per request says when the stored reply has
 * run out; it is moved on by the lookup and not by the arrival of a reply. init() sets the first
 * thresholds of the replies that are pushed at login.
 */
#include "net/MessageCache.h"

#include <google/protobuf/message.h>

#include <algorithm>

#include "core/Time.h"

namespace zorvy {

namespace {

enum class Keep {
    // Has no threshold: once stored, the reply answers until a newer one replaces it.
    WholeRun,
    /// Pushed at login, and fetched again after each midnight.
    DayFromLogin,
    /// Fetched by the first request of the run, and again after each midnight.
    DayFromRequest,
};

struct CachedPair {
    pb::PacketType request;
    pb::PacketType reply;
    Keep keep;
};

// No request and no reply stands here twice, so the first match of a search is the only one.
constexpr CachedPair kCachedPairs[] = {
    {pb::ID_DceExploitsData, pb::ID_DseExploitsData, Keep::WholeRun},
    {pb::ID_DceTankPieceList, pb::ID_DseTankPieceList, Keep::WholeRun},
    {pb::ID_DceTankChargeCount, pb::ID_DseTankChargeCount, Keep::WholeRun},
    {pb::ID_DceIllustration, pb::ID_DseIllustration, Keep::WholeRun},
    {pb::ID_DceSupplyData, pb::ID_DseSupplyData, Keep::DayFromLogin},
    {pb::ID_DceEngineerData, pb::ID_DseEngineerData, Keep::DayFromLogin},
    {pb::ID_DceShopData, pb::ID_DseShopData, Keep::DayFromLogin},
    {pb::ID_DceFirstChargeList, pb::ID_DseFirstChargeList, Keep::DayFromLogin},
    {pb::ID_DceMonthCardData, pb::ID_DseMonthCardData, Keep::DayFromLogin},
    {pb::ID_DceScienceList, pb::ID_DseScienceList, Keep::DayFromLogin},
    {pb::ID_DceCompetitionData, pb::ID_DseCompetitionData, Keep::DayFromLogin},
    {pb::ID_DceBlackList, pb::ID_DseBlackList, Keep::DayFromLogin},
    {pb::ID_DceRecvRobTimesList, pb::ID_DseRecvRobTimesList, Keep::DayFromRequest},
    {pb::ID_DceFriendList, pb::ID_DseFriendList, Keep::DayFromRequest},
    {pb::ID_DceInvitedList, pb::ID_DseInvitedList, Keep::DayFromRequest},
    {pb::ID_DceEnemyList, pb::ID_DseEnemyList, Keep::DayFromRequest},
    {pb::ID_DceMilitaryRankData, pb::ID_DseMilitaryRankData, Keep::DayFromRequest},
    {pb::ID_DceWolvesDenData, pb::ID_DseWolvesDenData, Keep::DayFromRequest},
    {pb::ID_DceWishingTreeDataReq, pb::ID_DseWishingTreeDataRes, Keep::DayFromRequest},
    {pb::ID_DceTreasureExchangeDataReq, pb::ID_DseTreasureExchangeDataRes, Keep::DayFromRequest},
    {pb::ID_DceTurnoverData, pb::ID_DseTurnoverData, Keep::DayFromRequest},
    {pb::ID_DceSuperExchangeData, pb::ID_DseSuperExchangeData, Keep::DayFromRequest},
    {pb::ID_DceLuckyCatData, pb::ID_DseLuckyCatData, Keep::DayFromRequest},
    {pb::ID_DceBoxExchangeData, pb::ID_DseBoxExchangeData, Keep::DayFromRequest},
    {pb::ID_DceLuckyWheelData, pb::ID_DseLuckyWheelData, Keep::DayFromRequest},
    {pb::ID_DceSevenDaysData, pb::ID_DseSevenDaysData, Keep::DayFromRequest},
};

}  // namespace

void MessageCache::init() {
    if (std::exchange(initialised_, true)) return;
    for (const CachedPair& pair : kCachedPairs) {
        // A threshold set in advance lets a pushed reply answer the very first request. The
        // DayFromRequest pairs get none here, so their lookup starts from 0, which any real time
        // has long passed, and their first request goes to the server.
        if (pair.keep == Keep::DayFromLogin) thresholds_[pair.request] = Time::getNewDayCriticalSec();
    }
}

std::optional<pb::PacketType> MessageCache::findAnswer(pb::PacketType request) {
    const auto* pair = std::ranges::find(kCachedPairs, request, &CachedPair::request);
    if (pair == std::end(kCachedPairs)) return std::nullopt;
    // One second of grace: with a threshold of 1000 the reply still counts at 1001 and has run out
    // at 1002.
    if (pair->keep != Keep::WholeRun && Time::getTime() > thresholds_[request] + 1) {
        // The threshold moves on at once, without waiting for the reply, so the next call of the
        // same day goes by what the store holds.
        thresholds_[request] = Time::getNewDayCriticalSec();
        return std::nullopt;
    }
    // A day that is still valid is not enough: until a reply has been stored, the request has to
    // go out.
    return store_.contains(pair->reply) ? std::optional(pair->reply) : std::nullopt;
}

void MessageCache::cacheMsg(pb::PacketType type, const google::protobuf::Message& message) {
    if (std::ranges::find(kCachedPairs, type, &CachedPair::reply) == std::end(kCachedPairs)) return;
    // New() makes an empty message of the same concrete type, so the copy is complete although
    // only the base class is known here.
    std::shared_ptr<google::protobuf::Message> copy(message.New());
    copy->CopyFrom(message);
    // The old copy is replaced, not overwritten, so whoever still holds it from stored() sees no
    // change.
    store_[type] = std::move(copy);
}

std::shared_ptr<const google::protobuf::Message> MessageCache::stored(pb::PacketType type) const {
    const auto found = store_.find(type);
    return found != store_.end() ? found->second : nullptr;
}

}  // namespace zorvy
