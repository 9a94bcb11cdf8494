#pragma once

// Reads the <timeline> element of a layout; docs/content.md describes the form.

#include <string_view>

#include "base/Object.h"
#include "base/Result.h"
#include "engine/timeline/Timeline.h"

namespace pugi {
class xml_node;
}

namespace zorvy {

/// Adds the element's content to `Timeline::of(root)`, whose nodes must have been laid out, and starts it if it says
/// `autoplay`. A null element adds nothing. `file` and `text` are the name and content of the file that the element was
/// parsed from, for the position in an error.
Result<Ref<Timeline>> readTimeline(const pugi::xml_node& element, Node& root, std::string_view file,
                                   std::string_view text = {});

}  // namespace zorvy
