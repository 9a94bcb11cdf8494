/*
 * Cuts a sentence with marks into coloured pieces, and keeps finished lines in the order in which
 * a marquee is to show them. The two halves meet in the Line, whose text is what fillBroadcast
 * returns.
 */
#include "components/marquee/BroadcastQueue.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Log.h"
#include "core/Utils.h"

namespace zorvy {
namespace {

constexpr int kMostValues = 10;

struct Place {
    std::size_t at = std::string_view::npos;
    std::size_t length = 0;
};

Place findPlace(std::string_view content, int step) {
    // The marks are tried in this order, not by where they stand: in "%d of %s" the first value
    // goes to "%s", and the "%d" before it stays as text.
    for (const std::string& mark :
         {std::string("%s"), std::string("%d"), fmt::format("#{}#", step), fmt::format("#0{}#", step)}) {
        if (const std::size_t at = content.find(mark); at != std::string_view::npos) return {at, mark.size()};
    }
    return {};
}

}  // namespace

TextPieces fillBroadcast(std::string_view content, const std::vector<std::string>& values,
                         const std::vector<std::string>& colors) {
    TextPieces pieces;
    for (int step = 1; step <= kMostValues; ++step) {
        const Place place = findPlace(content, step);
        if (place.at == std::string_view::npos) break;
        if (place.at > 0) pieces.push_back({std::string(content.substr(0, place.at))});
        const std::size_t index = step - 1;
        if (index < values.size()) {
            const bool hasColor = index < colors.size() && !colors[index].empty();
            pieces.push_back({values[index], hasColor ? hexToRGB(colors[index]) : palette::white});
        } else {
            // The mark is cut out all the same, and the search goes on behind it.
            logWarning("CompRollText::getTextView  not p {}", step);
        }
        content.remove_prefix(place.at + place.length);
    }
    if (!content.empty()) pieces.push_back({std::string(content)});
    return pieces;
}

void BroadcastQueue::push(Line line) {
    auto place = std::ranges::find_if(lines_, [&](const Line& other) { return other.priority < line.priority; });
    // Walks back from the end of the line's own priority. With A and B waiting under one template,
    // a new A goes between them: A, A, B. A line of another priority or template ends the walk,
    // and the new one then stays at the end of its priority.
    for (auto after = place; line.groupName && after != lines_.begin(); --after) {
        const Line& before = *std::prev(after);
        if (before.priority != line.priority || before.templateId != line.templateId) break;
        if (before.groupName != line.groupName) continue;
        place = after;
        break;
    }
    lines_.insert(place, std::move(line));
    // This may be the very line just inserted, if its place was the last.
    if (lines_.size() > kCapacity) lines_.pop_back();
}

// The queue must not be empty.
BroadcastQueue::Line BroadcastQueue::take() {
    Line line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

}  // namespace zorvy
