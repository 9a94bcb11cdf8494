#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvy {

/// A server that an account has played on, as the device saves it: "account-region*server=role,icon". The record of the
/// last server ends after the server's name.
struct RoleRecord {
    std::string accountId;
    int regionId = 0;
    std::string serverName;
    std::string roleName;
    /// A bare file name, or empty.
    std::string icon;

    static std::optional<RoleRecord> readServer(std::string_view text);
    static std::optional<RoleRecord> read(std::string_view text);
    std::string writeServer() const;
    std::string write() const;

    /// A build that stores no account id sees every record.
    bool belongsTo(std::string_view account) const { return account.empty() || account == accountId; }
    bool isSameRole(const RoleRecord& other) const {
        return accountId == other.accountId && regionId == other.regionId && roleName == other.roleName;
    }
};

}  // namespace zorvy
