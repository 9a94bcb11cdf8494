// Cuts the text of a CSV file, as a spreadsheet saves it, into records, and cells into lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvy::csv {

/// Between the elements of a list cell, and between those of a list inside such a list.
inline constexpr char kListSeparator = '|';
inline constexpr char kInnerListSeparator = ';';

struct Record {
    int line = 0;  ///< where the record begins, from 1
    std::vector<std::string> cells;
    bool unclosedQuote = false;
};

/// The records of a text, without blank lines. Accepts a byte-order mark and either line ending.
std::vector<Record> parse(std::string_view text);

/// The elements of a list, none for an empty text. A backslash keeps a separator from cutting.
std::vector<std::string_view> split(std::string_view list, char separator);

/// Turns "\n" into a line break, and any other character after a backslash into itself.
std::string unescape(std::string_view text);

}  // namespace zorvy::csv
