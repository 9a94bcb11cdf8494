/*
 * Loads a layout file into a LayoutDocument: the text is read, parsed by pugixml, then copied into
 * a tree of LayoutElements that know their file and line. Timelines directly under the root stay
 * behind in `xml`. A failure at any of these steps throws a LayoutError.
 */
#include "engine/layout/LayoutDocument.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Files.h"
#include "base/Resources.h"

namespace zorvy {
namespace {

// Bounds the recursion of `read`. The root has depth 0, so 64 levels below it are accepted.
constexpr int kDeepestNesting = 64;

/// Turns XML into elements that know their line. It counts lines as it goes, so it must go in file order.
class ElementReader {
public:
    ElementReader(std::string_view file, std::string_view text) : file_(file), text_(text) {}

    LayoutElement read(const pugi::xml_node& node, int depth) {
        LayoutElement element{.tag = node.name(), .where = locate(node)};
        if (depth > kDeepestNesting) element.fail("nested too deeply");
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            if (!element.attributes.emplace(attribute.name(), attribute.value()).second) {
                element.fail(fmt::format("\"{}\" is given twice", attribute.name()));
            }
        }
        for (const pugi::xml_node& child : node.children()) {
            // Default parsing drops comments and blank text, so indentation does not end up here,
            // but CDATA does.
            if (child.type() != pugi::node_element) element.fail("text belongs in a text=\"...\" attribute");
            const bool isTimeline = depth == 0 && std::string_view(child.name()) == "timeline";
            if (!isTimeline) element.children.push_back(read(child, depth + 1));
        }
        return element;
    }

private:
    std::string locate(const pugi::xml_node& node) {
        const std::size_t offset = std::clamp<std::size_t>(node.offset_debug(), counted_, text_.size());
        line_ += std::ranges::count(text_.substr(counted_, offset - counted_), '\n');
        counted_ = offset;
        return fmt::format("{}:{}", file_, line_);
    }

    std::string_view file_;
    std::string_view text_;
    std::size_t counted_ = 0;
    std::size_t line_ = 1;
};

}  // namespace

LayoutDocument::LayoutDocument(std::string_view layoutName)
    : name(layoutName), file(fmt::format("layouts/{}.xml", layoutName)) {
    Result<std::string> content = Resources::get().read(file);
    if (!content) throw LayoutError{content.error().message};
    text = std::move(*content);
    // load_buffer parses a copy, so `text` stays whole for counting lines and reading timelines.
    // With UTF-8 stated nothing is converted, and pugixml's offsets fit `text`.
    const pugi::xml_parse_result parsed =
        xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        throw LayoutError{fmt::format("{}: {}", describePosition(file, text, parsed.offset), parsed.description())};
    }
    root = ElementReader(file, text).read(xml.document_element(), 0);
}

}  // namespace zorvy
