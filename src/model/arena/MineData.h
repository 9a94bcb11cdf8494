#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "core/Alarm.h"
#include "net/Model.h"
#include "protocol/gold_island.pb.h"

namespace pb {
class GuildMemberData;
class MailData;
}  // namespace pb

namespace zorvy {

/// The gold island: the player's mine, tokens and assist, the search results, and every request of the mode.
class MineData : public Model<MineData> {
public:
    /// A mine that a search has found. A slot that has been robbed already has no name.
    struct Target {
        pb::MineralData mine;
        int camp = 0;  ///< of a computer owner
    };

    enum class Fight {
        First = 1,
        FollowUp,  ///< against the owner, after the assistant, in the same battle scene
    };

    void init();

    // Requests. Each makes its own checks first, and says what is wrong.

    void openIsland();
    static void reqRecommand();
    /// Without a slot, the one of the fight before.
    void requestBattle(Fight kind, std::optional<int> slot = {});
    void reqOccupy() const;
    static void reqAddTime();
    /// `force` withdraws before the time is over.
    static void reqEnd(bool force);
    void reqInvite();
    void reqEscortInvite();
    static void reqBattleLog();
    static void reqReply(const std::string& mailId, int type);
    static void sendHelpAward();

    // The player's mine.

    const pb::DseUpdateMineralData& getCurProduceNum() const;
    const pb::MineralData& getSelfMine() const { return getCurProduceNum().data(); }
    bool hasMine() const { return getSelfMine().has_uid(); }
    std::int64_t getMineEndTime() const { return getSelfMine().endtime(); }
    /// The seconds of mining left; 0 or less when it is over.
    std::int64_t getOccuptionEndTime() const;
    /// Gold waits to be collected.
    bool getMineAwardNotice() const { return hasMine() && getOccuptionEndTime() <= 0; }
    bool getHasLeave() const;
    /// The hours that extensions have added.
    std::int64_t getAddTime() const;
    /// The state of the player's assist, or else of the mine.
    std::string getMineStateDes(bool assist) const;
    Color getMineStateColor(bool assist) const;
    /// The number of the island's tabs.
    int getIconIndex() const { return 1 + hasMine() + !targets_.empty(); }
    void setAddCount();
    void setEndMineData();

    // Tokens.

    int getMineraltimes() const { return getCurProduceNum().mineraltimes(); }
    void setMineraltimes(int times);
    /// The seconds until the next token.
    std::int64_t GetTokenRecoverTime() const;
    /// The seconds until the cap.
    std::int64_t getAllRestortTime() const;

    // Searching and robbing. "The target" is the one in the slot `MineManager::_cur_rob`.

    static bool isNpc(std::string_view uid);
    const std::vector<Target>& getRecommandData() const { return targets_; }
    const Target* getCurrentTarget() const;
    void setRecommandData(const pb::DseRecommandMineral& reply);
    void setSearchData() { targets_.clear(); }
    int getSearchCount() const { return getCurProduceNum().searchdata().searchtimes(); }
    void setSearchCount();
    /// The seconds until the results expire.
    std::int64_t getSearchTime() const;
    void setSearchTime();
    /// Drops expired results.
    void checkTimeInvalid();
    /// Offers the gold supply when the player cannot pay.
    bool checkSearchGold() const;
    /// Whether the mine is so near its end that it is safe.
    static bool checkRobEndTime(const pb::MineralData& mine);
    bool getHasAssistByID(std::string_view uid) const;
    /// The battle that was asked for last is against an assistant.
    bool getHasHelp() const { return fightsAssistant_; }
    /// True until the player has beaten the target's assistant.
    bool isATKUID() const;
    void setATKUID();
    /// Marks the target as robbed.
    void setProtectedTime();
    void setRobCount();
    int getRobGold() const { return robbedGold_; }
    void setRobGold(int gold) { robbedGold_ = gold; }

    // The player's assist at another mine.

    /// The seconds left.
    std::int64_t getHelpTime() const;
    std::string getHelpName() const;
    int getAssisttimes() const { return getCurProduceNum().assisttimes(); }
    void setAssisttimes();
    /// Claims an assist that is over.
    void checkHelpState() const;

    // Inviting assistants.

    bool GetInviteRecoverTime() const;
    bool GetEscortInviteRecoverTime() const;
    /// Hears the reply for EscortData, since the island's record keeps the time.
    void onDseInviteEscort(const pb::DseInviteEscort& reply);
    /// The other members of the guild. They become the candidates, and are all selected.
    std::vector<pb::GuildMemberData> getGuildMemberList();
    /// Selects or deselects a candidate.
    void setHelpList(const std::string& uid);
    void setHelpNotSelectList() { selected_.clear(); }
    bool checkHelpUID(const std::string& uid) const { return selected_.contains(uid); }
    bool getHelpInviteList() const { return !selected_.empty(); }
    int getHelpCount() const { return static_cast<int>(selected_.size()); }
    std::vector<std::string> getNewHelpList() const { return {selected_.begin(), selected_.end()}; }
    bool getIsAllGuild();

    // Battle reports, which MailData keeps.

    /// The newest first. They become the list whose reports may be replayed.
    static std::vector<pb::MailData> getBattleLogData();
    /// Keeps a report's replay, which `MailData::savedReplay` gives back.
    static void setMineBattleReply(const pb::DseMailBattleReply& reply);
    void setUnreadmail(int count);
    /// Whether a report names the robber's region.
    static bool hasRobberRegion(const pb::MailData& report);
    /// The gold that a robbery report says was lost.
    static int getLostGold(const pb::MailData& report);
    /// Takes a robber's loot off the player's mine.
    void setLoseGold(const pb::MailData& report);

    // Gold.

    /// Of each minute, in spite of the second one's name.
    double getSelfGold() const;
    double getSelfGoldForHour() const { return getSelfGold(); }
    std::int64_t getCurGold() const;
    std::int64_t getHelpGoldForHour() const;
    std::int64_t getCurHelpGold() const;
    /// By the planned end.
    std::int64_t getTotalHelpGold() const;
    /// What robbing it would take now.
    static std::int64_t getOtherPlayerGold(const pb::MineralData& mine);
    static std::int64_t getOtherPlayerHelpGold(const pb::MineralData& mine);
    static double getNPCGold();
    /// The price of the day's n-th search.
    static std::int64_t getSearchGoldByID(int n);

private:
    pb::DseUpdateMineralData& package();
    void onDseUpdateMineralData(const pb::DseUpdateMineralData& message);
    void onDseUpdateMineral(const pb::DseUpdateMineral& reply);
    void onDseInviteMineral(const pb::DseInviteMineral& reply);
    void onNewDay();
    void checkMineToken();
    void checkMainNotice();
    void checkHelpAward();

    void buildTargets();
    Target* currentTarget();
    void sendATK(Fight kind, const std::string& uid, int cost) const;
    template <class Request>
    void sendInvitation();

    std::optional<pb::DseUpdateMineralData> _MineData;
    Alarm tokenAlarm_;
    Alarm miningAlarm_;
    Alarm assistAlarm_;
    bool tokenRetried_ = false;
    // The period start that a token has last been asked for at once, because the package held it as already over.
    std::optional<std::int64_t> overdueAsked_;

    std::vector<Target> targets_;
    std::set<std::string> beatenAssistants_;  ///< by the owner's uid
    bool fightsAssistant_ = false;
    int battleSlot_ = 1;
    int robbedGold_ = 0;

    std::optional<std::size_t> candidateCount_;
    std::set<std::string> selected_;
    bool membersAsked_ = false;
};

}  // namespace zorvy
