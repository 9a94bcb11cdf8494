/*
 * Shows questions whose buttons, close button and escape key all end in closeView, with the chosen
 * callback as the request. The base class binds the answers and starts the entrance; each dialog's
 * onOpen calls initUI and then fills in its own texts. The options are kept as a member because
 * dismissing reads its callback only when it happens.
 */
#include "ui/prompts/CommonDialogViewLogic.h"

#include "core/Lang.h"
#include "core/events/ViewEvents.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Panel.h"
#include "ui/screen/FrameRanges.h"
#include "ui/screen/HeldDim.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {

namespace {
/// A text of this height or more goes into the area that scrolls.
constexpr float kTallText = 160;
/// Coloured pieces longer than this, in bytes (eighteen characters of three), wrap in a narrower line than plain text.
constexpr std::size_t kShortPieces = 54;
constexpr float kPiecesWidth = 480;
/// A sentence with a few highlighted figures keeps to one line in this size.
constexpr float kLineFontSize = 20;

std::size_t byteLength(const TextPieces& pieces) {
    std::size_t bytes = 0;
    for (const TextPiece& piece : pieces) bytes += piece.str.size();
    return bytes;
}
}  // namespace

// topmost is read before the options are moved from, because the base class is initialised ahead
// of options_.
QuestionViewLogic::QuestionViewLogic(std::string layout, DialogOptions options)
    : AnimatedViewLogic(std::move(layout), options.topmost ? TIPS_LYAER : DIALOG_LYAER, CommonDialogView_show,
                        CommonDialogView_hide),
      options_(std::move(options)) {}

void QuestionViewLogic::initUI(std::string_view left, std::string_view right, std::string_view close) {
    bindAnswer(left, options_.leftText, options_.leftCallback);
    bindAnswer(right, options_.rightText, options_.rightCallback);
    onClick(close, [this] { dismiss(); });
    prepareEntrance(getView());
}

void QuestionViewLogic::closeView(CloseRequest request) {
    // Sampled before the base call and compared with the state after it, so the dim is held only
    // by the call that starts the exit, not by later answers given during it.
    const bool leaving = isOpen() && !isClosing() && !isExiting();
    AnimatedViewLogic::closeView(std::move(request));
    if (Panel* dim = this->dim(); dim && leaving && isExiting()) HeldDim::get().holdFor(*this, *dim);
}

// Null when gray_bg is not a Panel; closeView then holds nothing.
Panel* QuestionViewLogic::dim() {
    return dynamic_cast<Panel*>(getView().findChild("gray_bg"));
}

void QuestionViewLogic::bindAnswer(std::string_view name, const std::optional<std::string>& caption,
                                   std::function<void()> callback) {
    // Without a caption the button keeps the text from its layout.
    if (caption) button(name).setCaption(*caption);
    // A button with nothing to do must still take the place of an earlier answer.
    if (!callback) callback = [] {};
    onClick(name, [this, callback = std::move(callback)] { closeView(callback); });
}

void QuestionViewLogic::withdraw() {
    // A function that does nothing, rather than the default request, so that an answer already
    // given is replaced.
    closeView([] {});
}

CommonDialogViewLogic::CommonDialogViewLogic(DialogOptions options)
    : QuestionViewLogic("common/CommonDialogView", std::move(options)) {}

void CommonDialogViewLogic::onOpen() {
    initUI("btn_left", "btn_right", "Button_close");
    onClick("gray_bg", [this] {
        // A background click dismisses only while bgClick is false, and not during the exit, where
        // it would replace the answer already given.
        if (!options_.bgClick && !isExiting()) dismiss();
    });
    node("Button_close").setVisible(options_.title == getLang("征服"));
    text("txt_title").setString(options_.title);
    showContent();
    showButtons();
    reflow(getView());
}

void CommonDialogViewLogic::onEntranceStarted() {
    postEvent(event::Grab_SwallowTouches{false});
}

void CommonDialogViewLogic::showContent() {
    if (options_.oneLine && !options_.pieces.empty()) {
        TextPieces line = options_.pieces;
        // A piece that sets its own size keeps it; the others get 20.
        for (TextPiece& piece : line) piece.size = piece.size.value_or(kLineFontSize);
        CCX::transformTextWithKVs(text("txt_content"), line).setWrapping(false);
        return;
    }
    const TextPieces pieces = options_.pieces.empty() ? TextPieces{{options_.content}} : options_.pieces;
    Label& content = CCX::transformTextWithKVs(text("txt_content"), pieces);
    // Nineteen characters of three bytes make 57, over the limit of 54, so the text wraps at 480;
    // eighteen make 54 and do not.
    if (!options_.pieces.empty() && byteLength(pieces) > kShortPieces) content.setDimensions({kPiecesWidth, 0});
    // The width is set first because wrapping changes the height measured here. fixedWidth sends
    // even a short text to the scrolling area.
    if (!options_.fixedWidth && content.getTextSize().height < kTallText) return;
    content.setString("");
    node("panel_content").setVisible(false);
    node("scroll_content").setVisible(true);
    CCX::transformTextWithKVs(text("txt_long_content"), pieces);
}

void CommonDialogViewLogic::showButtons() {
    const bool left = options_.leftText.has_value();
    const bool right = options_.rightText.has_value();
    // With neither text given both buttons show, with one text only that side, and oneButton
    // leaves the right one alone whatever the texts.
    node("btn_left").setVisible(!options_.oneButton && (left || !right));
    node("btn_right").setVisible(options_.oneButton || right || !left);
}

SweepSelectViewLogic::SweepSelectViewLogic(DialogOptions options)
    : QuestionViewLogic("common/Sweepselect", std::move(options)) {
    // Replaces the pair of animations that the base constructor passes for every question.
    openAction = CommonDialogView_quick.show;
    closeAction = CommonDialogView_quick.hide;
}

void SweepSelectViewLogic::onOpen() {
    initUI("Button_1", "Button_1_Copy", "Button_close");
    text("text_title").setString(options_.title);
    text("text_des").setString(options_.content);
}

}  // namespace zorvy
