#include "engine/layout/LayoutPictures.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>

#include "base/Resources.h"

namespace zorvy {
namespace {

constexpr std::string_view kFolder = "layouts/";
constexpr std::string_view kExtension = ".xml";
/// More turns than any layout has; a bad count costs no more than this.
constexpr int kMostTurns = 64;

using Variables = std::map<std::string, std::string, std::less<>>;

std::string substitute(std::string text, const Variables& variables) {
    for (const auto& [name, value] : variables) {
        const std::string mark = "{" + name + "}";
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

void add(std::vector<std::string>& names, std::string name) {
    if (name.empty() || name.find('{') != std::string::npos) return;
    if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
}

std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        std::string_view part = text.substr(0, end);
        while (part.starts_with(' ')) part.remove_prefix(1);
        while (part.ends_with(' ')) part.remove_suffix(1);
        if (!part.empty()) parts.emplace_back(part);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

void collect(const pugi::xml_node& node, const Variables& variables, std::vector<std::string>& names);

void collectChildren(const pugi::xml_node& node, const Variables& variables, std::vector<std::string>& names) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element && std::string_view(child.name()) != "timeline") {
            collect(child, variables, names);
        }
    }
}

/// A repeat's turns, as the layout loader counts them, with their counter and value.
void collectRepeat(const pugi::xml_node& repeat, const Variables& variables, std::vector<std::string>& names) {
    const std::string listed = substitute(repeat.attribute("values").value(), variables);
    if (listed.find('{') != std::string::npos) return;
    const std::vector<std::string> values = splitAt(listed, '|');
    const int count = repeat.attribute("count").as_int(static_cast<int>(values.size()));
    const int from = repeat.attribute("from").as_int(1);
    const std::string counter = repeat.attribute("var") ? repeat.attribute("var").value() : "i";
    const std::string value = repeat.attribute("as") ? repeat.attribute("as").value() : "value";
    for (int turn = 0; turn < std::min(count, kMostTurns); ++turn) {
        Variables inner = variables;
        inner[counter] = std::to_string(from + turn);
        if (!values.empty()) inner[value] = values[turn % values.size()];
        collectChildren(repeat, inner, names);
    }
}

void collect(const pugi::xml_node& node, const Variables& variables, std::vector<std::string>& names) {
    if (std::string_view(node.name()) == "repeat") return collectRepeat(node, variables, names);
    for (const char* attribute : {"src", "bg", "icon"})
        add(names, substitute(node.attribute(attribute).value(), variables));
    if (const pugi::xml_attribute backdrop = node.attribute("backdrop")) {
        add(names, "backdrop/" + substitute(backdrop.value(), variables));
    }
    collectChildren(node, variables, names);
}

}  // namespace

std::vector<std::string> picturesOfLayout(std::string_view name) {
    const auto text = Resources::get().read(std::string(kFolder) + std::string(name) + std::string(kExtension));
    if (!text) return {};
    pugi::xml_document document;
    if (!document.load_buffer(text->data(), text->size())) return {};
    std::vector<std::string> names;
    const pugi::xml_node root = document.document_element();
    for (std::string& listed : splitAt(root.attribute("pictures").value(), ',')) add(names, std::move(listed));
    collect(root, {}, names);
    return names;
}

}  // namespace zorvy
