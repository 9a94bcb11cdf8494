#pragma once

// Every integer that the server sends, at the ends of its range, while a screen is open.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/drive/Commands.h"

namespace zorvy::drive {

/// Where a journey's screens are swept, each screen once across all the journeys that share the folder.
struct ExtremesOptions {
    std::filesystem::path folder;
};

/// `extremes [NAME...]` sweeps the screen on top, here and now.
void addExtremesCommand(Commands& commands);

/// After a step: when the screen on top is one that no journey sharing the folder has swept yet, sweeps it in a copy of
/// this process, so that the journey goes on with the state that it had. What the step heard from `heardFrom` on is
/// changed one field at a time; everything heard, all at once, before each of its controls is tapped.
Failure sweepNewScreen(Rig& rig, const ExtremesOptions& options, long heardFrom);

}  // namespace zorvy::drive
