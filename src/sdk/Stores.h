#pragma once

// The stores that sit behind one host class each, and the records that several of them share.

#include <memory>
#include <string_view>

#include "sdk/ChannelHelper.h"
#include "sdk/Record.h"
#include "sdk/RoleInfo.h"

namespace zorvy {

/// Null for a name that is no such store's.
std::unique_ptr<ChannelHelper> makeAndroidStoreHelper(std::string_view name);
std::unique_ptr<ChannelHelper> makeIosStoreHelper(std::string_view name);

/// The server and the role's name, level, diamonds and guild.
Record roleSummary(const RoleInfo& role);
/// The aggregators' pay record, but for the VIP level, which each writes its own way.
Record aggregatorPayRecord(const Order& order, const RoleInfo& role);
/// The aggregators' role record, likewise.
Record aggregatorRoleRecord(const RoleInfo& role, RoleReport kind);
Record quickPayRecord(const Order& order);
Record quickRoleRecord(const RoleInfo& role, RoleReport kind);
/// The pay record of the official channel's SDK, which several stores have adopted.
Record officialPayRecord(const Order& order, int amount, const std::string& passThrough);
Record officialPayRecord(const Order& order);

}  // namespace zorvy
