#pragma once

#include <optional>
#include <vector>

#include "engine/scene/FrameScheduler.h"
#include "model/battle/DamageStatistics.h"
#include "net/Model.h"
#include "protocol/battle_record.pb.h"

namespace zorvy {

/// Walks a battle record step by step. It animates nothing: it raises events for the scene and the head-up display, and
/// waits for those with which they answer. It also owns the battle's timers and its speed.
class BattleLogic : public Model<BattleLogic> {
public:
    /// Listens from the opening of a battle to its closing.
    void init();
    void uninit();

    /// Holds the first round of the tutorial's battles back until it raises Battle_Play_Round.
    void PauseOnBattleStart(bool pause) { paused_ = pause; }
    /// The speed that the game's clock was last set to, from 1 to 3.
    int getSpeedLevel() const { return appliedSpeed_; }
    static float speedFactor(int level);

    /// The latest record; it outlives its battle.
    pb::BattleInfo _battleInfo;
    /// The damage that the statistics show; absent until a battle with rounds has started.
    std::optional<DamageList> _damageList;

private:
    struct Cursor {
        /// The two signals that start the playback: the scene's, and a record's. Either counts once, so that records
        /// heard after a battle's end do not start it again over the finished scene.
        bool fleetsStand = false;
        bool recordHeard = false;
        bool playing = false;
        int nextRound = 0;
        int nextAction = 0;
        const pb::BattleRound* round = nullptr;
        /// Null between two actions.
        const pb::BattleAction* action = nullptr;
        int attackEnds = 0;
    };

    void takeRecord(const pb::BattleInfo& record);
    void onStartSignal(bool fleetsStand);
    bool started() const { return cursor_.fleetsStand && cursor_.recordHeard; }
    void setSpeed(int level);
    void startPlay();
    void playRound();
    void playAction();
    void onAttackEnd();
    void stop();
    void restoreSpeedAndMusic();
    void schedule(double seconds, std::function<void()> step);

    Cursor cursor_;
    std::vector<TimerId> timers_;
    /// Counts the stops, so that the cover's callback knows whether its battle is still on.
    int stops_ = 0;
    int _battleSpeed = 1;
    int appliedSpeed_ = 1;
    bool paused_ = false;
};

}  // namespace zorvy
