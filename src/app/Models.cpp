#include "app/Models.h"

namespace zorvy {

void initModels() {
    // The player's own state comes first, since the other models read it.
}

}  // namespace zorvy
