/*
 * Turns the server's XML into a `CellIndex`, checking each entry before it is added, so the
 * download manager can rely on contained, unique names, sizes in range and well-formed digests.
 */
#include "app/update/CellIndex.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <set>

#include "base/Files.h"
#include "core/Utils.h"

namespace zorvy {
namespace {

constexpr std::int64_t kLargestFile = 512 * 1024 * 1024;
constexpr std::size_t kDigestLength = 64;

bool isDigest(std::string_view text) {
    return text.size() == kDigestLength && text.find_first_not_of("0123456789abcdef") == text.npos;
}

}  // namespace

Result<CellIndex> readCellIndex(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("cells"))
        return Error{"it is no list of cells"};
    const pugi::xml_node root = document.child("cells");

    CellIndex index;
    if (const pugi::xml_attribute version = root.attribute("version")) {
        // A missing version is allowed and leaves the field empty, but one that is present must be
        // a number.
        index.version = toInteger(version.value());
        if (!index.version) return Error{"its version is no number"};
    }
    std::set<std::string> names;
    for (const pugi::xml_node& element : root.children("cell")) {
        // A size that is missing or no number becomes -1, which the range check below refuses.
        Cell cell{.name = element.attribute("name").value(),
                  .size = toInteger(element.attribute("size").value()).value_or(-1),
                  .sha256 = element.attribute("sha256").value()};
        // Lower case comes before the check, as `isDigest` accepts no capitals and the digest is
        // later compared as text.
        for (char& digit : cell.sha256) digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
        // Names must be unique because the waiting file is named after them, and two entries would
        // share one.
        if (!isContainedPath(cell.name) || !names.insert(cell.name).second || cell.size < 0 ||
            cell.size > kLargestFile || !isDigest(cell.sha256)) {
            return Error{fmt::format("the entry \"{}\" is refused", cell.name)};
        }
        index.cells.push_back(std::move(cell));
    }
    return index;
}

}  // namespace zorvy
