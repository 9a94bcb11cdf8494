// How far the player has developed the battle line, for the little helper's progress bars.
#pragma once

namespace zorvy {

struct HelpTemplate;

/// The sums over one kind of thing on the battle line.
struct Development {
    int count = 0;
    double level = 0;
    double quality = 0;
    double reform = 0;
};

struct ResourceHelper {
    /// Adds up the battle line as it is now.
    static ResourceHelper update();

    /// The percentage of what a player of this level is expected to reach in that row's aspect.
    int getProcess(const HelpTemplate& row) const;

    Development tanks;
    Development parts;
    Development medals;
    Development captains;
    /// A fully trained ship adds 4.
    double training = 0;
    double skillLevels = 0;
};

}  // namespace zorvy
