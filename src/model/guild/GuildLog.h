// Turns a guild's log into the lines that its members read.
#pragma once

#include <optional>
#include <vector>

#include "core/TextPiece.h"

namespace pb {
class DseGuildData;
}

namespace zorvy {

/// A line for each entry that passes: any without a filter, all but donations with -1, or else those of that kind.
std::vector<TextPieces> describeGuildLog(const pb::DseGuildData& guild, std::optional<int> filter);

}  // namespace zorvy
