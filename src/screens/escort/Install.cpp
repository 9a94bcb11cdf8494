/*
 * Registers the escort screen under its route, so that other code can open it without knowing its
 * class.
 */
#include "screens/escort/Install.h"

#include "routes/ArenaRoutes.h"
#include "screens/escort/EscortViewLogic.h"

namespace zorvy {

void installEscort() {
    addRoute<route::Escort, EscortViewLogic>();
}

}  // namespace zorvy
