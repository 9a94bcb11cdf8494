#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Color.h"
#include "core/events/GuildWarEvents.h"
#include "engine/scene/FrameScheduler.h"
#include "model/guild/GuildWarClock.h"
#include "model/guild/GuildWarMap.h"
#include "model/modes/SecondGate.h"
#include "net/Model.h"
#include "protocol/guild_war.pb.h"

namespace zorvy {

struct GlobalGuildBattleBaseDataTemplate;

/// The guild war: its clock, the two battle maps, the bracket and its champions, and the player's moves. Every change
/// is told by `event::GuildWarView`. MailData keeps the battle reports.
/// A `pre...` operation makes its checks and asks the player, and then calls its `req...` twin, which sends.
class GuildWarData : public Model<GuildWarData>, public GuildWarClock {
public:
    enum class Enemy { NotRegistered, Bye, Matched };
    enum class Ranking { Guilds, Players };
    enum class Roster { Register, Change };
    /// The values of `_regionIndex` from `kNoHalves` on. Of the others, an odd one is an upper half.
    enum Half : int { kNoHalves = 100, kUpperHalf, kLowerHalf };

    struct BattleCount {
        int left = 0;
        int bought = 0;
        int total = 0;
    };

    struct Champion {
        enum class Of { AllServers, UpperHalf, LowerHalf };

        pb::GuildBattleData guild;  ///< its `score` is the season
        Of regionIdx = Of::AllServers;
    };

    static constexpr int MaxAtkCnt_Battle = GuildWarMap::kFreeAttacks;
    static constexpr int kOpenLevel = 18;
    static constexpr int kMostNoticeCharacters = 150;
    /// Of the enemy's names and counts.
    static constexpr Color _clrRED{248, 60, 29};

    GuildWarData();
    void init();
    /// The limits and prices.
    static const GlobalGuildBattleBaseDataTemplate& settings();

    /// Opens the screen, once the data is there, and asks for all of it.
    void openView();
    /// Shows or hides the main menu's entry.
    void checkShowQuickTime();
    void startTita();
    void stopTita();
    /// The second of the server's clock that the countdowns have been worked out for. It moves on by the time a
    /// second's "time_update" comes, or earlier, as the stage is worked out again.
    std::int64_t countedSecond() const { return countGate_.last(); }

    /// Who waits for a request: the player, under the busy overlay, or nobody, when the war's own clock asks.
    enum class Asker { Player, Clock };
    static void reqGuildWarData(Asker asker = Asker::Player);
    static void reqSelfMemberData(Asker asker = Asker::Player);
    void reqEnemyData(Asker asker = Asker::Player);
    static void reqPlayoff(Asker asker = Asker::Player);

    // The current round.

    BattleCount getBattleCnt() const;
    /// The own participants.
    int getJoinCnt() const;
    Enemy isNotEnemy() const;
    /// Whether the enemy data says that the own guild meets nobody this round: it holds no guild, or one whose id
    /// names none. The empty record held before the first reply says nothing either way.
    bool enemyIsBye() const;
    const pb::GuildBattleMemberData* getDataInSelf(const std::string& uid) const;
    const pb::GuildBattleMemberData* getDataInEnemy(const std::string& uid) const;
    /// The node `dir` places from that one, or from the first, on the own map (`isLeft`) or the enemy's.
    const GuildWarNode* getMemberDataByUid(bool isLeft, const std::string& uid, int dir, bool notLoop = false) const;

    // Registering.

    void preApplyJoin();
    void preUpdateApplyJoin() const { chooseApplyJoin(Roster::Change); }
    void chooseApplyJoin(Roster purpose) const;
    static void reqApplyJoin(const std::vector<std::string>& memberlist);
    static void reqApplyUpdate(const std::vector<std::string>& memberlist);
    /// Asks the player first.
    void reqCancelApply() const;

    // Attacking.

    /// If not, says why, or offers what would help.
    bool checkCanAttack(const std::string& uid);
    /// `isAgain` plays the battle in the scene that is still open, and leaves that scene if no attack follows.
    void preAttackNode(const std::string& uid, bool isAgain = false);
    void reqAttackConfirm(const std::string& uid, bool isAgain);
    static void reqAttackNode(const std::string& uid);
    /// The attacks that the player's VIP level may buy in a round.
    static int MaxBuyCnt_Battle();
    /// The lowest VIP level that may buy any.
    static int CanBuyVipLv();
    std::int64_t getCanBuyCnt_Atk() const;
    void preReqBuyCnt();
    static void reqBuyCnt();

    // The bracket.

    static bool isValidGuild(const pb::GuildBattleData& guild);
    const pb::GuildBattleData* getPlayoffGuildData(const std::string& gid) const;
    /// Whether the guild is still in the bracket at that step of that day. The award hour counts as after the day's
    /// battles, or with `awardAsPrev` as part of them, or without `testAward` as neither.
    bool isLiftInPrev(const std::string& gid, int day, WARSTEP step, bool testAward = true,
                      bool awardAsPrev = false) const;
    int getSupportByUID(const std::string& gid) const;
    const std::string& getSelfSupport() const { return _pkgGuildWarData.supportid(); }
    void preSupport(const std::string& guildid) const;
    static void reqSupport(const std::string& guildid);

    // Champions, history and rankings.

