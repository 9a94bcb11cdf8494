/*
 * Binds the missions route to the view that opens for it.
 */
#include "screens/missions/Install.h"

#include "routes/HomeRoutes.h"
#include "screens/missions/MissionViewLogic.h"

namespace zorvy {

void installMissions() {
    addRoute<route::Missions, MissionViewLogic>();
}

}  // namespace zorvy
