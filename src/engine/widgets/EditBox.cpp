/*
 * Holds the text as code points with a caret index between 0 and its length, and derives
 * everything shown from them in `refresh`. Edits change these fields, then refresh, and only then
 * raise `Changed`, so a handler finds the box up to date. An unfinished composition stays out of
 * `text_` and joins it just for display. The label moves within a clip node to keep the caret in
 * view, and `drawTree` paints the caret over it.
 */
#include "engine/widgets/EditBox.h"

#include "engine/input/Input.h"
#include "engine/render/ClipNode.h"
#include "engine/render/DrawList.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Pictures.h"

namespace zorvy {
namespace {

/// Bounds a paste into a box that has no limit of its own.
constexpr std::size_t kLongestText = 4096;
constexpr char32_t kMask = U'•';
constexpr Vec2 kInset{12, 8};
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1;

std::string encodeUtf8(std::u32string_view text) {
    constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t code : text) {
        // Counts the bytes after the lead, each of which carries six bits. U+00E9 has one: the
        // lead is 0xC0 | 3 = 0xC3 and the other 0x80 | 0x29 = 0xA9.
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(kLeads[trailing] | (code >> (6 * trailing)));
        for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
    }
    return bytes;
}

// Line breaks count too, so even a multiline box drops them from a paste and breaks lines only by
// wrapping.
bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

/// The top of a caret before that character, from the text's top left corner and with y pointing down.
Vec2 caretBefore(const TextLayout& layout, std::size_t index, float lineHeight) {
    if (layout.characters.empty()) return {};
    // A caret before the first character of a wrapped line belongs to that line, not to the end of
    // the one above.
    std::size_t line = 0;
    while (line + 1 < layout.lines.size() && index >= layout.lines[line + 1].begin) ++line;
    const TextLayout::Character& last = layout.characters.back();
    return {index < layout.characters.size() ? layout.characters[index].x : last.x + last.advance, line * lineHeight};
}

}  // namespace

// `label_` is made inside `clip_`, so `clip_` must stay declared first. The anchor at the top left
// lets `refresh` position the label by the top of its text.
EditBox::EditBox(Size size) : clip_(add<ClipNode>()), label_(clip_->add<Label>()) {
    label_->setAnchorPoint({0, 1});
    getClickable().setSound("");
    setContentSize(size);
}

EditBox::~EditBox() = default;

void EditBox::setText(std::string_view text) {
    text_.clear();
    composition_.clear();
    caret_ = 0;
    insert(text);
    refresh();
}

std::string EditBox::getText() const {
    return encodeUtf8(text_);
}

void EditBox::setPlaceholder(std::string_view text) {
    placeholder_ = text;
    refresh();
}

void EditBox::setMaxLength(int characters) {
    maxLength_ = std::max(0, characters);
    // Runs the present text through the new limit: "abcdef" with a limit of 4 becomes "abcd". The
    // caret moves to the end.
    setText(getText());
}

void EditBox::setPassword(bool password) {
    password_ = password;
    refresh();
}

void EditBox::setMultiline(bool multiline) {
    multiline_ = multiline;
    refresh();
}

void EditBox::setBackground(std::string_view picture) {
    background_ = frameNamed(picture);
    refresh();
}

void EditBox::setFontSize(float size) {
    label_->setFontSize(size);
    refresh();
}

void EditBox::setFontColor(Color color) {
    fontColor_ = color;
    refresh();
}

void EditBox::setPlaceholderColor(Color color) {
    placeholderColor_ = color;
    refresh();
}

void EditBox::setAlignment(TextAlign align) {
    align_ = align;
    refresh();
}

void EditBox::focus() {
    Input::get().setFocus(this);
}

bool EditBox::insert(std::string_view text) {
    const std::size_t limit = maxLength_ > 0 ? maxLength_ : kLongestText;
    const std::size_t before = text_.size();
    for (const char32_t code : decodeUtf8(text)) {
        if (text_.size() >= limit) break;
        // A refused character is skipped and the rest still goes in: "1a2" gives "12" in a box for
        // digits.
        if (digitsOnly_ ? code >= U'0' && code <= U'9' : !isControl(code)) text_.insert(caret_++, 1, code);
    }
    return text_.size() != before;
}

void EditBox::insertText(std::string_view text) {
    // The confirmed text takes the place of the composition, which would otherwise be shown beside
    // it.
    composition_.clear();
    const bool changed = insert(text);
    refresh();
    if (changed) raise(EditEvent::Changed);
}

void EditBox::setComposition(std::string_view text) {
    composition_ = decodeUtf8(text);
    refresh();
}

void EditBox::pressKey(Key key) {
    // Until its text is confirmed, the keys belong to the input method.
    if (!composition_.empty()) return;
    const std::size_t before = text_.size();
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) text_.erase(--caret_, 1);
            break;
        // At the end of the text this erases nothing; a caret beyond the end would make `erase`
        // throw.
        case Key::Delete: text_.erase(caret_, 1); break;
        case Key::Left: caret_ -= caret_ > 0; break;
        case Key::Right: caret_ += caret_ < text_.size(); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = text_.size(); break;
        // Giving up the focus first puts `Ended` before `Return`.
        case Key::Enter: Input::get().setFocus(nullptr); return raise(EditEvent::Return);
        case Key::Back: break;
    }
    refresh();
    if (text_.size() != before) raise(EditEvent::Changed);
}

void EditBox::focusChanged(bool focused) {
    focused_ = focused;
    composition_.clear();
    // Updates run just while the box has the focus, for the blinking and for the check in
    // `update`.
    setUpdating(focused);
    refresh();
    raise(focused ? EditEvent::Began : EditEvent::Ended);
}

