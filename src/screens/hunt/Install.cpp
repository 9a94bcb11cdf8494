/*
 * Ties two routes to their screens, so that callers can open them without knowing the screen
 * classes.
 */
#include "screens/hunt/Install.h"

#include "routes/ArenaRoutes.h"
#include "screens/hunt/GrabMainViewLogic.h"
#include "screens/hunt/GrabPlunderUsePanel.h"

namespace zorvy {

void installHunt() {
    addRoute<route::GrabMain, GrabMainViewLogic>();
    addRoute<route::GrabPlunderUsePanel, GrabPlunderUsePanel>();
}

}  // namespace zorvy
