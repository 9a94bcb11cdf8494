#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TextNode.h"

namespace zorvy {

/// A text in one size and colour. The colour is the node's own (`setColor`), and does not tint its children.
class Label : public TextNode {
public:
    explicit Label(std::string_view text = {}, float fontSize = kDefaultFontSize, Color color = palette::text);

    void setString(std::string_view text);
    const std::string& getString() const { return plain_ ? plain_->text : runs_.front().text; }
    /// Shows runs in their own colours, in the same place and box, until the next `setString`.
    void setRuns(std::vector<TextRun> runs);
    /// The colour of a plain text, also while runs are shown.
    Color getTextColor() const { return plain_ && getColor() == palette::white ? plain_->color : getColor(); }
    void setFontSize(float size);
    float getFontSize() const { return plain_ ? plain_->fontSize : runs_.front().fontSize; }
    void setBold(bool bold);
    bool isBold() const { return runs_.front().bold; }
    void setUnderline(bool underline);

private:
    /// While runs are shown: their characters, and the style to go back to.
    std::optional<TextRun> plain_;
};

}  // namespace zorvy
