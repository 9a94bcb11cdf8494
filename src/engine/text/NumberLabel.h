#pragma once

#include <string_view>

#include "engine/text/Label.h"

namespace zorvy {

/// A label in one of the display fonts of res/fonts/numbers.xml, for damage, ranks, prices and the like.
class NumberLabel : public Label {
public:
    NumberLabel() = default;
    explicit NumberLabel(std::string_view font, std::string_view text = {});

    /// Sets size, colour, gradient, outline and shadow. An unknown font is a programming error.
    void setFont(std::string_view font);
};

}  // namespace zorvy
