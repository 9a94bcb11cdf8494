/*
 * Ties two route types to their views; the ship route needs a lambda, because its view takes the
 * tank id at construction.
 */
#include "screens/crew/Install.h"

#include "routes/CrewRoutes.h"
#include "routes/Router.h"
#include "screens/crew/CrewTankViewLogic.h"
#include "screens/crew/CrewViewLogic.h"

namespace zorvy {

void installCrew() {
    addRoute<route::Crew, CrewViewLogic>();
    Router::get().add<route::CrewTank>([](const route::CrewTank& wanted) {
        make<CrewTankViewLogic>(wanted.tankId)->openView(wanted.parent, wanted.parentLogic);
    });
}

}  // namespace zorvy