    /// Of the player's own half when none is named.
    std::string getRegionDesc(std::optional<int> regionIndex = {}) const;
    /// Takes a row of GlobalGuildBattleWorshipTemplate. False when the diamonds are short.
    static bool reqWorship(int type = 1);
    static void reqChampion_Worship();
    /// At most once a minute.
    void reqGuildBattleChampionList();
    static void reqProgressData();
    static void reqRecordList();
    /// Opens the ranking screen with fresh lists.
    void preGuildBattleRank();
    /// The list arrives as `event::GuildWarOpt`: at once if one is held, and again when it has been renewed.
    void reqGuildBattleRank(Ranking ranking);

    // The deployment notice.

    /// Asks for it, and shows it when it comes.
    void showGuildBattleNotify();
    static void reqGuildBattleNotify();
    void preModifyNotify();
    void reqModifyNotify(const std::string& notify);

    pb::DseGuildBattleData _pkgGuildWarData;
    pb::DseGuildBattleMemberData _pkgGuildWarSelfData;
    pb::DseGuildBattleEnemyData _pkgGuildWarEnemyData;
    /// The player as a participant.
    pb::GuildBattleMemberData _tmpMyBatData;
    bool _isMyJoin = false;
    GuildWarMap ownMap;
    GuildWarMap enemyMap;

    pb::DseGuildBattlePlayoffData _pkgBattlePlayoff;
    pb::DseGuildBattleChampionList _pkgChampion;   ///< of the upper half, or of all servers
    pb::DseGuildBattleChampionList _pkgChampion2;  ///< of the lower half
    /// Of both halves, the latest first.
    std::vector<Champion> _pkgChampionList;
    /// The half whose champion is worshipped.
    int _lastRegionIndex = kNoHalves;
    /// The player's half; 0 until the first data.
    int _regionIndex = 0;
    pb::DseGuildBattleChampionData _pkgWorship_Champion;
    pb::DseGuildBattleHistoryData _pkgProgressInfo;
    std::vector<pb::GuildBattleRecord> _BattleRecord;

    pb::DseGuildBattleNotify _pkgNotify;
    bool _hasNewNotice = false;

    // Kept for the screens.
    bool _batTag = false;    ///< the map shows the own side
    std::set<int> _fxFinal;  ///< the bracket's lines whose animation has been played
    bool _isReviewFromUpgrade = false;
    bool _isReviewFromWorship = false;

private:
    using News = event::GuildWarView::Kind;
    enum class Sync { Quietly, WithRequests };

    template <class Reply>
    struct CachedRanking {
        std::optional<Reply> reply;
        std::int64_t renewed = 0;
    };

    static void announce(News news) { postEvent(event::GuildWarView{news}); }

    void hearClockEvents();
    void syncTime(Sync kind);
    void syncLater(double delay, Sync kind);
    void requestAfterStep();
    void tick();
    void onNewDay();
    void onActivityDots();
    bool wantsQuickIcon() const;
    static void setQuickIcon(bool show);
    bool isSwitchedOff() const { return _pkgGuildWarData.has_enable() && _pkgGuildWarData.enable() == 0; }
    void openView_do();

    void onDseGuildBattleData(const pb::DseGuildBattleData& data);
    void onDseGuildBattleMemberData(const pb::DseGuildBattleMemberData& members);
    void onDseGuildBattleEnemyData(const pb::DseGuildBattleEnemyData& enemy);
    void findPlayerAmongParticipants();
    void followGuild();
    void forgetWar();

    void hearMoveReplies();
    void takeRoster(const google::protobuf::RepeatedPtrField<std::string>& uids);
    void onDseGuildBattleCancelApply(const pb::DseGuildBattleCancelApply& reply);
    void onDseGuildBattleConfirm(const pb::DseGuildBattleConfirm& reply);
    void onDseGuildBattleAttack(const pb::DseGuildBattleAttack& reply);
    void onDseGuildBattleBuy(const pb::DseGuildBattleBuy& reply);
    void abandonRepeat();
    void showPlayerOnMap();
    void buyIfInTime() const;

    void hearHonourReplies();
    void onDseGuildBattleChampionList(const pb::DseGuildBattleChampionList& half);
    void onDseGuildBattleSupport(const pb::DseGuildBattleSupport& reply);
    void onDseGuildBattleWorship(const pb::DseGuildBattleWorship& reply);
    void onDseGuildBattleNotify(const pb::DseGuildBattleNotify& notice);
    void onDseGuildBattleModifyNotify(const pb::DseGuildBattleModifyNotify& reply);
    void showGuildBattleNotify_do();

    TimerId tickTimer_{};
    TimerId delayedRequest_{};
    TimerId firstRoundAsk_{};  ///< the first round's opponent, asked for a moment after the round has begun
    SecondGate secondGate_;    ///< of the tick: the screens follow every second, that of a sync included
    SecondGate countGate_;     ///< of the countdowns: what `syncTime` works out holds for the rest of its second
    bool sceneReady_ = false;
    bool synced_ = false;
    bool switchesHeard_ = false;
    bool dotsHeard_ = false;
    bool enemyChecked_ = false;
    bool enemyAsked_ = false;
    bool membersArrived_ = false;
    int serverDatesTaken_ = 0;
    bool _isGuildJoin = false;
    bool _showQuickForWorship = false;
    bool openPending_ = false;

    /// The guild whose war this is.
    std::string guildId_;
    bool attacksAgain_ = false;

    std::int64_t championsAsked_ = 0;
    CachedRanking<pb::DseRankList> playerRanking_;
    CachedRanking<pb::DseGuildRankList> guildRanking_;
    bool showsNotice_ = false;
    std::optional<std::string> sentNotice_;
};

}  // namespace zorvy
