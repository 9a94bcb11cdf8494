#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/modes/GlobalArenaRecords.h"
#include "net/Model.h"

namespace zorvy {

/// The cross-server arena's state and all of its requests. GlobalArenaManager holds its rules and its calendar.
/// Each setter stores its value and raises the matching change event of core/events/GlobalArenaEvents.h.
class GlobalArenaData : public Model<GlobalArenaData> {
public:
    enum Result {
        RES_SUSS,
        RES_INVALID,
        RES_LEVELLIMIT,
        RES_TIMELESS,
        RES_INATTACKCD,
        RES_NOATTACKNUM,
        RES_WRONGGRADEID,
        RES_NOTINTARGET,
        RES_NOCASH,
        RES_NOTARGET,
        RES_CANNOTCHALLENGE,
        RES_ATTACKNUMLIMIT,
        RES_BEATTACKED,
        RES_WORSHIPUSED,
        RES_WRONGTIME,
        RES_NOGOLD,
        RES_NOTOPEN,
        RES_NOTINTIME,
        RES_ATTACKSELF,
    };

    using Entries = std::vector<GlobalArenaEntry>;
    using Promotions = std::map<int, GlobalArenaEntry>;  ///< by `tagid`
    using Champions = std::map<int, Entries>;            ///< by level band

    /// Also starts GlobalArenaManager.
    void init();
    void destroy();
    /// The main screen calls these. Only between them are the replies about opponents and battles heard.
    void enter();
    void exit();

    /// Whether a reply's `res` means success. If not, tells the player why.
    static bool checkRemoteData(int res);

    // Requests. `onlySend` keeps the busy overlay down.

    void requestEnterData(bool onlySend = false);
    /// Does not count as a visit.
    void requestPlayerData(bool onlySend = false);
    void requestEnemyList(bool onlySend = false);
    void requestRefreshEnemy();
    void requestPromotionData(bool onlySend = false);
    void requestSinglePromotionData(int tagid, bool onlySend = false);
    void requestRefreshPromotion();
    /// Reads the chosen opponent again, which ends in one of the three `GlobalArena_CurrentPlayer...` events.
    void requestRefreshCurrectEnemy(bool onlySend = false);
    void requestAttack(int gradeid, int graderank, const std::string& uid);
    // The screen that sends one of these three hears the reply itself.
    void requestBuyAttack();
    void requestBuyClearCD();
    void requestDoWorship(int buyType);
    void requestScoutPlayer(const std::string& uid);

    // The last that the server said. A pointer is null before that.

    const pb::DseEnterGlobalArena* getEnterData() const { return enterData_ ? &*enterData_ : nullptr; }
    void setEnterData(pb::DseEnterGlobalArena data);
    /// The introduction of the first visit has been shown.
    void clearFirstVisit();
    const GlobalArenaPlayer* getPlayerData() const { return player_ ? &*player_ : nullptr; }
    void setPlayerData(GlobalArenaPlayer data);
    const GlobalArenaMine& getMineData() const { return mine_; }
    void setMineData(GlobalArenaMine data);
    int getMineNumber() const { return mine_.score; }
    /// The ladder from the top down, the player included.
    const Entries* getEnemyListData() const { return ladder_ ? &*ladder_ : nullptr; }
    void setEnemyListData(Entries data);
    const Promotions& getPromotionData() const { return promotions_; }
    void setPromotionData(Promotions data);
    const Champions& getWorshipData() const { return champions_; }
    void setWorshipData(Champions data);

    /// The opponent of the next challenge. Choosing one raises no event.
    const GlobalArenaEntry* getCurrentEnemyData() const { return chosen_ ? &*chosen_ : nullptr; }
    void setCurrentEnemyData(std::optional<GlobalArenaEntry> data) { chosen_ = std::move(data); }
    bool isChallengeFromPromotion = false;

    // Battle logs and highlights, the newest first.

    /// Sends nothing once a list has arrived.
    void requestBattleLog();
    const std::vector<GlobalArenaLog>& getBattleLogData() const { return logs_; }
    void setBattleLogData(std::vector<GlobalArenaLog> logs);
    /// Only attacks on the player count.
    int getBattleLogUnreadNum() const;
    void clearBattleLogUnreadNum();
    void requestGlobalReplayList(bool onlySend = false);
    void requestGlobalReplay(const std::string& id, int globalid);
    const std::vector<GlobalArenaHighlight>& getGlobalReplayList() const { return highlights_; }
    /// The list itself: a row that counts a view of its own changes it until the next list.
    std::vector<GlobalArenaHighlight>& getGlobalReplayList() { return highlights_; }
    void setGlobalReplayList(std::vector<GlobalArenaHighlight> list);

    /// It survives a restart.
    const GlobalArenaLock& getLockData();
    void setLockData(GlobalArenaLock data);

private:
    template <class Message>
    void hearWhileEntered(void (GlobalArenaData::*handler)(const Message&));
    void onDseGlobalArenaData(const pb::DseGlobalArenaData& record);
    void onDseEnterGlobalArena(const pb::DseEnterGlobalArena& reply);
    void onDseGlobalArenaEnemyList(const pb::DseGlobalArenaEnemyList& reply);
    void onDseGlobalArenaChallengeData(const pb::DseGlobalArenaChallengeData& reply);
    void onDseGlobalArenaChampionData(const pb::DseGlobalArenaChampionData& band);
    template <class Reply>
    void onChallengeReply(const Reply& reply);
    void onChallengeRefused(int res);
    void onFormationChanged();
    GlobalArenaEntry ownEntry() const;
    void checkChosenOpponent(const Entries& entries);

    void onDseMailList(const pb::DseMailList& list);
    void onDseAddMail(const pb::DseAddMail& news);
    void onDseGlobalBattleReplyList(const pb::DseGlobalBattleReplyList& list);
    void onDseGlobalBattleReply(const pb::DseGlobalBattleReply& reply);

    bool initialised_ = false;
    std::vector<Subscription> whileEntered_;

    std::optional<pb::DseEnterGlobalArena> enterData_;
    std::optional<GlobalArenaPlayer> player_;
    GlobalArenaMine mine_;
    std::optional<Entries> ladder_;
    Promotions promotions_;
    Champions champions_;
    std::optional<GlobalArenaEntry> chosen_;

    /// Each waits for the next successful reply of its kind.
    struct Pending {
        bool ladderRefresh = false;
        bool promotionRefresh = false;
        bool opponentCheck = false;
        bool placesChanged = false;
    } pending_;

    /// The player's grade and place when the last attack was sent.
    std::optional<std::pair<int, int>> standingBeforeAttack_;

    std::vector<GlobalArenaLog> logs_;
    bool logsArrived_ = false;
    std::vector<GlobalArenaHighlight> highlights_;
    /// The highlight whose replay was asked for last, until its answer.
    std::optional<std::string> askedReplay_;
    std::optional<GlobalArenaLock> lock_;
};

}  // namespace zorvy
