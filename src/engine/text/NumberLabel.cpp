/*
 * Styles a label from a named entry in an XML file. NumberFonts parses the file in its constructor
 * and keeps a map from name to style; setFont looks a name up there and passes the values on to
 * the label's setters. When reading or parsing fails, the map stays empty and no name is found.
 */
#include "engine/text/NumberLabel.h"

#include <map>
#include <pugixml.hpp>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Resources.h"

namespace zorvy {
namespace {

constexpr const char* kFile = "fonts/numbers.xml";

struct NumberFont {
    float size = kDefaultFontSize;
    float spacing = 0;
    Color color;
    TextEffects effects;
};

class NumberFonts : public Service<NumberFonts> {
public:
    NumberFonts() {
        const Result<std::string> text = Resources::get().read(kFile);
        if (!text) {
            programmingError("{}", text.error().message);
            return;
        }
        pugi::xml_document document;
        if (const auto parsed = document.load_buffer(text->data(), text->size()); !parsed) {
            programmingError("{}: {}", describePosition(kFile, *text, parsed.offset), parsed.description());
            return;
        }
        // A repeated name replaces the earlier entry.
        for (const pugi::xml_node element : document.child("fonts").children("font")) {
            fonts_[element.attribute("name").value()] = read(element, *text);
        }
    }

    const NumberFont* find(std::string_view name) const {
        const auto found = fonts_.find(name);
        return found == fonts_.end() ? nullptr : &found->second;
    }

private:
    static NumberFont read(const pugi::xml_node& element, std::string_view text) {
        // A missing attribute quietly gives the fallback; a malformed colour is reported and then
        // gives it too, so one typo does not cost the whole font.
        const auto color = [&](const char* attribute, Color otherwise) {
            if (!element.attribute(attribute)) return otherwise;
            const std::optional<Color> parsed = Color::fromHex(element.attribute(attribute).value());
            if (!parsed) {
                programmingError("{}: {} is no colour", describePosition(kFile, text, element.offset_debug()),
                                 attribute);
            }
            return parsed.value_or(otherwise);
        };
        // Absent numbers become the default size, or 0 for spacing, outline and shadow. The shadow
        // is written as a distance downwards and negated because y points up: 3 gives the offset
        // (0, -3).
        return {element.attribute("size").as_float(kDefaultFontSize),
                element.attribute("spacing").as_float(),
                color("color", palette::white),
                {.outlineWidth = element.attribute("outline").as_float(),
                 .outlineColor = color("outlineColor", palette::ground),
                 .shadowOffset = {0, -element.attribute("shadow").as_float()},
                 .shadowColor = palette::black.withAlpha(128),
                 .footTint = color("foot", palette::white)}};
    }

    // std::less<> lets find() look up a string_view without building a std::string.
    std::map<std::string, NumberFont, std::less<>> fonts_;
};

}  // namespace

NumberLabel::NumberLabel(std::string_view font, std::string_view text) {
    setFont(font);
    setString(text);
}

void NumberLabel::setFont(std::string_view font) {
    const NumberFont* found = NumberFonts::get().find(font);
    // An unknown name leaves the label's present style untouched.
    if (!found) return programmingError("{} has no font \"{}\"", kFile, font);
    setBold(true);
    setFontSize(found->size);
    setLetterSpacing(found->spacing);
    setColor(found->color);
    setEffects(found->effects);
}

}  // namespace zorvy
