#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Result.h"

namespace zorvy {

/// Reads typed attributes from the elements of one XML file of animation data. After a mistake it goes on giving the
/// fallbacks and keeps the first error, with its position, so that callers check once at the end.
class AttributeReader {
public:
    AttributeReader(std::string_view file, std::string_view text) : file_(file), text_(text) {}

    const std::optional<Error>& error() const { return error_; }
    void fail(pugi::xml_node element, std::string_view reason);

    /// Fails on any attribute that is not among the blank-separated `names`.
    void allowOnly(pugi::xml_node element, std::string_view names);
    /// Fails when it is absent or empty.
    std::string_view required(pugi::xml_node element, const char* name);
    float number(pugi::xml_node element, const char* name, float fallback = 0);
    /// A whole number that is not negative.
    int count(pugi::xml_node element, const char* name, int fallback = 0);
    bool flag(pugi::xml_node element, const char* name, bool fallback = false);
    /// "x,y", or one number for both.
    Vec2 pair(pugi::xml_node element, const char* name, Vec2 fallback = {});
    Color color(pugi::xml_node element, const char* name, Color fallback = {});

    static std::vector<std::string_view> words(std::string_view text);

private:
    template <class T, class Parse>
    T read(pugi::xml_node element, const char* name, T fallback, std::string_view expected, Parse parse);

    std::string_view file_;
    std::string_view text_;
    std::optional<Error> error_;
};

}  // namespace zorvy
