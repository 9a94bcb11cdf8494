/*
 * Cleans and checks names that players type, and draws random ones from the name tables. Typed and
 * drawn names alike are held against the reserved broadcast names, but only the check of a typed
 * one shows a toast.
 */
#include "model/account/NameCheck.h"

#include "base/Random.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "model/text/SensitiveWordManager.h"
#include "tables/MessageTables.h"
#include "tables/NameTables.h"

namespace zorvy::NameCheck {

namespace {

constexpr int kMostWords = 7;
constexpr int kMostDraws = 100;

// Rows for either sex join both pools. Null means that no row fits.
const NamePlayerDataTemplate* drawPart(NamePart part, NameSex sex) {
    std::vector<const NamePlayerDataTemplate*> pool;
    for (const NamePlayerDataTemplate& row : NamePlayerDataTemplate::all()) {
        if (row.nametype == part && (row.sex == sex || row.sex == NameSex::Either)) pool.push_back(&row);
    }
    return pool.empty() ? nullptr : pool[Random::get().integer(0, static_cast<int>(pool.size()) - 1)];
}

}  // namespace

std::string handleNameStr(std::string_view text) {
    // Line feeds go first, so that a blank before a final one is trimmed as well.
    return std::string(trim(replaceAll(text, "\n", "")));
}

bool isInFakeBroadcastNameList(std::string_view name) {
    return std::ranges::any_of(FakeBroadcastNameTemplate::all(), [name](const auto& row) { return row.Name == name; });
}

bool checkNotReserved(std::string_view name) {
    if (!isInFakeBroadcastNameList(name)) return true;
    showTips(getLang("bename_error_3"));
    return false;
}

// Counts bytes, not characters: 24 bytes hold 8 Chinese characters of 3 bytes in UTF-8.
bool checkLength(std::string_view name, std::size_t mostBytes) {
    if (name.size() > mostBytes) showTips(getLang("名字超过长度限制，请重新输入"));
    return name.size() <= mostBytes;
}

std::optional<std::string> checkRoleName(std::string_view typed) {
    const std::string name = handleNameStr(typed);
    if (name.empty()) showTips(getLang("输入名字为空"));
    if (name.empty() || !checkNotReserved(name)) return std::nullopt;
    SensitiveWordManager::Verdict verdict = SensitiveWordManager::sensitive(name);
    // The name sent on is the verdict's text, not the typed one.
    return verdict.found ? std::nullopt : std::optional(std::move(verdict.text));
}

std::string getPlayerSexByIdx(int headIndex) {
    const NameSex sex = headIndex % 2 == 0 ? NameSex::Male : NameSex::Female;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const auto* first = drawPart(NamePart::First, sex);
        const auto* second = drawPart(NamePart::Second, sex);
        if (!first || !second) break;
        std::string name = first->name + "·" + second->name;
        // Parts of 3 and 4 words fit the limit of 7; 4 and 4 are drawn again. After 100 failed
        // draws the result is empty, so callers must expect that.
        if (first->wordnumber + second->wordnumber <= kMostWords && !isInFakeBroadcastNameList(name)) return name;
    }
    return {};
}

}  // namespace zorvy::NameCheck
