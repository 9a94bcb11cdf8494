// Any text as the index of a hot update. No name that it accepts may lead out of the resources.

#include <cstdlib>

#include "app/update/CellIndex.h"
#include "base/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto index = zorvy::readCellIndex({reinterpret_cast<const char*>(data), size});
    if (!index) return 0;
    for (const zorvy::Cell& cell : index->cells) {
        if (!zorvy::isContainedPath(cell.name) || cell.size < 0) std::abort();
    }
    return 0;
}
