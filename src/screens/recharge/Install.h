#pragma once

namespace zorvy {

/// Registers the screens of the activities that reward recharging or spending.
void installRechargeActivities();

}  // namespace zorvy
