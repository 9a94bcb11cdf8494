/*
 * Expands a layout as written into plain elements that can be built. `expandLayout` walks the tree
 * through `expand`, which fills in variables, tests conditions, then stores definitions, runs
 * repeats and slots, or replaces a template or include by the element it stands for. Results are
 * appended to the caller's list, so an element may give none, one or many. Definitions gather in
 * `kit_` as they are met, hence a template must come before its use. Styles are applied last, over
 * the finished tree.
 */
#include "engine/layout/LayoutExpander.h"

#include <fmt/format.h>

#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutSchema.h"

namespace zorvy {
namespace {

constexpr int kDeepestTemplate = 16;
constexpr int kMostElements = 20000;
constexpr std::string_view kSlotQuery = "slot:";

/// Replaces each "{name}" that names a variable, and leaves other braces as they are.
std::string substitute(std::string_view text, const LayoutElement::Attributes& variables) {
    std::string result;
    while (true) {
        // Without an opening brace both searches find nothing, and the rest is copied as it is.
        // Inserted values are not searched again. With a=1 and no b, "{a}-{b}" gives "1-{b}".
        const std::size_t open = text.find('{');
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) return result.append(text);
        result.append(text.substr(0, open));
        const std::string_view name = text.substr(open + 1, close - open - 1);
        if (const auto found = variables.find(name); found != variables.end()) {
            result.append(found->second);
        } else if (!name.starts_with(kSlotQuery)) {
            // A query for an unfilled slot vanishes instead, so that an if="{slot:icon}" comes out
            // empty and fails.
            result.append(text.substr(open, close - open + 1));
        }
        text.remove_prefix(close + 1);
    }
}

bool passesConditions(LayoutElement& element) {
    const auto holds = [](const std::string& value) { return !value.empty() && value != "false"; };
    // `contains` tells an absent condition, which passes, from an empty one, which does not; `has`
    // would treat them alike. Taking both attributes keeps them off the finished element.
    const bool wanted = !element.attributes.contains("if") || holds(element.take("if"));
    const bool unwanted = holds(element.take("unless"));
    return wanted && !unwanted;
}

void expectNoMoreAttributes(const LayoutElement& element) {
    if (element.attributes.empty()) return;
    element.fail(fmt::format("unknown attribute \"{}\"", element.attributes.begin()->first));
}

void collectNames(const LayoutElement& parent, std::set<std::string>& names) {
    for (const LayoutElement& child : parent.children) {
        names.insert(child.text("name"));
        collectNames(child, names);
    }
}

/// Drops a template's fallback nodes where its user has a node of that name, which they would hide from a search.
void dropFallbacks(LayoutElement& parent, const std::set<std::string>& names) {
    std::erase_if(parent.children, [&](const LayoutElement& child) {
        return child.flag("fallback") && names.contains(child.text("name"));
    });
    for (LayoutElement& child : parent.children) {
        child.take("fallback");
        dropFallbacks(child, names);
    }
}

/// Passes what is left on the use of a template or nested layout to the element that stands for it.
void overlay(LayoutElement& root, LayoutElement& use) {
    // Elements from a template's body went through this in `expand`, so the use does too before
    // names are matched.
    splitPairs(use);
    // Styles add up, the root's first: "a" on the root and "b" on the use give "a b". For other
    // attributes the use wins.
    if (use.has("style")) use.attributes["style"] = root.text("style") + " " + use.text("style");
    for (auto& [name, value] : use.attributes) root.attributes[name] = std::move(value);
    root.where = use.where;
}

}  // namespace

void LayoutExpander::import(const std::string& name) {
    // The name is noted before the file is read, so kits that import each other come to an end.
    if (!imported_.insert(name).second) return;
    const LayoutDocument document(name);
    if (document.root.tag != "kit") document.root.fail("only a <kit> can be imported");
    const Elements others = expandChildren(document.root, {});
    if (!others.empty()) others.front().fail("a <kit> holds only definitions");
}

LayoutElement LayoutExpander::expandLayout(const LayoutElement& root) {
    if (root.tag != "layout") root.fail("the root must be <layout>");
    LayoutElement element{.tag = "panel", .where = root.where, .attributes = root.attributes};
    // What the code shows is listed for drawing ahead only (`picturesOfLayout`).
    element.take("pictures");
    // The children go first, because they may import or define the very template that the root
    // names.
    element.children = expandChildren(root, {});
    if (const std::string name = element.take("template"); name == "row" || name == "column" || name == "grid") {
        element.tag = name;
    } else if (!name.empty()) {
        const LayoutElement* definition = kit_.findTemplate(name);
        if (!definition) root.fail(fmt::format("unknown template \"{}\"", name));
        element = expandTemplate(std::move(element), *definition, 0);
    }
    splitPairs(element);
    // Waits until the tree is whole, so that definitions written after an element still count for
    // it.
    applyKit(element);
    return element;
}

LayoutExpander::Elements LayoutExpander::expandChildren(const LayoutElement& parent, const Scope& scope) {
    Elements children;
    for (const LayoutElement& child : parent.children) expand(child, scope, children);
    return children;
}

