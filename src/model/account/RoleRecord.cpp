/*
 * Turns a role record into one line of saved text and back. Parsing finds the first star and
 * places the other separators by it; text with no star, no dash before it or no positive region
 * gives no record.
 */
#include "model/account/RoleRecord.h"

#include <fmt/format.h>

#include "core/Utils.h"

namespace zorvy {

std::optional<RoleRecord> RoleRecord::readServer(std::string_view text) {
    const std::size_t star = text.find('*');
    // The search runs backwards from the star, so an account id may hold dashes: "a-b-7*East"
    // gives account "a-b" and region 7.
    const std::size_t dash = text.rfind('-', star);
    if (star == text.npos || dash == text.npos) return std::nullopt;
    const int region = checkint(text.substr(dash + 1, star - dash - 1));
    if (region <= 0) return std::nullopt;
    return RoleRecord{std::string(text.substr(0, dash)), region, std::string(text.substr(star + 1))};
}

std::optional<RoleRecord> RoleRecord::read(std::string_view text) {
    const std::size_t equals = text.find('=', text.find('*'));
    std::optional<RoleRecord> record = readServer(text.substr(0, equals));
    // A role's name may hold commas, and a file name may not.
    const std::size_t comma = text.rfind(',');
    // With no role part the server fields still count, as in the last server's record.
    if (!record || equals == text.npos || comma == text.npos || comma < equals) return record;
    record->roleName = text.substr(equals + 1, comma - equals - 1);
    if (const auto icon = text.substr(comma + 1); icon.find_first_of("/\\") == icon.npos) record->icon = icon;
    return record;
}

std::string RoleRecord::writeServer() const {
    return fmt::format("{}-{}*{}", accountId, regionId, serverName);
}

std::string RoleRecord::write() const {
    return fmt::format("{}={},{}", writeServer(), roleName, icon);
}

}  // namespace zorvy
