#pragma once

// Toasts, the common dialog, floating words and the loading cover, for code of any layer.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Run.h"
#include "core/TextPiece.h"

namespace zorvy {

/// The colour of a toast that refuses something.
inline constexpr Color kTipsRed{255, 0, 0};

/// A common dialog. Its callbacks run once it has closed.
struct DialogOptions {
    std::string title;
    std::string content;
    TextPieces pieces;  ///< When there are any, they are shown in place of `content`.
    std::function<void()> leftCallback;
    std::function<void()> rightCallback;
    /// With only one of the two captions, only that button shows. With neither, both show their usual captions.
    std::optional<std::string> leftText;
    std::optional<std::string> rightText;
    bool bgClick = false;                   ///< Taps beside the dialog are ignored.
    bool oneButton = false;                 ///< Only the right button shows, whatever the captions.
    bool fixedWidth = false;                ///< The pieces wrap in a wide area that scrolls.
    bool oneLine = false;                   ///< The pieces stand on one line, in a smaller font, unwrapped.
    bool topmost = false;                   ///< Stands on the layer of the toasts, above every other screen.
    std::function<void()> dismissCallback;  ///< For a tap beside the dialog, its corner button or the back key.
};

/// Names a dialog that was opened. 0 names none.
using DialogId = int;

/// What `ui` fills. Until it has, nothing shows.
class Prompts : public Service<Prompts> {
public:
    virtual ~Prompts() = default;

    virtual void showToast(const TextPieces& /*pieces*/, bool /*showBg*/) {}

    virtual DialogId openDialog(DialogOptions /*options*/) { return 0; }
    virtual bool isDialogOpen(DialogId /*id*/) const { return false; }
    /// Runs none of its callbacks.
    virtual void closeDialog(DialogId /*id*/) {}

    /// The stack of rising lines that tells of gains.
    virtual void addFloatingWord(const std::string& /*text*/) {}
    virtual void closeFloatingWords() {}

    /// The doors that cover the screen while a battle loads. Either callback may be empty.
    virtual void showLoadingCover(std::function<void()> onShut);
    /// With a callback, the doors wait for `loadingCoverAsyncDone`.
    virtual void hideLoadingCover(std::function<void()> onOpen);
    virtual void loadingCoverAsyncDone() {}
    virtual bool isLoadingCoverShown() const { return false; }
    /// Runs once the doors have shut over what the screen shows, or at once where none are shutting.
    virtual void whenLoadingCoverShut(std::function<void()> then) {
        if (then) then();
    }
};

/// A one-line toast. An empty text shows nothing.
void showTips(std::string_view text, std::optional<Color> color = {}, bool showBg = true);
void showRichTips(const TextPieces& pieces, bool showBg = true);
void flyWord(std::string_view text);
/// The toast of a result code. Only an internal build shows an unknown code, after the prefix.
void showErrTips(std::string_view prefix, const std::map<int, std::string>& texts, int code);
/// The toast of the text keyed by `prefix` and the code in decimal ("mine_occ_error_" and 2). A code that the tables
/// have no text for refuses in silence.
void showCodeTips(std::string_view prefix, int code);

DialogId showDialog(DialogOptions options);
/// The usual question: "温馨提示", with "取消" and "确定".
DialogId askToConfirm(std::string content, std::function<void()> onConfirm);
/// A dialog whose text has coloured values in its placeholders, with "取 消" and "确 认" unless `options` has captions.
DialogId createDiagBase(DialogOptions options, const TextPieces& values);
/// The same with the right button alone.
DialogId createDiagConfirm(DialogOptions options, const TextPieces& values);

}  // namespace zorvy
