#pragma once

namespace zorvy {

/// Registers the medal screens: the medals by kind, their upgrade and the exploration.
void installMedal();

}  // namespace zorvy
