/*
 * Answers from one constant table which elements exist and which attributes each accepts. An
 * element's attributes are its own words, a list shared with similar elements and the common list.
 * An unknown tag takes no attribute at all. The table only admits an attribute; NodeMakers needs
 * an entry for the tag too before a node can be made.
 */
#include "engine/layout/LayoutSchema.h"

#include <algorithm>

namespace zorvy {
namespace {

struct ElementSchema {
    std::string_view tag;
    /// Lists of words, split by blanks.
    std::string_view own;
    std::string_view shared = {};
};

// The pieces are joined as they stand, so each but the last must end with a blank. Without it
// "min-width" and "min-height" would become one word that matches neither.
constexpr std::string_view kCommon =
    "name tag visible z opacity tint grey scale rotation touch sound callback anchor width height min-width "
    "min-height max-width max-height x y left right top bottom at offset grow self";
constexpr std::string_view kPanel = "bg fill fill-opacity clip padding";
constexpr std::string_view kFlow = "gap align valign collapse";
constexpr std::string_view kCaption =
    "text src selected-src font-size bold color selected-color disabled-color outline outline-width enabled selected "
    "padding";

constexpr ElementSchema kElements[] = {
    {"node", ""},
    {"spacer", ""},
    {"panel", "", kPanel},
    {"row", kFlow, kPanel},
    {"column", kFlow, kPanel},
    {"grid", "gap align valign collapse columns cell", kPanel},
    {"label", "text font-size bold color align valign outline outline-width shadow underline wrap"},
    {"richtext", "text font-size color align"},
    {"number", "text font align"},
    {"image", "src fit flip-x flip-y blend"},
    {"frame", "src"},
    {"button", "icon icon-size pressed disabled", kCaption},
    {"check", "text-inside", kCaption},
    {"progress", "percent src track direction"},
    {"slider", "percent src track knob enabled"},
    {"edit", "text placeholder max-length password digits multiline font-size color align bg enabled"},
    {"scroll", "direction bounce bar inner gap align valign collapse", kPanel},
    {"list", "direction bounce bar gap", kPanel},
    {"pages", "direction bounce", kPanel},
    {"table", "direction bounce bar", kPanel},
    {"armature", "file armature play"},
    {"particles", "file"},
};

// Compares whole words, so "width" is not found in a list that holds only "min-width". An empty
// list holds nothing.
bool hasWord(std::string_view list, std::string_view word) {
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(' '), list.size());
        if (list.substr(0, end) == word) return true;
        // Steps over the word and its blank; behind the last word there is no blank, and the step
        // is held to the list's end.
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return false;
}

// Gives null for an unknown tag, which both callers test for.
const ElementSchema* findSchema(std::string_view tag) {
    const auto* found = std::ranges::find(kElements, tag, &ElementSchema::tag);
    return found == std::end(kElements) ? nullptr : found;
}

}  // namespace

bool isLayoutElement(std::string_view tag) {
    return findSchema(tag) != nullptr;
}

bool takesAttribute(std::string_view tag, std::string_view attribute) {
    const ElementSchema* schema = findSchema(tag);
    return schema &&
           (hasWord(schema->own, attribute) || hasWord(schema->shared, attribute) || hasWord(kCommon, attribute));
}

bool anyElementTakes(std::string_view attribute) {
    return std::ranges::any_of(kElements, [&](const auto& schema) { return takesAttribute(schema.tag, attribute); });
}

}  // namespace zorvy
