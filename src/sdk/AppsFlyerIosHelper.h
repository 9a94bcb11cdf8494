#pragma once

// The reports to the install-attribution SDK, which only iOS has.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Analytics.h"

namespace zorvy::AppsFlyerIosHelper {

void setAppsLoginWithAccountID(const AccountReport& account);
void setAppsPlayerInfo(std::optional<int> level, std::optional<std::int64_t> power);
/// The revenue is in yuan.
void setAppsPayment(int contentId, const std::string& contentType, int revenue);

}  // namespace zorvy::AppsFlyerIosHelper
