#pragma once

#include <vector>

#include "net/Model.h"

namespace zorvy {

/// The list of the modes in which players fight each other, and the way into each.
class ContendData : public Model<ContendData> {
public:
    /// The two lists of modes: this one, and the daily events.
    enum class ACTIVITY_TPYE { _PVP, _PVE };
    enum class STATE_PVP {
        _PVP_1,  ///< the arena
        _PVP_2,  ///< the treasure hunt
        _PVP_3,  ///< the gold island
    };

    struct Entry {
        STATE_PVP id = STATE_PVP::_PVP_1;
        int openLevel = 0;
        bool isOpen = false;  ///< the player has that level
        int tokens = 0;
        int maxTokens = 0;
    };

    /// The level from which the list has something to offer.
    static constexpr int _OPEN_PVP = 10;

    void init();

    /// Brings the entries up to date.
    void setData();
    /// The same, and tells the open list.
    void refresh();
    /// The modes whose screens this build has, by their opening level.
    const std::vector<Entry>& getData() const { return entries_; }
    /// Enters a mode, or says why not.
    static void openViewByID(STATE_PVP id);
    /// The cross-server camp war is open to this player: the level and the server's age that its settings ask for.
    static bool isGlobalCampWarOpen();

private:
    void checkCriticalSec(int previousLevel, int level);

    std::vector<Entry> entries_;
};

}  // namespace zorvy
