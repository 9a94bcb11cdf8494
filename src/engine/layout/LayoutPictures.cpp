#include "engine/layout/LayoutPictures.h"

#include <pugixml.hpp>

#include <algorithm>

#include "base/Resources.h"

namespace zorvy {
namespace {

constexpr std::string_view kFolder = "layouts/";
constexpr std::string_view kExtension = ".xml";

void add(std::vector<std::string>& names, std::string name) {
    if (name.empty() || name.find('{') != std::string::npos) return;
    if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
}

void collect(const pugi::xml_node& node, std::vector<std::string>& names) {
    for (const char* attribute : {"src", "bg", "icon"}) add(names, node.attribute(attribute).value());
    if (const pugi::xml_attribute backdrop = node.attribute("backdrop")) {
        add(names, std::string("backdrop/") + backdrop.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element && std::string_view(child.name()) != "timeline") collect(child, names);
    }
}

}  // namespace

std::vector<std::string> picturesOfLayout(std::string_view name) {
    const auto text = Resources::get().read(std::string(kFolder) + std::string(name) + std::string(kExtension));
    if (!text) return {};
    pugi::xml_document document;
    if (!document.load_buffer(text->data(), text->size())) return {};
    std::vector<std::string> names;
    const pugi::xml_node root = document.document_element();
    std::string_view listed = root.attribute("pictures").value();
    while (!listed.empty()) {
        const std::size_t comma = std::min(listed.find(','), listed.size());
        std::string_view one = listed.substr(0, comma);
        while (one.starts_with(' ')) one.remove_prefix(1);
        while (one.ends_with(' ')) one.remove_suffix(1);
        add(names, std::string(one));
        listed.remove_prefix(std::min(comma + 1, listed.size()));
    }
    collect(root, names);
    return names;
}

}  // namespace zorvy
