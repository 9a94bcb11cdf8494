#pragma once

namespace zorvy {

/// Registers the shop, the exchange shops, and the recharge and VIP page.
void installShop();

}  // namespace zorvy
