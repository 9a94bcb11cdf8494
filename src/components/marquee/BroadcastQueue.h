#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextPiece.h"

namespace zorvy {

/// Fills a broadcast's sentence for a marquee. The i-th value takes the place of the first "%s" left, or else of the
/// first "%d", or else of "#i#" or "#0i#"; a sentence has room for ten. Its own words keep the bar's colour; a value
/// without a colour is white.
TextPieces fillBroadcast(std::string_view content, const std::vector<std::string>& values,
                         const std::vector<std::string>& colors);

/// The lines that wait for a marquee: the highest priority first, and within one in the order of their arrival.
class BroadcastQueue {
public:
    struct Line {
        TextPieces text;
        int priority = 1;
        int templateId = 0;
        /// In a run of lines of one template, those with the same name are put together.
        std::optional<std::string> groupName{};
    };

    /// Beyond this many, the line that would come last is dropped; a hidden marquee takes none.
    static constexpr std::size_t kCapacity = 200;

    bool empty() const { return lines_.empty(); }
    const Line& front() const { return lines_.front(); }
    void push(Line line);
    Line take();
    void clear() { lines_.clear(); }

private:
    std::deque<Line> lines_;
};

}  // namespace zorvy
