#include "app/Features.h"

namespace zorvy {

void installFeatures() {
    // Features do not depend on each other, so their order does not matter.
}

}  // namespace zorvy
