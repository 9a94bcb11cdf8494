// The little helper, which tells where resources and combat power are to be had.
#pragma once

namespace zorvy::route {

struct AddResource {
    int tab = 1;
};

}  // namespace zorvy::route
