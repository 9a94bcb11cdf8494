#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tables/ProductTables.h"

namespace zorvy {

/// One purchase, on its way to a store.
struct Order {
    const CashDataTemplate& product;
    std::string orderId;
    std::optional<int> specialId;

    /// What the web server credits: the special offer, or else the product.
    int pid() const { return specialId.value_or(product.id); }
    int priceInFen() const { return product.sale * 100; }
    /// In yuan, as "6.00".
    std::string priceText() const { return std::to_string(product.sale) + ".00"; }

    enum class DeviceIds { Real, Zero };
    /// The eleven fields that the store hands back to the web server, which finds the role by them.
    std::string passThrough(char separator = '_', DeviceIds deviceIds = DeviceIds::Real) const;
};

/// The web server's payment-notice address for the stores without one of their own.
std::string commonNoticeAddress(std::string_view passThrough);
/// A path on the payment entry that the server-info reply named.
std::string noticeAddress(std::string_view path);

}  // namespace zorvy
