#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Scheduler.h"
#include "model/modes/Cooldown.h"
#include "model/modes/SecondGate.h"
#include "net/Model.h"
#include "protocol/world_boss.pb.h"
#include "tables/ShipKinds.h"

namespace zorvy {

struct WorldBossTemplate;

/// The daily world boss: the phase of its day, the server's last word on the boss and on the player, and the checks
/// before each request. The screens redraw on `event::WorldBossView`.
class WorldBossData : public Model<WorldBossData> {
public:
    /// Also the `status` of the server.
    enum class STEP {
        None,   ///< not running
        CD,     ///< the boss is about to appear, and firepower may be bought
        Start,  ///< the boss is up
        End,    ///< the boss was killed before its time was over
    };

    /// Where the clock stands, whatever has become of the boss.
    enum class TIME_FLAG { null, cd, start };

    enum Result {
        WORLDBOSS_ERROR_NONE,
        WORLDBOSS_ERROR_EXCEPTION,
        WORLDBOSS_ERROR_NOTSTART,
        WORLDBOSS_ERROR_CHALLENGECD,
        WORLDBOSS_ERROR_NOINTENSIFY,
        WORLDBOSS_ERROR_BESTBUFF,
        WORLDBOSS_ERROR_NOMONEY,
        WORLDBOSS_ERROR_LEVEL,
        WORLDBOSS_ERROR_SETAUTO,
        WORLDBOSS_ERROR_AUTO,
        WORLDBOSS_ERROR_NOAUTO,
        WORLDBOSS_ERROR_AUTOLEVEL,
        WORLDBOSS_ERROR_AUTOSTATUS,
    };

    struct Phase {
        STEP step = STEP::None;
        int secondsLeft = 0;  ///< until the boss appears, or until its time is over

        bool operator==(const Phase&) const = default;
    };

    struct Hours {
        std::string start;
        std::string end;
    };

    /// Either suffices to let the server fight for the player.
    struct HostingLimit {
        int vipLevel = -1;
        int level = 0;
    };

    WorldBossData();
    void init();
    /// Asks for the boss and the hosting, and starts the tick.
    void onSceneReady();
    /// The phases advance only once this has been called. From then on they do for the rest of the run.
    void startTita();
    /// Works out the phase of a server time; `steServer` is the status of the reply that caused it.
    void syncTime(std::int64_t time, std::optional<STEP> steServer = {});
    /// Takes the cool-down from the player's record, if that has a new one.
    void checkClearCD();

    Phase getStep() const { return {_curStep, phaseCountdown_}; }
    /// The seconds until the next challenge.
    int _cdBattle() const { return cooldown_.secondsLeft(); }
    /// The levels of firepower bought today, and the attack in percent that one or several add.
    int getBuffLv() const { return _pkgJoiner.intensify(); }
    static constexpr int kMostFirepower = 10;
    /// The diamonds that the next level of firepower costs; the day's first is free.
    int getBuffCost() const;
    static double getBuffPct_1();
    double getBuffPct(std::optional<int> lv = {}) const { return lv.value_or(getBuffLv()) * getBuffPct_1(); }
    static std::string getRankDesc(int rank);
    const std::string& getStartTime() const { return hours_.start; }
    const Hours& getActivityTime() const { return hours_; }
    bool isShowFireUp() const;
    int getClearCDCost() const;
    static HostingLimit getAutoBatLimit();
    static bool canAutoBat();
    bool isBossDeadAtActivity() const;
    static bool isEnabledActivity();
    /// The home's icon: from the boss's ready time to the end of its day's window, once the player may take part.
    bool isIconShown() const;

    // Requests. Those that start with "pre" check and ask first.

    void reqInitData(bool onlySend = false);
    void reqJoiner(bool onlySend = false);
    void reqAttackBoss();
    void preIntensify();
    void reqIntensify();
    void preClearCD();
    void reqClearCD();
    void preSetAutoBat();
    void preCanelAutoBat();
    void reqAutoBatState();

    // Seconds of the server's day.
    int TIME_START = 0;
    int TIME_END = 0;

    pb::DseWorldBossStatus _pkgInit;
    pb::DseWorldBossJoiner _pkgJoiner;
    STEP _curStep = STEP::None;
    TIME_FLAG _curTimeFlag = TIME_FLAG::null;
    bool _hasLastBat = false;                     ///< a damage ranking has been seen
    std::optional<ShipType> _atkAddedOfTankType;  ///< deals extra damage to this boss
    bool _isWorldBossEnded = false;               ///< the last status ended the event
    bool _needShowEnded = false;                  ///< it ended during a battle; the screens clear it
    int _battleBgId = -1;

    // Hosting.
    bool _isAutoBat = false;
    int _autoBatGold = 0;                ///< of the last hosted battle
    bool _needShowEndedForAuto = false;  ///< the boss died during the hosting animation; the screens clear it
    bool _isAutoBatAnimPlaying = false;  ///< the screens write it

private:
    static const WorldBossTemplate& settings();
    static int readyTime();
    STEP serverStep() const { return static_cast<STEP>(_pkgInit.status()); }
    bool isRunning() const { return _curStep == STEP::CD || _curStep == STEP::Start; }
    void placeClock(int second);
    bool isCheckDue(std::optional<STEP> steServer) const;
    void tick();
    void countPhase();
    void askAgain();
    void showIcon();

    void onInitData(const pb::DseWorldBossStatus& status);
    void takeHours(const pb::DseWorldBossStatus& status);
    void takeCounterType(int buffid);
    void onBossDied();
    void onJoiner(const pb::DseWorldBossJoiner& joiner);

    bool succeeded(int ret) const;
    void switchHosting(bool on, const char* title, const char* question);
    void onDseWorldBossIntensify(const pb::DseWorldBossIntensify& reply);
    void onDseWorldBossRelive(const pb::DseWorldBossRelive& reply);
    void onDseWorldBossAuto(const pb::DseWorldBossAuto& reply);
    void onDseWorldBossAutoStatus(const pb::DseWorldBossAutoStatus& status);
    void onDseBattleStart(const pb::DseBattleStart& battle);

    Hours hours_;
    int phaseCountdown_ = 0;
    int windowCountdown_ = 0;
    int checks_ = 0;                ///< how often this event's change of phase has been asked about
    std::int64_t checksOfDay_ = 0;  ///< the day of that event
    bool hasStatus_ = false;
    bool bossAlive_ = false;
    bool endOwed_ = false;
    SecondGate gate_;       ///< of the tick: the cool-down and the screens follow every second
    SecondGate phaseGate_;  ///< of the phase: what `syncTime` works out holds for the rest of its second
    TimerId tick_{};

    Cooldown cooldown_;
    std::int64_t lastChallengeTime_ = -1;
    bool clearingConfirmed_ = false;
    bool hostingPending_ = false;
    bool iconShown_ = false;
};

}  // namespace zorvy
