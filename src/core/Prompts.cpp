/*
 * Free functions build toasts and dialogs and hand them to the Prompts service, whose overrides do
 * the showing. The toast helpers for plain text end in showTips, and the dialog helpers in
 * showDialog.
 */
#include "core/Prompts.h"

#include "base/Log.h"
#include "core/Config.h"
#include "core/Lang.h"

namespace zorvy {

void Prompts::showLoadingCover(std::function<void()> onShut) {
    // With no cover to wait for, the callback runs at once, so a caller that continues from it is
    // not left hanging.
    if (onShut) onShut();
}

void Prompts::hideLoadingCover(std::function<void()> onOpen) {
    if (onOpen) onOpen();
}

void showTips(std::string_view text, std::optional<Color> color, bool showBg) {
    if (text.empty()) return;
    if (Config::get().Debug) logWarning("{}", text);
    Prompts::get().showToast({{std::string(text), color}}, showBg);
}

void showRichTips(const TextPieces& pieces, bool showBg) {
    if (!pieces.empty()) Prompts::get().showToast(pieces, showBg);
}

void flyWord(std::string_view text) {
    showTips(text);
}

void showErrTips(std::string_view prefix, const std::map<int, std::string>& texts, int code) {
    if (const auto text = texts.find(code); text != texts.end()) {
        showTips(text->second);
    } else if (Config::get().LAN) {
        // A prefix "buy" with the unlisted code 7 shows "buy 7".
        showTips(fmt::format("{} {}", prefix, code));
    }
}

void showCodeTips(std::string_view prefix, int code) {
    if (const std::string key = fmt::format("{}{}", prefix, code); hasLang(key)) showTips(getLang(key));
}

DialogId showDialog(DialogOptions options) {
    return Prompts::get().openDialog(std::move(options));
}

DialogId askToConfirm(std::string content, std::function<void()> onConfirm) {
    // No left callback is given, so cancelling runs no code of the caller.
    return showDialog({.title = getLang("温馨提示"),
                       .content = std::move(content),
                       .rightCallback = std::move(onConfirm),
                       .leftText = getLang("取消"),
                       .rightText = getLang("确定")});
}

DialogId createDiagBase(DialogOptions options, const TextPieces& values) {
    options.pieces = getRichKVs(options.content, values);
    // Captions decide which buttons show, so both are filled: a caller that sets just one still
    // gets two buttons. With oneButton the left caption is left as it came.
    if (!options.leftText && !options.oneButton) options.leftText = getLang("取 消");
    if (!options.rightText) options.rightText = getLang("确 认");
    return showDialog(std::move(options));
}

DialogId createDiagConfirm(DialogOptions options, const TextPieces& values) {
    // Set before createDiagBase, which reads it when it fills the captions.
    options.oneButton = true;
    return createDiagBase(std::move(options), values);
}

}  // namespace zorvy
