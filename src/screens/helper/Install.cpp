/*
 * Ties the helper's route to the screen that shows it.
 */
#include "screens/helper/Install.h"

#include "screens/helper/AddResourceViewLogic.h"

namespace zorvy {

void installHelper() {
    addRoute<route::AddResource, AddResourceViewLogic>();
}

}  // namespace zorvy
