/*
 * Moves up to two labels leftwards across a bar, in the coordinates of the pattern's parent, where
 * 0 counts as the bar's left edge. The caller adds texts while there is room and calls moveLeft
 * for each step. `texts_` stays in order of entry, so the front leaves first and the back decides
 * where the next one may start.
 */
#include "components/marquee/RollingTexts.h"

#include <algorithm>

#include "ui/toolkit/CCX.h"

namespace zorvy {

namespace {
constexpr std::size_t kRoom = 2;
constexpr float kGap = 100;
}  // namespace

RollingTexts::RollingTexts(Label& pattern, Node& bar, float highlightedRise)
    : pattern_(pattern), bar_(bar), highlightedRise_(highlightedRise) {
    pattern.setVisible(false);
}

bool RollingTexts::hasRoom() const {
    return texts_.size() < kRoom && pattern_->getParent();
}

void RollingTexts::add(const TextPieces& text) {
    if (!hasRoom()) return;
    float x = entryShare_ * bar_->getContentSize().width;
    // If the entry is at 600 and the last text ends at 650, the new one starts at 750; if that
    // ends at 300, it starts at 600.
    if (!empty()) x = std::max(x, texts_.back()->getBoundingBox().right() + kGap);

    Label& label = pattern_->getParent()->add<Label>();
    label.setFontSize(pattern_->getFontSize());
    label.setColor(pattern_->getColor());
    label.setEffects(pattern_->getEffects());
    CCX::transformTextWithKVs(label, text);
    label.setAnchorPoint({0, .5f});
    const bool highlighted = std::ranges::any_of(text, [](const TextPiece& piece) { return piece.color.has_value(); });
    label.setPosition({x, pattern_->getBoundingBox().center().y + (highlighted ? highlightedRise_ : 0)});
    texts_.emplace_back(label);
}

bool RollingTexts::moveLeft(float distance) {
    for (const Ref<Label>& text : texts_) text->setPositionX(text->getPosition().x - distance);
    if (empty() || texts_.front()->getBoundingBox().right() >= 0) return false;
    texts_.front()->removeFromParent();
    texts_.erase(texts_.begin());
    return true;
}

void RollingTexts::comeInAtTheEntry() {
    if (empty()) return;
    const float beyond = texts_.front()->getBoundingBox().x - entryShare_ * bar_->getContentSize().width;
    // Once the first text has reached the entry, nothing is shifted, so texts never jump back to
    // the right.
    if (beyond <= 0) return;
    for (const Ref<Label>& text : texts_) text->setPositionX(text->getPosition().x - beyond);
}

float RollingTexts::wordsEnd() const {
    return empty() ? 0 : std::max(0.f, texts_.back()->getBoundingBox().right());
}

void RollingTexts::clear() {
    // The member is emptied before the labels are detached.
    for (const Ref<Label>& text : std::exchange(texts_, {})) text->removeFromParent();
}

}  // namespace zorvy
