/*
 * Builds the pay and role records that several stores share, in layers. roleSummary supplies the
 * common role fields, the aggregator functions add payment or role details, and the quick ones
 * append the VIP level. The official records stand apart and carry their notice address with them.
 * A field changed in a lower layer therefore changes for each record built on it.
 */
#include "sdk/Stores.h"

#include <cmath>

#include <fmt/format.h>

#include "core/ServerConfig.h"
#include "sdk/Order.h"

namespace zorvy {
namespace {

/// A whole price goes as a whole number (98, not 98.0); a fraction keeps its point.
BridgeValue yuan(double amount) {
    // Below 2^53, so whole doubles up to here convert to an integer exactly.
    constexpr double kLargestWhole = 1e15;
    // 6.5 differs from its truncated 6 and stays a double, while 98.0 goes on to become 98.
    // Infinity fails the size check and NaN the comparison, so neither reaches the cast.
    if (std::trunc(amount) != amount || std::abs(amount) > kLargestWhole) return amount;
    return static_cast<std::int64_t>(amount);
}

}  // namespace

// Level and balance are sent as text, and a role without a guild gets an empty partyName.
Record roleSummary(const RoleInfo& role) {
    return {{"serverID", role.serverId},
            {"serverName", role.serverName},
            {"gameRoleName", role.name},
            {"gameUserLevel", std::to_string(role.level)},
            {"gameBalance", std::to_string(role.cash)},
            {"partyName", role.guildName()}};
}

// Name, count and amount come from temp1, temp3 and temp2 of the product, not from its name and
// sale price. The pass-through is joined with '|' here instead of the default '_'.
Record aggregatorPayRecord(const Order& order, const RoleInfo& role) {
    return roleSummary(role) + Record{{"gameRoleID", ServerConfig::get().UID}, {"OrderID", order.orderId},
                                      {"goodsName", order.product.temp1},      {"orderCount", order.product.temp3},
                                      {"amount", yuan(order.product.temp2)},   {"goodsID", order.product.id},
                                      {"extrasParams", order.passThrough('|')}};
}

// Unlike the level and balance in the summary, the creation time, power and head go out as
// numbers.
Record aggregatorRoleRecord(const RoleInfo& role, RoleReport kind) {
    // The stores insist on every field, so what the game lacks has a fixed stand-in.
    return roleSummary(role) + Record{{"_isCreateRole", reportValue(kind)},
                                      {"gameRoleID", role.userid},
                                      {"roleCreateTime", role.regtime},
                                      {"partyId", role.guild ? role.guild->id : "1100"},
                                      {"gameRoleGender", "无"},
                                      {"gameRolePower", role.power},
                                      {"partyRoleId", "11"},
                                      {"partyRoleName", "成员"},
                                      {"professionId", role.head},
                                      {"profession", "无"},
                                      {"friendlist", "无"}};
}

// Reads the role at the moment of payment; VIP level 3 is sent as "Vip3".
Record quickPayRecord(const Order& order) {
    const RoleInfo role = currentRole();
    return aggregatorPayRecord(order, role) + Record{{"vipLevel", fmt::format("Vip{}", role.viplevel)}};
}

Record quickRoleRecord(const RoleInfo& role, RoleReport kind) {
    return aggregatorRoleRecord(role, kind) + Record{{"vipLevel", fmt::format("Vip{}", role.viplevel)}};
}

// The pass-through has no field of its own: it rides in the notice address as the value of extra.
// Amount and pass-through are parameters so that a store can supply its own.
Record officialPayRecord(const Order& order, int amount, const std::string& passThrough) {
    return {{"tuid", ServerConfig::get().UID},
            {"toid", order.orderId},
            {"pid", order.product.id},
            {"subject", order.product.name},
            {"pdetail", order.product.name},
            {"amount", amount},
            {"count", 1},
            {"notifyuri", commonNoticeAddress(passThrough)}};
}

// The usual form: the plain sale price, and a pass-through with '_' and the real device ids.
Record officialPayRecord(const Order& order) {
    return officialPayRecord(order, order.product.sale, order.passThrough());
}

}  // namespace zorvy
