/*
 * Walks a layout's XML as it is written and gathers picture names, carrying out repeats and
 * templates by text substitution without making any nodes. The templates are collected before the
 * walk, because it looks up element names among them. Variables are passed down by copy or
 * constant reference, while the list of names is shared by the whole walk. Each name is listed
 * once, in the order in which it is found.
 */
#include "engine/layout/LayoutPictures.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "base/Resources.h"

namespace zorvy {
namespace {

constexpr std::string_view kFolder = "layouts/";
constexpr std::string_view kExtension = ".xml";
/// More turns than any layout has; a bad count costs no more than this.
constexpr int kMostTurns = 64;

using Variables = std::map<std::string, std::string, std::less<>>;

// Variables are applied in the order of their names, so a value may hold the mark of a later one:
// with a="{b}" and b="1", "{a}" becomes "1".
std::string substitute(std::string text, const Variables& variables) {
    for (const auto& [name, value] : variables) {
        const std::string mark = "{" + name + "}";
        // Searching on from behind the inserted value keeps a value that holds its own mark from
        // being replaced forever.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

void add(std::vector<std::string>& names, std::string name) {
    // A brace that is still there means a variable without a value here, so the name is not that
    // of a picture.
    if (name.empty() || name.find('{') != std::string::npos) return;
    if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
}

// Trims blanks and drops empty parts: "a, ,b " at commas gives "a" and "b".
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        std::string_view part = text.substr(0, end);
        while (part.starts_with(' ')) part.remove_prefix(1);
        while (part.ends_with(' ')) part.remove_suffix(1);
        if (!part.empty()) parts.emplace_back(part);
        // The last part has no separator after it, so the step is held to the text's end.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

/// A template's pictures depend on what each use of it gives, so its definition is read at each use.
constexpr int kDeepestTemplate = 8;

/// The templates that a layout can use: those of the kit, of the files it imports, and its own.
class Templates {
public:
    void read(const std::string& file) {
        if (std::ranges::find(read_, file) != read_.end()) return;
        // Noted before the file is read, so that files which import each other come to an end. A
        // file that cannot be read is not tried again either.
        read_.push_back(file);
        const auto text = Resources::get().read(std::string(kFolder) + file + std::string(kExtension));
        if (!text) return;
        // The reference is to the document and not to its place in the vector, which a nested
        // import may move.
        auto& document = *documents_.emplace_back(std::make_shared<pugi::xml_document>());
        if (document.load_buffer(text->data(), text->size())) addFrom(document.document_element());
    }
    /// The definitions and imports among the children of `parent`.
    void addFrom(const pugi::xml_node& parent) {
        for (const pugi::xml_node& child : parent.children()) {
            if (std::string_view(child.name()) == "template") byName_.emplace(child.attribute("name").value(), child);
            if (std::string_view(child.name()) == "import") read(child.attribute("src").value());
        }
    }
    std::optional<pugi::xml_node> find(std::string_view name) const {
        const auto found = byName_.find(name);
        if (found == byName_.end()) return std::nullopt;
        return found->second;
    }

private:
    std::vector<std::string> read_;
    // The nodes in byName_ only point into these documents. Sharing them keeps the nodes valid in
    // a copy of Templates as well.
    std::vector<std::shared_ptr<pugi::xml_document>> documents_;
    std::map<std::string, pugi::xml_node, std::less<>> byName_;
};

// One walk over a layout. `depth` counts the templates that are open at the moment, and both
// references must outlive the walk.
struct Collector {
    const Templates& templates;
    std::vector<std::string>& names;
    int depth = 0;

    void collectChildren(const pugi::xml_node& node, const Variables& variables) {
        for (const pugi::xml_node& child : node.children()) {
            const std::string_view tag = child.name();
            // A template's definition shows nothing where it stands; its pictures are gathered at
            // its uses.
            if (child.type() == pugi::node_element && tag != "timeline" && tag != "template") collect(child, variables);
        }
    }

    /// A repeat's turns, as the layout loader counts them, with their counter and value.
    void collectRepeat(const pugi::xml_node& repeat, const Variables& variables) {
        const std::string listed = substitute(repeat.attribute("values").value(), variables);
        // With a value still unknown the list cannot be split reliably, so the whole repeat is
        // left out.
        if (listed.find('{') != std::string::npos) return;
        const std::vector<std::string> values = splitAt(listed, '|');
        // Without a count there is one turn for each value. With values="a|b|c" and count="5" the
        // turns take a, b, c, a, b, and with from="3" the counter runs from 3 to 7.
        const int count = repeat.attribute("count").as_int(static_cast<int>(values.size()));
        const int from = repeat.attribute("from").as_int(1);
        const std::string counter = repeat.attribute("var") ? repeat.attribute("var").value() : "i";
        const std::string value = repeat.attribute("as") ? repeat.attribute("as").value() : "value";
        for (int turn = 0; turn < std::min(count, kMostTurns); ++turn) {
            // Each turn gets its own copy, so an inner repeat can reuse a counter's name without
            // changing the outer one.
            Variables inner = variables;
            inner[counter] = std::to_string(from + turn);
            // The check also keeps the remainder from dividing by zero.
            if (!values.empty()) inner[value] = values[turn % values.size()];
            collectChildren(repeat, inner);
        }
    }

    /// What a use of a template shows: its definition, with the values that the use gives in place of the defaults.
    void collectTemplate(const pugi::xml_node& definition, const pugi::xml_node& use, const Variables& variables) {
        // Ends a template that uses itself, directly or through another.
        if (depth >= kDeepestTemplate) return;
        // Starts empty: a definition sees the variables around its use only through the attributes
        // that the use passes on.
        Variables given;
        for (const pugi::xml_attribute& attribute : definition.attributes()) {
            if (std::string_view(attribute.name()) != "name") given[attribute.name()] = attribute.value();
        }
        for (const pugi::xml_attribute& attribute : use.attributes()) {
            // The use's marks are filled in with the variables around it, and the result replaces
            // a default of the same name.
            given[attribute.name()] = substitute(attribute.value(), variables);
        }
        ++depth;
        collectChildren(definition, given);
        --depth;
    }

    void collect(const pugi::xml_node& node, const Variables& variables) {
        if (std::string_view(node.name()) == "repeat") return collectRepeat(node, variables);
        // A missing attribute reads as empty text, which add drops.
        for (const char* attribute : {"src", "bg", "icon"})
            add(names, substitute(node.attribute(attribute).value(), variables));
        if (const pugi::xml_attribute backdrop = node.attribute("backdrop")) {
            add(names, "backdrop/" + substitute(backdrop.value(), variables));
        }
        // The root names its template in an attribute, while any other element is a use when its
        // own tag is a template's name.
        const bool isRoot = node.parent().type() == pugi::node_document;
        const std::string_view used = isRoot ? node.attribute("template").value() : node.name();
        if (const auto definition = templates.find(used)) collectTemplate(*definition, node, variables);
        // Children written inside a use belong to the place of the use, so they see its variables
        // and not the template's.
        collectChildren(node, variables);
    }
};

}  // namespace

namespace {

/// `templates` holds the kit's, and takes the layout's own and those that it imports.
std::vector<std::string> picturesOfLayout(std::string_view name, Templates templates) {
    const auto text = Resources::get().read(std::string(kFolder) + std::string(name) + std::string(kExtension));
    if (!text) return {};
    pugi::xml_document document;
    if (!document.load_buffer(text->data(), text->size())) return {};
    std::vector<std::string> names;
    const pugi::xml_node root = document.document_element();
    for (std::string& listed : splitAt(root.attribute("pictures").value(), ',')) add(names, std::move(listed));
    // The stored nodes point into `document`, which lives until the walk below is over.
    templates.addFrom(root);
    Collector{templates, names}.collect(root, {});
    return names;
}

Templates kitTemplates() {
    Templates kit;
    kit.read("kit/templates");
    return kit;
}

}  // namespace

std::vector<std::string> picturesOfLayout(std::string_view name) {
    return picturesOfLayout(name, kitTemplates());
}

std::vector<std::vector<std::string>> picturesOfLayouts(const std::vector<std::string>& names) {
    const Templates kit = kitTemplates();
    std::vector<std::vector<std::string>> pictures;
    // Passed by copy, so that the templates of one layout do not reach the next.
    for (const std::string& name : names) pictures.push_back(picturesOfLayout(name, kit));
    return pictures;
}

}  // namespace zorvy
