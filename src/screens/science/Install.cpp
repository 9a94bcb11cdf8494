#include "screens/science/Install.h"

#include "screens/science/TechViewLogic.h"

namespace zorvy {

void installScience() {
    addRoute<route::Tech, TechViewLogic>();
}

}  // namespace zorvy
