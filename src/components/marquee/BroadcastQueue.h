#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/TextPiece.h"

namespace zorvy {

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
