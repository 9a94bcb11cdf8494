#pragma once

#include <CLI/CLI.hpp>
#include <map>
#include <optional>
#include <string>

#include "core/Config.h"

namespace zorvy {

/// Adds `--role-creation WAY` to a program's command line: the edition's way through the creation of a role.
inline void addRoleCreationOption(CLI::App& app, std::optional<Config::RoleCreation>& way) {
    using Way = Config::RoleCreation;
    static const std::map<std::string, Way> kWays{{"camp-first", Way::CampFirst},
                                                  {"camp-first-with-cards", Way::CampFirstWithCards},
                                                  {"name-first", Way::NameFirst}};
    app.add_option("--role-creation", way,
                   "How a new player makes a role: camp-first, camp-first-with-cards or name-first")
        ->type_name("WAY")
        ->transform(CLI::CheckedTransformer(kWays).description(""));
}

}  // namespace zorvy
