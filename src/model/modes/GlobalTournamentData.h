#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/modes/GlobalTournamentManager.h"
#include "net/Model.h"
#include "protocol/global_contest.pb.h"
#include "protocol/replay.pb.h"

namespace zorvy {

struct PeakArenaBaseDataTemplate;
struct PeakArenaStarDayTemplate;

/// What some requests take from their caller.
struct PeakRequest {
    int idx = 0;            ///< the pairing within its stage
    std::optional<int> id;  ///< the stage part of a contest id; without it, the last one again
    int round = 0;
    std::string uid;       ///< whom to back
    int type = 0;          ///< the kind of worship
    int version = 0;       ///< a period; 0 for all of them
    std::string battleid;  ///< a replay
};

/// The peak tournament's messages: the last of every reply, its twelve requests, the main menu's red dot, and the
/// lists, counts and countdowns that the screens show. The screens redraw on `event::GT_refreshView`.
class GlobalTournamentData : public Model<GlobalTournamentData> {
public:
    using REQUEST = GlobalTournamentManager::REQUEST;
    using Players = std::vector<pb::GlobalContestPlayerData>;
    using Records = std::vector<pb::RecordData>;
    using Battles = std::vector<pb::GlobalContestBattleData>;

    using Request = PeakRequest;

    /// A split of the stage countdown. Phase 1: a round is fought and the time counts to its end; 2: the next
    /// round is prepared; 0: the stage's time is over. The flag marks the result stages.
    struct Split {
        int seconds = 0;
        int phase = 0;
        int flag = 0;
        bool operator==(const Split&) const = default;
    };

    /// The result codes of the apply, support and worship replies.
    enum GLOBALCONTEST_RES {
        GLOBALCONTEST_RES_SUCCESS = 0,
        GLOBALCONTEST_RES_INVILID = 1,  ///< a design table of the server's is wrong
        GLOBALCONTEST_RES_CLOSE = 2,
        GLOBALCONTEST_RES_CANNOTAPPLY = 3,
        GLOBALCONTEST_RES_APPLYED = 4,
    };

    struct WinAndLoss {
        int win = 0;
        int lose = 0;
    };

    struct Score {
        int win = 0;
        int lose = 0;
        std::string sname;
        std::string ename;
    };

    void init();
    void sendMessage(REQUEST kind, const Request& data = {});

    const pb::DseGlobalContestTime& getContestTime() const { return contestTime_; }
    /// Changed locally between enter messages by the countdown split and the main screen.
    pb::DseEnterGlobalContest& getEnterData() { return enterData_; }
    const pb::DseEnterGlobalContest& getEnterData() const { return enterData_; }
    const std::vector<int>& getGameidList() const { return gameidlist_; }
    int getGlobalId() const { return globalid_; }
    const pb::DseGlobalContestBattleData& getBattleData() const { return battleData_; }
    const std::optional<pb::DseGlobalContestGuessData>& getGuessData() const { return guessData_; }
    /// The current champion.
    const pb::DseGlobalContestWorshipData& getWorshipData() const { return worshipData_; }
    /// The champions of every period, as the hall of fame last heard them.
    const pb::DseGlobalContestWorshipData& getHallOfFame() const { return hallOfFame_; }
    /// The list of the last record reply.
    const Records& getLastRecord() const { return lastRecordB_ ? _contestlistB : _contestlistA; }

    /// Sends only from stage 5. `send` makes the reply raise "clickBtn" rather than "list".
    void requestPlayerList(bool send = false);
    Players filterPlayerList() const;
    Records filterRecord(const Records& lines) const;
    Records filterRecordB(const Records& lines) const;
    Battles filterRecordB(const Battles& lines) const;
    WinAndLoss getCurWinAndLoseNum() const;
    Score getVSNameAndWinnum() const;
    bool checkGuess(const std::string& uid) const;
    int getGuessByData(const std::string& uid) const;
    /// True while backing a player is closed.
    bool checkGuessStep() const;
    void reqSupport(const std::string& uid);
    static std::string getRegionNameByGroupID(int id);
    const PeakArenaStarDayTemplate* getCurTemplateData() const;
    static const PeakArenaBaseDataTemplate& getBaseTemplateData();
    std::vector<std::string> getCurStepTimeByTemplateData() const;
    int getTournamentProcessStep() const;
    Split handleCountDown(int countdown);
    /// Whether the seat holds a player.
    static bool isValidUser(const pb::GlobalContestPlayerData* entry) { return entry && entry->uid().size() > 1; }
    /// A seat of the bracket, from 1; null beyond its end.
    const pb::GlobalContestPlayerData* seat(int place) const;
    /// An entry of the final list, from 1.
    const pb::GlobalContestPlayerData* finalist(int place) const;

    Players _playerlist;
    Players _FinalList;  ///< the bracket from place 57: the final four, the two finalists and the champion
    Records _contestlistA;
    Records _contestlistB;

private:
    int groupId() const;
    int halfType() const;
    void checkRedPoint();

    void onDseGlobalContestTime(const pb::DseGlobalContestTime& message);
    void onDseGlobalContestGroup(const pb::DseGlobalContestGroup& reply);
    void onDseGlobalContestApply(const pb::DseGlobalContestApply& reply);
    void onDseEnterGlobalContest(const pb::DseEnterGlobalContest& message);
    void onDseGlobalContestData(const pb::DseGlobalContestData& reply);
    void onDseGlobalContestBattleData(const pb::DseGlobalContestBattleData& reply);
    void onDseGlobalContestRecord(const pb::DseGlobalContestRecord& reply);
    void onDseGlobalBattleReply(const pb::DseGlobalBattleReply& reply);
    void onDseGlobalContestGuess(const pb::DseGlobalContestGuess& reply);
    void onDseGlobalContestGuessData(const pb::DseGlobalContestGuessData& reply);
    void onDseGlobalContestWorship(const pb::DseGlobalContestWorship& reply);
    void onDseGlobalContestWorshipData(const pb::DseGlobalContestWorshipData& reply);

    pb::DseGlobalContestTime contestTime_;
    pb::DseEnterGlobalContest enterData_;
    std::vector<int> gameidlist_;
    int globalid_ = 0;
    pb::DseGlobalContestBattleData battleData_;
    std::optional<pb::DseGlobalContestGuessData> guessData_;
    pb::DseGlobalContestWorshipData worshipData_;
    pb::DseGlobalContestWorshipData hallOfFame_;
    bool sendFlag_ = false;
    std::string guessedUid_;
    int contestId_ = 0;
    bool applyDotRaised_ = false;
    bool redDot_ = false;
    bool lastRecordB_ = false;
    /// The replays asked for and not yet answered; the cross-server arena asks for its own.
    std::vector<std::string> replaysAsked_;
};

}  // namespace zorvy
