#pragma once

#include <pugixml.hpp>
#include <string>

#include "engine/layout/LayoutElement.h"

namespace zorvy {

/// A layout file, parsed once and built many times.
struct LayoutDocument {
    /// Reads "layouts/<name>.xml" as it is written. Throws a LayoutError.
    explicit LayoutDocument(std::string_view layoutName);

    std::string name;
    std::string file;
    std::string text;
    pugi::xml_document xml;
    /// Everything but the timeline, which is read from `xml`.
    LayoutElement root;
};

}  // namespace zorvy
