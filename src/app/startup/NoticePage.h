#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Run.h"
#include "base/Signal.h"

namespace zorvy {

struct NoticeParagraph {
    enum class Kind { Title, Heading, Text };

    Kind kind = Kind::Text;
    std::string text;

    bool operator==(const NoticeParagraph&) const = default;
};

/// The headings and paragraphs of a web page. Styles, scripts, pictures and links are left out.
std::vector<NoticeParagraph> readNoticeHtml(std::string_view html);

/// The operator's notice. It is fetched once in a run, and every opening of the notice screen shows the same.
class NoticePage : public Service<NoticePage> {
public:
    void load(const std::string& staticHost);
    bool isLoading() const { return loading_; }
    /// Empty while it loads, and when it could not be had.
    const std::vector<NoticeParagraph>& paragraphs() const { return paragraphs_; }

    Signal<> loaded;

private:
    bool loading_ = false;
    std::vector<NoticeParagraph> paragraphs_;
};

}  // namespace zorvy
