// The commander screens that other features open.
#pragma once

#include <string>

namespace zorvy::route {

/// One commander in full. `openType` and `showBottomType` pick the variant: where it was opened from, and so which
/// browse list, bottom buttons, lock and pieces bar it shows.
///   (1, 1) the commander list; (2, 1) the retire and fire lists; (2, 2) and (2, 4) the line-up, the latter browsing
///   the appointed commanders; (2, 3) the compose list; (3, 1) the catalogue; (3, 4) choice packs and recruit
///   reveals; (4, 1) the red-advance preview.
/// Variants (2, 3), (3, *) show the commander's first row at level 1 whether owned or not.
struct CaptainDetail {
    int captainId = 0;  ///< a template id: any row of the commander's family
    int openType = 1;
    int showBottomType = 1;
    bool quick = false;  ///< hides the get-pieces button
};

/// The commander screen, on one of its four tabs (1 list, 2 compose, 3 retire, 4 fire); 0 lets the screen choose:
/// the compose list when a compose from normal souls is affordable, else the commander list.
struct Captain {
    int tab = 0;
};

/// The appointment of a commander to one ship: the free commanders and those of other ships.
struct CaptainChange {
    std::string tankId{};  ///< the ship's unique id
};

/// The commanders appointed across the battle line, with their activation bonuses.
struct CaptainOverview {};

/// The recruiting menu: 1 junior recruits for orders, 2 senior recruits for diamonds.
struct CaptainRecruit {
    int viewType = 1;
};

}  // namespace zorvy::route
