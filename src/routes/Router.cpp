/*
 * Holds the untemplated half of `Router`: recording a route's name at registration, and reporting
 * one opened without an opener.
 */
#include "routes/Router.h"

#include "base/Log.h"
#include "base/TypeName.h"

namespace zorvy {

void Router::reportMissing(const std::type_info& route) {
    programmingError("no screen is registered for the route {}", typeName(route));
}

void Router::noteScreen(const std::type_info& route) {
    screens_.insert(typeName(route));
}

}  // namespace zorvy