void EditBox::onExit() {
    if (!focused_) return;
    // The screen is going away, so its handler must not hear that the editing has ended.
    auto handler = std::exchange(onEvent, nullptr);
    if (Input* input = Run::current().find<Input>()) input->setFocus(nullptr);
    onEvent = std::move(handler);
}

void EditBox::touched(TouchPhase phase, const Touch& touch) {
    if (phase != TouchPhase::Ended) return;
    if (composition_.empty()) {
        const TextLayout layout = layOutShownText();
        const float lineHeight = lineHeightOf(label_->getFontSize());
        const Vec2 local = label_->convertToNodeSpace(touch.location);
        // Turns y to point down and takes off half a line, since `caretBefore` gives the tops of
        // lines. With a label 60 high, lines of 20 and a tap at y 25, this gives 25, nearest to
        // the second line's top at 20.
        const Vec2 wanted(local.x, label_->getContentSize().height - local.y - lineHeight / 2);
        const auto distance = [&](std::size_t index) {
            const Vec2 way = caretBefore(layout, index, lineHeight) - wanted;
            // Pairs compare their first part first, so the nearest line wins and x decides within
            // it.
            return std::pair(std::abs(way.y), std::abs(way.x));
        };
        for (std::size_t index = 0; index <= text_.size(); ++index) {
            if (distance(index) < distance(caret_)) caret_ = index;
        }
        refresh();
    }
    focus();
}

void EditBox::raise(EditEvent event) {
    // A copy, so the handler may replace `onEvent` during the call.
    if (const auto handler = onEvent) handler(event);
    getClickable().report(CallbackKind::Event, static_cast<int>(event));
}

Rect EditBox::getTextArea() const {
    // A single line needs no inset above and below, as `refresh` centres it in the height.
    const Vec2 inset = background_ ? Vec2(kInset.x, multiline_ ? kInset.y : 0) : Vec2{};
    const Size size = getContentSize();
    return {inset.x, inset.y, std::max(1.f, size.width - 2 * inset.x), std::max(1.f, size.height - 2 * inset.y)};
}

std::string EditBox::getShownText() const {
    std::u32string shown = text_;
    shown.insert(caret_, composition_);
    // Masks after the composition is in, one mark for each character, so caret indexes fit the
    // masked text as well.
    if (password_) shown.assign(shown.size(), kMask);
    return encodeUtf8(shown);
}

TextLayout EditBox::layOutShownText() const {
    const TextRun run{.text = getShownText(), .fontSize = label_->getFontSize()};
    return layOutText({&run, 1}, {.wrapWidth = label_->getDimensions().width});
}

void EditBox::refresh() {
    const Rect area = getTextArea();
    clip_->setPosition(area.origin());
    clip_->setContentSize(area.size());
    const bool empty = text_.empty() && composition_.empty();
    // A width of 0 keeps a single line from wrapping. A wrapped one leaves room for a caret at its
    // right end.
    label_->setDimensions({multiline_ ? area.width - kCaretWidth : 0, 0});
    label_->setString(empty ? placeholder_ : getShownText());
    label_->setColor(empty ? placeholderColor_ : fontColor_);

    const float lineHeight = lineHeightOf(label_->getFontSize());
    caretPoint_ = caretBefore(layOutShownText(), caret_ + composition_.size(), lineHeight);
    // Without the focus the start of the text is followed, so a scrolled box returns to it.
    const Vec2 followed = focused_ ? caretPoint_ : Vec2{};
    if (multiline_) {
        // Lifts the text once the caret's line would fall below the area: at height 100, with
        // lines of 20 and the caret's top at 120, the label goes to 140 and the caret's foot to 0.
        label_->setPosition({0, std::max(area.height, followed.y + lineHeight)});
    } else {
        const float spare = std::max(0.f, area.width - kCaretWidth - label_->getContentSize().width);
        const float share = align_ == TextAlign::Left ? 0 : align_ == TextAlign::Center ? 0.5f : 1;
        // Text that fits is aligned within the spare width. Otherwise the second term pulls it
        // left: in an area of 200 with the caret at 250, x is -52 and the caret shows at 198, just
        // inside.
        const float x = std::min(spare * share, area.width - kCaretWidth - followed.x);
        label_->setPosition({x, (area.height + lineHeight) / 2});
    }
    // Starts the blink anew, so the caret is visible right after a change.
    blinkTime_ = 0;
}

void EditBox::update(float dt) {
    blinkTime_ = std::fmod(blinkTime_ + dt, kBlinkSeconds);
    // A box that is hidden or disabled during editing gives up the focus, and with it the keys.
    if (focused_ && (!isShown() || !isEnabled())) Input::get().setFocus(nullptr);
}

void EditBox::draw(DrawList& list, const DrawState& state) {
    drawStretched(list, background_.get(), getLocalBox(), state);
}

void EditBox::drawTree(DrawList& list, const DrawState& state) {
    Widget::drawTree(list, state);
    if (!focused_) return;
    const Paint paint{palette::select * state.color, kBlendNormal};
    const Rect area = getTextArea();
    // A line along the bottom marks the focus, with half the text's inset free at each side: 6 to
    // 234 in a box 240 wide.
    if (background_) list.addBox(state.transform, {area.x / 2, 1, getContentSize().width - area.x, 2}, paint);
    if (blinkTime_ > kBlinkSeconds / 2) return;
    const float lineHeight = lineHeightOf(label_->getFontSize());
    // The caret point counts down from the label's top and the box counts up, so y is subtracted,
    // and a line more to reach the caret's foot.
    const Vec2 foot = area.origin() + label_->getPosition() + Vec2(caretPoint_.x, -caretPoint_.y - lineHeight);
    list.addBox(state.transform, {foot.x, foot.y, kCaretWidth, lineHeight}, paint);
}

}  // namespace zorvy
