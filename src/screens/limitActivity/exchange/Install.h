#pragma once

namespace zorvy {

/// The exchanges of the limited activities' points.
void installPointExchanges();

}  // namespace zorvy
