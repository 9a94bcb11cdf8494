/*
 * Fetches the operator's notice over HTTP and reduces its HTML to a flat list of titles, headings
 * and text paragraphs. HtmlReader goes through the page once, alternating between the text before
 * a tag and the tag itself. Text gathers in current_, and block and heading tags close it into
 * paragraphs_. NoticePage keeps the result and emits loaded when the request ends, whether or not
 * it succeeded.
 */
#include "app/startup/NoticePage.h"

#include <array>
#include <cctype>

#include "base/Clock.h"
#include "base/Log.h"
#include "core/Utils.h"
#include "host/Http.h"

namespace zorvy {
namespace {

using Kind = NoticeParagraph::Kind;

/// Every paragraph becomes a label, so a page cannot be of any length.
constexpr std::size_t kLongestPage = 128 * 1024;
constexpr std::size_t kMostParagraphs = 300;

constexpr std::array<std::string_view, 3> kUnseenElements{"script", "style", "title"};
constexpr std::array<std::string_view, 6> kBlockElements{"p", "div", "br", "li", "tr", "hr"};
// The ampersand comes last, so that what it yields is not read again.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kEntities{
    {{"&nbsp;", " "}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}}};

// One reader serves one page, since read() moves its paragraphs out. While unseenUntil_ holds an
// element's name, text and tags are dropped until that element closes.
class HtmlReader {
public:
    std::vector<NoticeParagraph> read(std::string_view html) {
        while (!html.empty() && paragraphs_.size() < kMostParagraphs) {
            const std::size_t open = std::min(html.find('<'), html.size());
            if (unseenUntil_.empty()) addText(html.substr(0, open));
            html.remove_prefix(open);
            // A comment may contain ">", so it ends only at "-->". What onTag then gets starts
            // with "!", which yields an empty name and has no effect.
            const std::string_view ending = html.starts_with("<!--") ? "-->" : ">";
            const std::size_t close = html.find(ending);
            // An unfinished tag ends the reading, but the text before it is still kept by the
            // endParagraph below.
            if (close == html.npos) break;
            // A script may hold a "<" that starts no tag.
            const std::size_t start = unseenUntil_.empty() ? 0 : html.rfind('<', close);
            // For "<b</script>" inside a script, the last "<" before the ">" is taken, so onTag
            // gets "/script" and not "b</script".
            onTag(html.substr(start + 1, close - start - 1));
            html.remove_prefix(close + ending.size());
        }
        endParagraph(Kind::Text);
        return std::move(paragraphs_);
    }

private:
    void addText(std::string_view text) {
        for (const char c : text) {
            // Compared as unsigned, so the bytes of UTF-8 characters above 127 count as text. A
            // run of blanks and line breaks becomes one space.
            if (static_cast<unsigned char>(c) > ' ') {
                current_.text += c;
            } else if (!current_.text.ends_with(' ')) {
                current_.text += ' ';
            }
        }
    }

    void onTag(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        std::string name;
        for (const unsigned char c : tag.substr(closing ? 1 : 0)) {
            if (!std::isalnum(c)) break;
            name += static_cast<char>(std::tolower(c));
        }
        if (!unseenUntil_.empty()) {
            if (closing && name == unseenUntil_) unseenUntil_.clear();
        } else if (indexOf(kUnseenElements, name)) {
            if (!closing) unseenUntil_ = name;
        } else if (indexOf(kBlockElements, name)) {
            // The kind carries over, so a "<br>" inside a heading gives two headings.
            endParagraph(current_.kind);
            if (name == "li" && !closing) current_.text = "· ";
        } else if (name.size() == 2 && name[0] == 'h' && std::isdigit(name[1])) {
            // "<h1>News</h1>Hello" gives a Title "News" and a Text "Hello": the opening tag sets
            // the kind of what follows, and the closing tag goes back to Text.
            endParagraph(closing ? Kind::Text : name == "h1" ? Kind::Title : Kind::Heading);
        }
    }

    void endParagraph(Kind next) {
        std::string text(trim(current_.text));
        for (const auto& [entity, character] : kEntities) text = replaceAll(text, entity, character);
        // Trimmed again because a paragraph of nothing but "&nbsp;" becomes blank only once its
        // entities are replaced.
        if (!trim(text).empty()) paragraphs_.push_back({current_.kind, std::move(text)});
        current_ = {next, ""};
    }

    std::vector<NoticeParagraph> paragraphs_;
    NoticeParagraph current_;
    std::string unseenUntil_;
};

}  // namespace

std::vector<NoticeParagraph> readNoticeHtml(std::string_view html) {
    return HtmlReader().read(html.substr(0, kLongestPage));
}

void NoticePage::load(const std::string& staticHost) {
    // Without a host nothing is requested and loaded is not emitted.
    if (staticHost.empty()) return;
    // The time in the query makes the address differ between runs, so that a cached copy of an
    // older page is not served.
    const std::string url =
        fmt::format("http://{}/notice_13009.html?random={}", staticHost, static_cast<std::int64_t>(Clock::get().now()));
    loading_ = true;
    Http::get().send({.url = url}, [this, url](const HttpResponse& response) {
        logInfo("notice page {}: {}", response.succeeded() ? "loaded" : "failed", url);
        // Both fields are updated before the signal, because listeners read them from inside it.
        // After a failure the signal still goes out, so that a screen can drop its loading text.
        loading_ = false;
        if (response.succeeded()) paragraphs_ = readNoticeHtml(response.body);
        loaded.emit();
    });
}

}  // namespace zorvy
