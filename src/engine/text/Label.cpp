/*
 * Keeps a label's single run in runs_, and saves it in plain_ while coloured runs are shown, so
 * that style and colour can come back.
 */
#include "engine/text/Label.h"

namespace zorvy {

Label::Label(std::string_view text, float fontSize, Color color) {
    runs_.push_back({std::string(text), palette::white, fontSize});
    setColor(color);
    layOut();
}

void Label::setString(std::string_view text) {
    if (!plain_ && text == getString()) return;
    // Copied first, as the view may point into plain_ or runs_, which are replaced below.
    std::string next(text);
    if (plain_) {
        // Reads plain_, so it comes before the exchange.
        setColor(getTextColor());
        runs_ = {*std::exchange(plain_, std::nullopt)};
        runs_.front().color = palette::white;
    }
    runs_.front().text = std::move(next);
    layOut();
}

void Label::setRuns(std::vector<TextRun> runs) {
    if (runs.empty()) return setString("");
    const Color color = getTextColor();
    // Saved once: at a second setRuns, runs_ already holds coloured runs, not the plain style.
    if (!plain_) plain_ = runs_.front();
    plain_->color = color;
    setColor(palette::white);
    runs_ = std::move(runs);
    plain_->text = getPlainText();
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
