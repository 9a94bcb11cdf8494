#pragma once

#include "base/Run.h"

namespace zorvy {

/// The jump from a list of a piece's sources to the stage that drops it, which the campaign screens then point at.
/// Set the state, and open `route::Campaign`; the jump ends when that screen closes.
class TankFragmentSeekManager : public Service<TankFragmentSeekManager> {
public:
    enum class SeekType { None = 0, NormalStage = 1, EliteStage = 2 };

    void setSeekState(SeekType type, int stageId) {
        _seekActive = type != SeekType::None;
        _curSeekType = type;
        _curSeekPosition = stageId;
        _firstTime = false;
        _hasEnterBattle = false;
    }
    void clearSeekState() { setSeekState(SeekType::None, 0); }

    bool seeksNormalStage() const { return _seekActive && _curSeekType == SeekType::NormalStage; }
    /// Whether the map is held on the area of the sought elite stage.
    bool pinsEliteStage() const { return _seekActive && _curSeekType == SeekType::EliteStage && !_firstTime; }

    bool _seekActive = false;
    SeekType _curSeekType = SeekType::None;
    int _curSeekPosition = 0;  ///< the stage
    bool _firstTime = false;   ///< the player has turned the map's page since
    bool _hasEnterBattle = false;
};

}  // namespace zorvy
