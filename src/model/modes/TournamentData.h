#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Scheduler.h"
#include "model/modes/Cooldown.h"
#include "model/modes/SecondGate.h"
#include "model/modes/TournamentSchedule.h"
#include "net/Model.h"
#include "protocol/contest.pb.h"

namespace zorvy {

/// The daily knockout of one server: the step of its day, the seats and the bracket, and the checks before each
/// request. The screens redraw on `event::TournamentView`. Seats and battles are numbered from 1, as on the wire.
class TournamentData : public Model<TournamentData> {
public:
    using STEP = TournamentStep;
    using Players = std::vector<pb::ContestPlayerInfo>;

    static constexpr int kSeats = 32;
    static constexpr int kSeatCooldown = 15;
    static constexpr int kClearCooldownPrice = 10;

    enum class MODE { normal, review };
    enum class DataKind { Seats = 1, Progress = 2 };
    enum class Round { None = -1, Of32, Of16, Of8, Semifinal, Final };
    enum class SupportKind { Sync = 1, Back = 2 };

    void init();

    // The schedule.

    /// Works out the step of a server time.
    void syncTime(std::int64_t time);
    /// The main screen runs the tick for as long as it is open.
    void startTita();
    void stopTita();
    TournamentSchedule::Moment getStep() const { return {_curStep, _timeCD}; }
    std::string getStepName(std::optional<STEP> step = {}) const;
    static Round getFightType(STEP step);
    const TournamentSchedule& schedule() const { return schedule_; }
    /// When the pick-up starts.
    int START_HOUR() const;
    int START_MIN() const;

    // The lists.

    /// Whether the contest on show is a past one, which shows every step as fought.
    bool isReview() const { return _curMode == MODE::review; }
    /// Whether the contest has come to the step, or is a past one.
    bool reached(STEP step) const { return isReview() || _curStep >= step; }
    /// The entry of the group bracket's list or of the final's, from 1, or an empty one.
    const pb::ContestPlayerInfo& bracketEntry(int number) const;
    const pb::ContestPlayerInfo& finalEntry(int number) const;
    /// Whether the entry is a player, and no empty seat.
    static bool isValidUser(const pb::ContestPlayerInfo& entry) { return entry.uid().size() > 1; }
    static std::optional<std::string> getValidUID(const pb::ContestPlayerInfo& entry);
    /// Whether the last answer for the group bracket (the final) lacked those who fight in its round, so that the
    /// round is asked for again.
    bool bracketAwaited() const { return bracketAwaited_; }
    bool finalAwaited() const { return finalAwaited_; }
    /// An empty record for somebody who is not among the final four.
    const pb::ChampionSupport& getSupportByUID(const std::string& uid) const;
    /// The team, from 1 to 4, in which a seat is shown.
    static int getTeamIdxByPos(int seat);
    /// The gold of a row of ContestRewardTemplate at the player's level.
    static std::int64_t goldOf(int rewardId);
    /// Forgets the last tournament, but for its champion and the prize pool.
    void clearData();
    void startFightPickup();
    void startFightUpgradePre();

    // Requests. Those that end in B skip the checks and the confirmation.

    void reqData(DataKind kind);
    void SyncStepData(std::optional<double> delay = {});
    void reqFightData(Round round);
    void reqPickup(int seat);
    void reqPickupB(int seat);
    void reqViewBattle(int battle);
    void reqClearCD_Pickup();
    void reqClearCD_PickupB();
    void reqSupport(SupportKind kind, const std::string& uid = {});
    void reqSupportB(SupportKind kind, const std::string& uid = {});

    // For the battle playback, when a seat's battle has started.

    void dsePickupPos(const pb::DseBattleStart& reply);
    /// Holds the next list back while the battle opens.
    void delayUpdate(bool battleFollows);

    /// The seconds until the next challenge for a seat.
    int _cdPickupPos() const { return cooldown_.secondsLeft(); }

    STEP _curStep = STEP::null;
    int _timeCD = 0;
    MODE _curMode = MODE::normal;
    int _syncCnt = 0;  ///< the screens' own counter
    pb::LastChampionData _pkgLastChampion;
    int _selfPos = 0;  ///< the player's seat; 0 for none
    std::int64_t _lastBattleTime = 0;
    std::int64_t _totoalgold = 0;  ///< the prize pool
    int _totoalJoin = 0;           ///< occupied seats
    Players _pkgFightPickup;
    Players _pkgFightUpgrade;  ///< the 32 seats, then the 16, 8, 4 and 2 winners, then the champion
    Players _pkgFightFinal;    ///< its last seven
    std::vector<pb::ChampionSupport> _pkgSupport;
    std::string _pkgSelfSupported;  ///< the uid that the player backs
    bool _selfIsV4 = false;         ///< the player is among the final four
    /// The moves in the bracket that the screens have played.
    std::set<std::string> _fxUpgrade;
    std::set<std::string> _fxFinal;

private:
    void tick();

    void onDseContestData(const pb::DseContestData& reply);
    void takeSchedule(const pb::DseContestData& reply);
    void applyContestData(const pb::DseContestData& reply);
    void countSeats();
    void takeBracket(Players bracket);
    void checkFinalFour();
    void onDseContestFight(const pb::DseContestFight& reply);
    bool isIncomplete(const pb::DseContestFight& reply, Round round) const;
    void onDseChampionSupport(const pb::DseChampionSupport& reply);
    void onDseClearContestCD(const pb::DseClearContestCD& reply);

    TournamentSchedule schedule_;
    Cooldown cooldown_;
    SecondGate gate_;       ///< of the tick: the screens and the cool-down follow every second, the first included
    SecondGate countGate_;  ///< of the step's count: what `syncTime` works out holds for the rest of its second
    TimerId tick_{};
    bool holdNextList_ = false;
    bool deriveAfterSchedule_ = false;
    int seatRetries_ = 0;
    int bracketRetries_ = 0;
    bool bracketAwaited_ = false;
    bool finalAwaited_ = false;
    /// The knockout step last asked for, which a reply that does not name its own is about.
    Round roundAsked_ = Round::Of32;
};

}  // namespace zorvy
