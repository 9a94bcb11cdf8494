// A player's head in its frame.
#pragma once

#include <optional>

namespace zorvy {

class Node;

struct Portrait {
    int head = 0;  ///< camp * 10 + portrait
    /// The camp that the record carries, which picks the background; without one, the head's.
    std::optional<int> camp{};
    int frame = 0;  ///< 0 is the plain one
    int level = 0;  ///< 0 shows none
    int vip = 0;    ///< 0 shows none
};

inline constexpr int kPortraitsPerCamp = 4;

/// The head code of a camp's portrait, of whose number only the last digit counts.
int headOfCamp(int camp, int portrait = 1);

/// The camp that a record carries. One that leaves it out has camp 0, whose background is the first camp's, whatever
/// its head.
template <class Record>
std::optional<int> campOf(const Record& record) {
    return record.camp();
}

/// Fills a `<portrait>` of a layout. Values out of range give a valid picture all the same.
void showPortrait(Node& node, const Portrait& portrait);
Portrait ownPortrait();

}  // namespace zorvy
