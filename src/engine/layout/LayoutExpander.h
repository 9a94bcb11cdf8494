#pragma once

#include <functional>
#include <memory>
#include <set>

#include "engine/layout/LayoutElement.h"
#include "engine/layout/LayoutKit.h"

namespace zorvy {

/// Rewrites a layout as it was written into plain elements: definitions go into the kit, and templates, repeats,
/// conditions, nested layouts and styles are carried out.
class LayoutExpander {
public:
    /// Gives the expanded document of a nested layout.
    using NestedLoader = std::function<std::shared_ptr<const LayoutDocument>(const std::string&)>;

    LayoutExpander(LayoutKit& kit, NestedLoader loadNested) : kit_(kit), loadNested_(std::move(loadNested)) {}

    /// Adds the definitions of a file whose root is `<kit>`.
    void import(const std::string& name);
    LayoutElement expandLayout(const LayoutElement& root);

private:
    using Elements = std::vector<LayoutElement>;

    /// What the inside of a template or repeat can refer to.
    struct Scope {
        LayoutElement::Attributes variables;
        /// The children of the template's use, by the slot that they name; a slot takes its own out.
        std::map<std::string, Elements>* slots = nullptr;
        int depth = 0;
    };

    Elements expandChildren(const LayoutElement& parent, const Scope& scope);
    void expand(const LayoutElement& written, const Scope& scope, Elements& out);
    void expandRepeat(LayoutElement repeat, const LayoutElement& written, Scope scope, Elements& out);
    void expandSlot(LayoutElement slot, const LayoutElement& written, const Scope& scope, Elements& out);
    LayoutElement expandTemplate(LayoutElement use, const LayoutElement& definition, int depth);
    LayoutElement expandInclude(LayoutElement include);
    void applyKit(LayoutElement& element) const;

    LayoutKit& kit_;
    NestedLoader loadNested_;
    std::set<std::string> imported_;
    int expanded_ = 0;
};

}  // namespace zorvy
