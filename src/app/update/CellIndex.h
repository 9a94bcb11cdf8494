#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace zorvy {

/// One file of the resources, as the content server has it.
struct Cell {
    std::string name;
    std::int64_t size = 0;
    std::string sha256;  ///< In lower-case hexadecimal.
};

/// The content server's list of files: `<cells version="100"><cell name="logo.png" size="9" sha256="…"/></cells>`.
struct CellIndex {
    /// The program that it was made for; without one it suits any.
    std::optional<std::int64_t> version;
    std::vector<Cell> cells;
};

/// One unsound entry spoils the whole index.
Result<CellIndex> readCellIndex(std::string_view xml);

}  // namespace zorvy
