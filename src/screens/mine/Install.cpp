#include "screens/mine/Install.h"

#include "routes/ArenaRoutes.h"
#include "screens/mine/MineViewLogic.h"

namespace zorvy {

void installMine() {
    addRoute<route::Mine, MineViewLogic>();
}

}  // namespace zorvy
