#pragma once

namespace zorvy {

/// Registers the medal screens: the medals by kind, one medal's detail with its remould and
/// reduction, their upgrade, their sale and the exploration.
void installMedal();

}  // namespace zorvy
