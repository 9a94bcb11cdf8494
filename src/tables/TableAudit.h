// Follows the links that the columns of design tables declare, for tests and content tools.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "tables/AllTables.h"

namespace zorvy {

/// Every value that points at a row which `tables` do not have, as "file:line: column ...".
std::vector<std::string> brokenReferences(std::span<const TableEntry> tables);

struct NamedPicture {
    std::string name;
    std::string place;  ///< the first cell that names it
};

/// Every picture that `tables` name, once each.
std::vector<NamedPicture> namedPictures(std::span<const TableEntry> tables);

}  // namespace zorvy
