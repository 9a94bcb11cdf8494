/*
 * Ties the RankView route to the view that serves it.
 */
#include "screens/ranking/Install.h"

#include "routes/ArenaRoutes.h"
#include "screens/ranking/RankViewLogic.h"

namespace zorvy {

void installRanking() {
    addRoute<route::RankView, RankViewLogic>();
}

}  // namespace zorvy
