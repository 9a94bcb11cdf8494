#pragma once

#include <string>
#include <string_view>

#include "engine/text/TextNode.h"

namespace zorvy {

/// A text in one size and colour. The colour is the node's own (`setColor`), and does not tint its children.
class Label : public TextNode {
public:
    explicit Label(std::string_view text = {}, float fontSize = kDefaultFontSize, Color color = palette::text);

    void setString(std::string_view text);
    const std::string& getString() const { return runs_.front().text; }
    void setFontSize(float size);
    float getFontSize() const { return runs_.front().fontSize; }
    void setBold(bool bold);
    bool isBold() const { return runs_.front().bold; }
    void setUnderline(bool underline);
};

}  // namespace zorvy
