/*
 * Turns the name of a layout into nodes: its document is read, expanded with the shared kit and
 * with the layouts it includes, and then built. The kit and the expanded documents are made on
 * first use and kept, so a later load only builds. Failures travel as a LayoutError up to load,
 * which hands them on as a result.
 */
#include "engine/layout/Layout.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Resources.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutExpander.h"
#include "engine/layout/LayoutFlow.h"

namespace zorvy {
namespace {

constexpr std::string_view kFolder = "layouts";
constexpr std::string_view kExtension = ".xml";
// The layout itself has depth 0, so eight nested includes pass and the ninth fails.
constexpr int kDeepestInclude = 8;

// A file that cannot be parsed counts as a layout, so names() still lists it and loading it
// reports the error.
bool holdsOnlyDefinitions(std::string_view name) {
    try {
        return LayoutDocument(name).root.tag == "kit";
    } catch (const LayoutError&) {
        return false;
    }
}

}  // namespace

// Defined here because the header only declares LayoutKit, and the unique_ptr needs the whole type
// to delete it.
Layouts::Layouts() = default;
Layouts::~Layouts() = default;

const LayoutKit& Layouts::getKit() {
    if (!kit_) {
        auto kit = std::make_unique<LayoutKit>();
        LayoutExpander expander(*kit, [](const std::string& name) -> std::shared_ptr<const LayoutDocument> {
            throw LayoutError{fmt::format("the kit cannot include {}", name)};
        });
        expander.import("kit/styles");
        expander.import("kit/templates");
        // Stored only after both imports, so a failed one leaves no half-filled kit behind.
        kit_ = std::move(kit);
    }
    return *kit_;
}

std::shared_ptr<const LayoutDocument> Layouts::getDocument(const std::string& name, int depth) {
    if (const auto found = documents_.find(name); found != documents_.end()) return found->second;
    auto document = std::make_shared<LayoutDocument>(name);
    // A document is cached only once it is expanded, so a circle of includes never finds itself
    // there and has to be stopped by its depth.
    if (depth > kDeepestInclude) document->root.fail("the layout includes itself");
    LayoutKit kit(&getKit());
    LayoutExpander expander(kit, [&](const std::string& nested) { return getDocument(nested, depth + 1); });
    document->root = expander.expandLayout(document->root);
    document->root.seal();
    return documents_[name] = std::move(document);
}

Result<Layout> Layouts::load(std::string_view name) {
    try {
        const Ref<Panel> root = buildLayout(*getDocument(std::string(name), 0));
        return Layout{root, Timeline::of(*root)};
    } catch (const LayoutError& error) {
        return Error{error.message};
    }
}

// Looks for the file without parsing it, so definitions and malformed layouts count too.
bool Layouts::exists(std::string_view name) const {
    return Resources::get().find(fmt::format("{}/{}{}", kFolder, name, kExtension)).has_value();
}

std::vector<std::string> Layouts::names() const {
    std::vector<std::string> names;
    for (std::string name : Resources::get().list(kFolder, kExtension)) {
        // Cuts the end first, then the folder and its slash: "layouts/common/Level2View.xml"
        // becomes "common/Level2View".
        name.erase(name.size() - kExtension.size()).erase(0, kFolder.size() + 1);
        if (!holdsOnlyDefinitions(name)) names.push_back(std::move(name));
    }
    return names;
}

Layout loadLayout(std::string_view name) {
    Result<Layout> layout = Layouts::get().load(name);
    if (layout) return *layout;
    programmingError("{}", layout.error().message);
    const Ref<Panel> root = make<Panel>();
    return {root, Timeline::of(*root)};
}

// The search starts at the node itself and ends at the nearest flow. Without one, nothing happens.
void reflow(Node& node) {
    for (Node* holder = &node; holder; holder = holder->getParent()) {
        if (auto* flow = holder->findComponent<LayoutFlow>()) return flow->arrange();
    }
}

}  // namespace zorvy
