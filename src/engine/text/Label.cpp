#include "engine/text/Label.h"

namespace zorvy {

Label::Label(std::string_view text, float fontSize, Color color) {
    runs_.push_back({std::string(text), palette::white, fontSize});
    setColor(color);
    layOut();
}

void Label::setString(std::string_view text) {
    if (text == getString()) return;
    runs_.front().text = text;
    layOut();
}

void Label::setFontSize(float size) {
    if (std::exchange(runs_.front().fontSize, size) != size) layOut();
}

void Label::setBold(bool bold) {
    if (std::exchange(runs_.front().bold, bold) != bold) layOut();
}

void Label::setUnderline(bool underline) {
    if (std::exchange(runs_.front().underline, underline) != underline) layOut();
}

}  // namespace zorvy
