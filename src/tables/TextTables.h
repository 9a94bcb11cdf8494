// The design tables that hold words and explanations rather than numbers.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

/// The banned words of the word filter.
struct CheckNameDataTemplate : Table<CheckNameDataTemplate> {
    COLUMN(int, Id);
    COLUMN(std::string, Word);
};

/// Words about trade and contact outside the game.
struct ChatIllegalWordTemplate : Table<ChatIllegalWordTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, word);
};

/// The topics behind the question-mark buttons.
struct ExplainTemplate : Table<ExplainTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, title);
    COLUMN(std::string, content);
};

/// The entries of the little helper. An id reads T GG EE: tab, group, entry.
struct HelpTemplate : Table<HelpTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, type);  ///< the group's name, on one of its rows
    COLUMN(int, uiType);        ///< where the entry leads
    COLUMN(std::string, icon, picture());
    COLUMN(int, limitLevel);  ///< from which the group is listed
    COLUMN(std::string, name);
    COLUMN(int, formula);      ///< tab 1: the measure of progress
    COLUMN(int, level);        ///< from which the entry is listed
    COLUMN(int, param);        ///< tab 2: stars, 1 to 5
    COLUMN_SERIES(int, k, 6);  ///< tab 1: the expected measure in 1/10000, per twenty player levels
    COLUMN(int, divisor);
    COLUMN(std::string, des);

    int tab() const { return id / 10000; }
    int group() const { return id / 100 % 100; }
};

/// The game guide: a heading row ("%s" and its `descValue`), then a paragraph row, and so on.
struct GuidebookTemplate : Table<GuidebookTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, content);
    COLUMN(std::string, descValue);
};

/// What is said in the tutorial and in the introductions of features.
struct GuideNpcTalkTemplate : Table<GuideNpcTalkTemplate> {
    enum class Speaker { Adjutant, Player, Narrator };

    COLUMN(int, id);
    COLUMN(std::vector<std::string>, content);  ///< the pages; each counts its "%s" from the first value
    COLUMN(std::vector<std::string>, color);    ///< of each value
    COLUMN(std::vector<std::string>, values);
    COLUMN(std::vector<Speaker>, isPlayer);  ///< of each page; empty when the adjutant speaks them all

    Speaker speakerOf(std::size_t page) const {
        if (isPlayer.empty()) return Speaker::Adjutant;
        return page < isPlayer.size() ? isPlayer[page] : Speaker::Narrator;
    }
};

}  // namespace zorvy
