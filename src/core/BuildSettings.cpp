/*
 * Hands the build's ZORVY_SERVICE_URL to Config, whose serviceUrl starts with it.
 */
#include "core/Config.h"

namespace zorvy {

const char* buildServiceUrl() {
    return ZORVY_SERVICE_URL;
}

}  // namespace zorvy
