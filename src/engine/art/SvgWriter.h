#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zorvy {

/// Builds the text of an SVG document, spelling out the paints that art files abbreviate: colours with
/// alpha (`#RRGGBBAA`) and the gradients `down(...)`, `across(...)`, `slant(...)` and `radial(...)`.
/// Faults are thrown as ArtError.
class SvgWriter {
public:
    /// An element is `open`, its attributes, `beginChildren`, its children, `close`.
    void open(std::string_view element);
    void attribute(std::string_view name, std::string_view value);
    void beginChildren();
    void close(std::string_view element);

    /// The whole document, with what was written stretched by the two scales.
    /// Of the pixel rows from `top` on.
    std::string document(int width, int top, int height, float scaleX, float scaleY) const;

private:
    void paint(std::string_view name, std::string_view value);
    std::size_t gradientId(std::string_view gradient);

    std::string body_;
    std::string definitions_;
    std::map<std::string, std::size_t, std::less<>> gradients_;
};

}  // namespace zorvy
