/*
 * Cuts CSV text into records in one forward pass, and cuts and cleans the text of single cells.
 * The parser shortens a view of the input from the front, so each read starts where the last one
 * stopped. For a list cell, split has to come before unescape, because it needs the backslashes to
 * tell which separators to keep.
 */
#include "tables/Csv.h"

#include <utility>

namespace zorvy::csv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) { skip(kByteOrderMark); }

    bool atEnd() const { return rest_.empty(); }

    Record readRecord() {
        Record record;
        record.line = line_;
        do {
            std::string& cell = record.cells.emplace_back();
            if (skip("\"") && !readQuoted(cell)) {
                record.unclosedQuote = true;
            }
            // Text after a closing quote still joins the cell, so "a"b gives ab.
            readPlain(cell);
        } while (skip(","));
        // Either line ending, or the end of the text, closes the record. Breaks inside quotes were
        // already counted by readQuoted.
        skip("\r");
        skip("\n");
        ++line_;
        return record;
    }

private:
    bool skip(std::string_view prefix) {
        if (!rest_.starts_with(prefix)) {
            return false;
        }
        rest_.remove_prefix(prefix.size());
        return true;
    }

    void readPlain(std::string& cell) {
        std::size_t length = 0;
        for (const char character : rest_) {
            if (character == ',' || character == '\r' || character == '\n') {
                break;
            }
            ++length;
        }
        cell += rest_.substr(0, length);
        rest_.remove_prefix(length);
    }

    /// Reads up to the closing quote; false when the text ends first.
    bool readQuoted(std::string& cell) {
        while (!atEnd()) {
            const char character = rest_.front();
            rest_.remove_prefix(1);
            // A doubled quote stands for one: skip takes the second and the first is appended, so
            // "a""b" gives a"b.
            if (character == '"' && !skip("\"")) {
                return true;
            }
            if (character == '\n') {
                ++line_;
            }
            if (character != '\r') {
                cell += character;
            }
        }
        return false;
    }

    std::string_view rest_;
    int line_ = 1;
};

// An empty line arrives as one empty cell, since readRecord yields at least one. A line of just ""
// counts as blank too.
bool isBlank(const Record& record) {
    return record.cells.size() == 1 && record.cells.front().empty() && !record.unclosedQuote;
}

}  // namespace

std::vector<Record> parse(std::string_view text) {
    std::vector<Record> records;
    for (Parser parser(text); !parser.atEnd();) {
        if (Record record = parser.readRecord(); !isBlank(record)) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

std::vector<std::string_view> split(std::string_view list, char separator) {
    std::vector<std::string_view> elements;
    if (list.empty()) {
        return elements;
    }
    std::size_t start = 0;
    for (std::size_t at = 0; at < list.size(); ++at) {
        if (list[at] == '\\') {
            // Steps over the escaped character: a\|b|c gives a\|b and c.
            ++at;
        } else if (list[at] == separator) {
            elements.push_back(list.substr(start, at - start));
            start = at + 1;
        }
    }
    elements.push_back(list.substr(start));
    return elements;
}

std::string unescape(std::string_view text) {
    if (text.find('\\') == std::string_view::npos) {
        return std::string(text);
    }
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A lone backslash at the end has nothing to escape and stays.
        if (text[at] == '\\' && at + 1 < text.size()) {
            ++at;
            plain += text[at] == 'n' ? '\n' : text[at];
        } else {
            plain += text[at];
        }
    }
    return plain;
}

}  // namespace zorvy::csv
