// Buying what is sold for real money.
#pragma once

#include <cstdint>

namespace zorvy::Products {

/// The month cards among the rows of CashDataTemplate.
inline constexpr int kNormalCard = 7;
inline constexpr int kSuperCard = 8;

std::int64_t cardDaysLeft(int card);

/// Starts the store's payment, unless it is for a card of which the player holds too many days.
void buy(int product);

}  // namespace zorvy::Products
