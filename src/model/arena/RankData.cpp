/*
 * Sends ranking requests, opens the ranking screen on a chosen list and looks up the player's own
 * entries.
 */
#include "model/arena/RankData.h"

#include "net/NetMessageSystem.h"
#include "protocol/ranking.pb.h"
#include "routes/ArenaRoutes.h"
#include "routes/OpenIfBuilt.h"

namespace zorvy {

void RankData::requestList(int type, bool onlySend) {
    pb::DceRankList request;
    request.set_type(type);
    sendRequest(request, {.onlySend = onlySend});
}

void RankData::openView(List list) {
    setRankCurLabel(list);
    openIfBuilt(route::RankView{});
}

// A type without an entry yields rank 0, and the lookup adds nothing to the map.
RankData::OwnEntry RankData::getSelfRankData(int type) const {
    const auto found = ownEntries_.find(type);
    return found == ownEntries_.end() ? OwnEntry{.type = type} : found->second;
}

}  // namespace zorvy