void LayoutExpander::expand(const LayoutElement& written, const Scope& scope, Elements& out) {
    // Counts visits over the expander's life, definitions and turns of a repeat included. This
    // stops nested repeats: three of 100 turns would give a million elements.
    if (++expanded_ > kMostElements) written.fail("the layout has too many elements");
    // Kept as written, since its variables get their values at each use.
    if (written.tag == "template") return kit_.define(written);

    // The children are left out here. They are expanded from `written` later, so a failed
    // condition also skips the definitions and imports inside.
    LayoutElement element{.tag = written.tag, .where = written.where};
    for (const auto& [name, value] : written.attributes) element.attributes[name] = substitute(value, scope.variables);
    if (!passesConditions(element)) return;

    if (LayoutKit::isDefinition(element.tag)) return kit_.define(std::move(element));
    if (element.tag == "import") return import(element.text("src"));
    if (element.tag == "repeat") return expandRepeat(std::move(element), written, scope, out);
    if (element.tag == "slot") return expandSlot(std::move(element), written, scope, out);

    // Done in the scope where the use is written, so children passed to a template see the
    // variables around the use and not the template's own.
    element.children = expandChildren(written, scope);
    if (element.tag == "include") {
        out.push_back(expandInclude(std::move(element)));
    } else if (const LayoutElement* definition = kit_.findTemplate(element.tag)) {
        // Expanding the body may define further templates while this one is being read, so `kit_`
        // has to keep its entries in place.
        out.push_back(expandTemplate(std::move(element), *definition, scope.depth));
    } else if (isLayoutElement(element.tag)) {
        splitPairs(element);
        out.push_back(std::move(element));
    } else {
        element.fail("unknown element");
    }
}

// The scope is a copy, so the counter and value do not outlast the repeat; its slots are still
// shared with the template.
void LayoutExpander::expandRepeat(LayoutElement repeat, const LayoutElement& written, Scope scope, Elements& out) {
    if (!repeat.has("count") && !repeat.has("values")) repeat.fail("it needs a count or values");
    const std::vector<std::string> values = splitList(repeat.text("values"), '|');
    const int count = repeat.integer("count", static_cast<int>(values.size()));
    if (count < 0 || count > kMostElements) repeat.failOn("count", "a sensible count");
    const int from = repeat.integer("from", 1);
    const std::string counter = repeat.has("var") ? repeat.text("var") : "i";
    const std::string value = repeat.has("as") ? repeat.text("as") : "value";
    // These go once they are read, and after `failOn`, which quotes the attribute. What remains is
    // unknown and an error.
    for (const char* known : {"count", "values", "from", "var", "as"}) repeat.take(known);
    expectNoMoreAttributes(repeat);

    for (int turn = 0; turn < count; ++turn) {
        scope.variables[counter] = std::to_string(from + turn);
        // Values start over when the count exceeds them: "a|b" with a count of 3 gives a, b, a.
        if (!values.empty()) scope.variables[value] = values[turn % values.size()];
        for (const LayoutElement& child : written.children) expand(child, scope, out);
    }
}

void LayoutExpander::expandSlot(LayoutElement slot, const LayoutElement& written, const Scope& scope, Elements& out) {
    if (!scope.slots) slot.fail("a slot belongs in a template");
    const std::string name = slot.take("name");
    const std::string onward = slot.take("slot");
    expectNoMoreAttributes(slot);
    // Extracting empties the slot, so a second slot of the same name, or a second turn of a
    // repeat, gets the fallback content. What stays in the map had no slot to go to.
    auto given = scope.slots->extract(name);
    for (LayoutElement& element : given ? std::move(given.mapped()) : expandChildren(written, scope)) {
        // Hands the elements on to a slot of another template, in whose use this slot stands.
        if (!onward.empty()) element.attributes["slot"] = onward;
        out.push_back(std::move(element));
    }
}

LayoutElement LayoutExpander::expandTemplate(LayoutElement use, const LayoutElement& definition, int depth) {
    // Depth grows through template bodies, not through children passed in, so reaching the limit
    // points to recursion.
    if (depth > kDeepestTemplate) use.fail("the template uses itself");
    std::map<std::string, Elements> slots;
    Scope scope{.variables = definition.attributes, .slots = &slots, .depth = depth + 1};
    for (auto& [name, value] : scope.variables) {
        // The template's attributes are the variables with their defaults. Taking the given value
        // keeps it from also landing on the root in `overlay`. With size="10" on the template, a
        // use with size="20" name="ok" makes {size} 20 and passes the name on.
        if (use.attributes.contains(name)) value = use.take(name);
    }
    std::set<std::string> names;
    // Must come before the loop below, which moves the children out of `use`.
    collectNames(use, names);
    for (LayoutElement& child : use.children) {
        const std::string slot = child.take("slot");
        scope.variables[std::string(kSlotQuery) + slot] = "true";
        slots[slot].push_back(std::move(child));
    }

    Elements roots = expandChildren(definition, scope);
    if (roots.size() != 1) use.fail("the template must give exactly one element");
    LayoutElement& root = roots.front();
    for (auto& [slot, children] : slots) {
        // Children without a slot attribute that no unnamed slot took are appended to the root; a
        // leftover with a name is an error. A list here has at least one element, so front() is
        // valid.
        if (!slot.empty()) children.front().fail(fmt::format("there is no slot \"{}\" here", slot));
        std::ranges::move(children, std::back_inserter(root.children));
    }
    dropFallbacks(root, names);
    overlay(root, use);
    return std::move(root);
}

LayoutElement LayoutExpander::expandInclude(LayoutElement include) {
    if (!include.has("src")) include.fail("it needs a src");
    const std::shared_ptr<const LayoutDocument> document = loadNested_(include.take("src"));
    // A copy, because the loaded document is shared and constant. `nested` keeps that document
    // alive for its timeline and name.
    LayoutElement root = document->root;
    root.nested = document;
    std::ranges::move(include.children, std::back_inserter(root.children));
    overlay(root, include);
    return root;
}

void LayoutExpander::applyKit(LayoutElement& element) const {
    kit_.applyTo(element);
    for (LayoutElement& child : element.children) applyKit(child);
}

}  // namespace zorvy
