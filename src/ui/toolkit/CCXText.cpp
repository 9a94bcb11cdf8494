/*
 * Turns a plain label into coloured text, a countdown or an edit box, and fills a parent with a
 * row of links. The coloured texts are split into pieces and end in transformTextWithKVs, which
 * fills in the label's own colour and size. Both ways to set a countdown go through bindCountDown,
 * which keeps it in a component on the label, so a new one takes the place of the last.
 */
#include <fmt/format.h>

#include "engine/input/Clickable.h"
#include "engine/widgets/EditBox.h"
#include "ui/screen/BaseLogic.h"
#include "ui/toolkit/CCX.h"

namespace zorvy::CCX {

namespace {

constexpr Color kPropertyYellow{255, 255, 0};
constexpr Color kGainGreen{0, 187, 83};
constexpr Color kGreyedName{213, 213, 213};
constexpr int kRedQuality = 6;

/// Keeps a label's countdown, and stops it when the label goes.
struct LabelCountDown : Object {
    // A running countdown holds itself through its timer, so letting go of this reference alone
    // would leave it ticking.
    ~LabelCountDown() override { stop(); }
    void stop() {
        if (countDown) countDown->stopCountDown();
    }

    Ref<CountDownNode> countDown;
    /// The label's text before its first countdown.
    std::optional<std::string> pattern;
};

CountDownNode& bindCountDown(Label& label, double seconds, std::string_view format, bool convertDay) {
    LabelCountDown& slot = label.component<LabelCountDown>();
    BaseLogic* screen = BaseLogic::owning(label);
    // Registered only while the slot has no countdown yet, so later calls add no more handlers.
    // The handler holds the slot, not the countdown, and so stops whichever one is there when the
    // screen closes.
    if (screen && !slot.countDown) screen->whenClosed([kept = Ref<LabelCountDown>(slot)] { kept->stop(); });
    // The old one must stop first, or two timers would write into the same label.
    slot.stop();
    slot.countDown = make<CountDownNode>(seconds, format, label, convertDay);
    return *slot.countDown;
}

}  // namespace

std::vector<TextRun> toRuns(const TextPieces& pieces, Color color, float fontSize, bool bold) {
    std::vector<TextRun> runs;
    for (const TextPiece& piece : pieces) {
        runs.push_back({piece.str, piece.color.value_or(color), piece.size.value_or(fontSize), bold});
    }
    return runs;
}

Label& transformTextWithKVs(Label& label, const TextPieces& pieces) {
    label.setRuns(toRuns(pieces, label.getTextColor(), label.getFontSize(), label.isBold()));
    return label;
}

Label& transformTextWithParams(Label& label, std::string_view text, const TextPieces& values) {
    return transformTextWithKVs(label, getRichKVs(text, values, label.getTextColor()));
}

Label& transformAsPropText(Label& label, std::string name, std::string value, std::string gain) {
    return transformTextWithKVs(
        label, {{std::move(name), kPropertyYellow}, {std::move(value), palette::white}, {std::move(gain), kGainGreen}});
}

Label& transformAsNameText(Label& label, std::string name, Color color, int quality, int refitLevel,
                           const NameTextOptions& options) {
    // The prefix has no colour of its own, so it keeps the label's even when the name is grey.
    TextPieces pieces{{options.prefix}, {std::move(name), options.needGray ? kGreyedName : color}};
    // At refit level 3, quality 5 adds " +3", while quality 6 adds it only with showRedLevel.
    // Level 0 adds nothing.
    if (refitLevel > 0 && (quality < kRedQuality || options.showRedLevel)) {
        pieces.push_back({fmt::format(" +{}", refitLevel), options.needGray ? kGreyedName : kGainGreen});
    }
    return transformTextWithKVs(label, pieces);
}

void setTextFx(TextNode& text) {
    text.setShadow(palette::black.withAlpha(150));
}

CountDownNode& transformAsCountdownText(Label& label, double seconds, std::string_view mask,
                                        std::function<void()> onEnd, bool convertDay) {
    CountDownNode& countDown = bindCountDown(label, seconds, mask, convertDay);
    // With 0 seconds or less the start below does nothing, so onEnd is not called.
    if (onEnd) countDown.registerHandler([onEnd = std::move(onEnd)](double) { onEnd(); });
    countDown.setMode(COUNTDOWN_SHOW_MODE::SHOW_AUTO);
    countDown.startCountDown();
    return countDown;
}

CountDownNode& replaceTimeNode(Label& label, double seconds, bool convertDay) {
    // Kept from the first call, because by the second the label shows a written time, in which no
    // tokens are left.
    std::optional<std::string>& pattern = label.component<LabelCountDown>().pattern;
    if (!pattern) pattern = label.getString();
    return bindCountDown(label, seconds, *pattern, convertDay);
}

void removeAsCountdownText(Label& label) {
    if (auto* slot = label.findComponent<LabelCountDown>()) slot->stop();
}

EditBox& transformAsEditBox(Label& label) {
    const Ref<EditBox> box = make<EditBox>();
    box->setContentSize(label.getContentSize());
    box->setFontSize(label.getFontSize());
    box->setFontColor(label.getTextColor());
    box->setPlaceholder(label.getString());
    BaseLogic::replaceWithNodeByNode(label, box);
    return *box;
}

void createLineLabelButton(Node& parent, const std::vector<Link>& links, float fontSize) {
    parent.removeAllChildren();
    float x = 0;
    const auto append = [&](std::string_view text, Color color) -> Label& {
        Label& label = parent.add<Label>(text, fontSize, color);
        label.setAnchorPoint({0, 0});
        label.setPositionX(x);
        // With widths of 40, 20 for the separator and 50, the labels start at 0, 40 and 60.
        x += label.getContentSize().width;
        return label;
    };
    for (const Link& link : links) {
        // Compared by address, so a later link equal to the first still gets its separator.
        if (&link != &links.front()) append("、", palette::text).setBold(true);
        Label& label = append(link.text, link.color);
        if (!link.onTap) continue;
        label.setUnderline(true);
        setOnClick(label, link.onTap);
    }
}

}  // namespace zorvy::CCX
