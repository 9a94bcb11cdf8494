#pragma once

// The stretches of layout timelines that the shared screens play. A feature keeps the ranges of its own layouts beside
// the screen that plays them.

#include "engine/timeline/FrameRange.h"

namespace zorvy {

struct ShowAndHide {
    FrameRange show;
    FrameRange hide;
};

inline constexpr FrameRange LevelBaseIIView_show{1, 20};
inline constexpr FrameRange LevelBaseIIView_hide{30, 50};
inline constexpr FrameRange Level2View_show{1, 15};
inline constexpr FrameRange Level2View_hide{30, 38};
inline constexpr FrameRange CommonDialogView_show{1, 15};
inline constexpr FrameRange CommonDialogView_hide{30, 38};
/// A popup sets these as its frame's ranges to come and go almost at once.
inline constexpr ShowAndHide Level3View_quick{{15, 15}, {37, 38}};
inline constexpr ShowAndHide CommonDialogView_quick{{1, 15}, {30, 38}};

}  // namespace zorvy
