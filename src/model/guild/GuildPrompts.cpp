/*
 * Puts language lookup, tips and dialogs behind a few helpers; succeeded and require answer at
 * once, while confirm and edit return immediately and go on through their callbacks.
 */
#include "model/guild/GuildPrompts.h"

#include "core/Prompts.h"
#include "core/Utils.h"
#include "model/account/NameCheck.h"
#include "model/text/SensitiveWordManager.h"
#include "routes/Router.h"

namespace zorvy::GuildPrompts {

bool succeeded(int res, std::string_view title, std::map<int, std::string> texts) {
    if (res == 0) return true;

    for (auto& [code, text] : texts) text = getLang(text);
    showErrTips(getLang(title), texts, res);
    return false;
}

bool require(bool condition, std::string_view otherwise) {
    if (!condition) showTips(getLang(otherwise));
    return condition;
}

void confirm(std::string_view title, std::string_view question, std::initializer_list<LangValue> values,
             std::function<void()> onConfirm) {
    TextPieces pieces;
    // Each value becomes a piece of its own, apart from the question, so that it can be styled
    // separately.
    for (const LangValue& value : values) pieces.push_back({formatLangWith("%s", {&value, 1})});
    createDiagBase({.title = getLang(title), .content = getLang(question), .rightCallback = std::move(onConfirm)},
                   pieces);
}

void edit(route::InputBox box, std::function<void(const std::string&)> onEdited) {
    box.placehold = getLang("可以输入%s个字符", box.maxLen);
    box.cbR = [limit = box.maxLen, onEdited = std::move(onEdited)](const std::string& typed) {
        // Cleaning comes first, so the word check, the length check and the callback all work on
        // the same text.
        const std::string text = NameCheck::handleNameStr(typed);
        if (SensitiveWordManager::sensitive(text).found) return;
        if (require(checkWord(text).total <= limit, "超过最大字符长度")) onEdited(text);
    };
    open(box);
}

}  // namespace zorvy::GuildPrompts
