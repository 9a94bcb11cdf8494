// The terms of the gold and oil supplies.
#pragma once

namespace zorvy {

inline constexpr int kOilPerPurchase = 120;

/// The `type` of DceGoldSupply.
enum class GoldSupplyKind { Free = 1, Paid = 2 };

/// The result codes of both supplies.
enum class SupplyResult { Done, ShortOfDiamonds, NoneLeft };

}  // namespace zorvy
