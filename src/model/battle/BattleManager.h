#pragma once

#include "model/battle/BattleStart.h"
#include "net/Model.h"

namespace zorvy {

/// The one way into every battle that is shown.
class BattleManager : public Model<BattleManager> {
public:
    /// Appended to the name of a computer opponent in a shared record.
    static constexpr char shareRecordNpcFlag = '|';

    /// From an accepted start record until the battle closes.
    bool isBattle() const;
    /// The player is watching the battle once more.
    bool isReplay() const { return _replayBattle; }
    /// The battle was opened from chat.
    bool isShareBattle() const { return _dseBattleStart.extras.isShareBattle; }

    /// The latest start record; it outlives its battle.
    BattleStart _dseBattleStart;
    /// The scripted battle is playing.
    bool _isPlayLocal = false;

private:
    bool _replayBattle = false;
};

}  // namespace zorvy
