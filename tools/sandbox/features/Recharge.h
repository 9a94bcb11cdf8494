#pragma once

// Purchases for money, which here cost nothing.

#include <functional>

namespace zorvy {
struct CashDataTemplate;
}

namespace zorvy::sandbox {

/// Credits a row of CashDataTemplate; false when there is none.
bool recharge(int productId);
/// For the activities that count purchases.
void onRecharge(std::function<void(const CashDataTemplate&)> hook);

}  // namespace zorvy::sandbox
