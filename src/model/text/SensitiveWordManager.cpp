/*
 * Finds or masks banned words, and measures and cuts texts by UTF-8 character. Both word searches
 * first run filterChar, so line breaks and tabs become spaces that the matching can skip.
 * Splitting and cutting rest on firstCharacter.
 */
#include "model/text/SensitiveWordManager.h"

#include <algorithm>
#include <bit>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "tables/TextTables.h"

namespace zorvy::SensitiveWordManager {

namespace {

constexpr std::size_t kLongestMask = 3;
constexpr int kLongestCharacter = 6;

// The leading one bits of the first byte give the length: 0xE4 has three, so three bytes, while an
// ASCII letter has none and is raised to one. The text must not be empty; substr shortens a
// character that is cut off.
std::string_view firstCharacter(std::string_view text) {
    return text.substr(0, std::clamp(std::countl_one(static_cast<unsigned char>(text.front())), 1, kLongestCharacter));
}

struct BannedWord {
    std::string text;
    std::vector<std::string> characters;

    /// The end of the word if it starts at `at`, with any spaces between its characters.
    std::optional<std::size_t> endIn(std::string_view line, std::size_t at) const {
        for (const std::string& character : characters) {
            // Spaces are skipped unless the word itself has one here. For "ab" in "a  b", the
            // position goes from 1 to 3 and the end is 4. If nothing but spaces remain, min turns
            // npos into the line's length, which substr accepts.
            if (character != " ") at = std::min(line.find_first_not_of(' ', at), line.size());
            if (!line.substr(at).starts_with(character)) return std::nullopt;
            at += character.size();
        }
        return at;
    }

    /// The start and the end of its first appearance from `from` on.
    std::optional<std::pair<std::size_t, std::size_t>> findIn(std::string_view line, std::size_t from = 0) const {
        // Needs at least one character, which holds because empty words are not loaded.
        for (auto at = line.find(characters[0], from); at != line.npos; at = line.find(characters[0], at + 1)) {
            if (const auto end = endIn(line, at)) return std::pair{at, *end};
        }
        return std::nullopt;
    }
};

struct BannedWords : Service<BannedWords> {
    BannedWords() {
        // Ids must run from 1 without a gap; the first missing one ends the loading.
        for (int id = 1; const auto* row = CheckNameDataTemplate::find(id); ++id) {
            if (!row->Word.empty()) all.push_back({row->Word, getStrArrToReg(row->Word)});
        }
    }
    std::vector<BannedWord> all;
};

}  // namespace

Verdict sensitive(std::string_view text) {
    std::string line = filterChar(text);
    for (const BannedWord& word : BannedWords::get().all) {
        if (!word.findIn(line)) continue;
        showTips(getLang("包含敏感字段") + ": " + word.text, kTipsRed);
        return {true, std::move(line)};
    }
    return {false, std::move(line)};
}

std::string correctWords(std::string_view text) {
    std::string line = filterChar(text);
    for (const BannedWord& word : BannedWords::get().all) {
        const std::size_t stars = std::min(word.characters.size(), kLongestMask);
        // Resumes behind the stars, so a mask is not searched again and the loop ends even for a
        // word made of asterisks. With "ab", "x a b y" becomes "x ** y" and the search goes on
        // from 4.
        for (auto found = word.findIn(line); found; found = word.findIn(line, found->first + stars)) {
            line.replace(found->first, found->second - found->first, stars, '*');
        }
    }
    return line;
}

std::string filterChar(std::string_view text) {
    std::string line(text);
    std::ranges::replace_if(
        line, [](char c) { return c == '\n' || c == '\t'; }, ' ');
    return std::string(trim(line));
}

std::vector<std::string> getStrArrToReg(std::string_view text) {
    std::vector<std::string> characters;
    // Each character has at least one byte, so the text shrinks every time.
    for (; !text.empty(); text.remove_prefix(characters.back().size())) characters.emplace_back(firstCharacter(text));
    return characters;
}

int strlenUTF8(std::string_view text) {
    return static_cast<int>(getStrArrToReg(text).size());
}

std::string strCutOut(std::string_view text, int limit) {
    std::size_t end = 0;
    for (int count = 0; count < limit && end < text.size(); ++count) end += firstCharacter(text.substr(end)).size();
    return std::string(text.substr(0, end));
}

std::string cutToBytes(std::string_view text, std::size_t bytes) {
    std::string kept;
    for (const std::string& character : getStrArrToReg(text)) {
        // Stops at the first character that does not fit: "a中b" cut to 3 bytes keeps "a", and the
        // later "b" is not tried.
        if (kept.size() + character.size() > bytes) break;
        kept += character;
    }
    return kept;
}

}  // namespace zorvy::SensitiveWordManager
