#pragma once

#include <map>
#include <string>

#include "engine/layout/LayoutElement.h"

namespace zorvy {

/// The colours, font sizes, styles and templates that a layout can use: its own, over those of the shared kit.
class LayoutKit {
public:
    explicit LayoutKit(const LayoutKit* base = nullptr) : base_(base) {}

    static bool isDefinition(std::string_view tag);
    void define(LayoutElement definition);
    const LayoutElement* findTemplate(std::string_view name) const;

    /// Checks an element's attributes, adds those of its styles, and turns the names of colours and sizes into values.
    void applyTo(LayoutElement& element) const;

private:
    using Definitions = std::map<std::string, LayoutElement, std::less<>>;

    const LayoutElement* find(Definitions LayoutKit::*kind, std::string_view key) const;
    const LayoutElement* findStyle(std::string_view tag, std::string_view name) const;
    void defineStyle(LayoutElement style);
    void resolveNames(LayoutElement& element) const;

    const LayoutKit* base_;
    Definitions colors_;
    Definitions fontSizes_;
    /// By "element/name"; either may be empty.
    Definitions styles_;
    Definitions templates_;
};

/// Splits `size` into `width` and `height`, and `pos` into `x` and `y`, so that each can be overridden by itself.
void splitPairs(LayoutElement& element);

}  // namespace zorvy
