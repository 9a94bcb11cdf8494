#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "model/player/PlayerProfile.h"
#include "net/Model.h"
#include "protocol/PacketType.h"

namespace zorvy {

enum class HeadFrameUnlock;
struct LevelDataTemplate;
struct VipTemplate;

/// The client's one copy of the player's own record, which the server pushes after login and after every change.
/// Features read its fields (`PlayerData::get().level`) and refresh on `event::UserDataUpdate`.
class PlayerData : public Model<PlayerData>, public PlayerProfile {
public:
    static constexpr int HONOR_MAX = 250000;
    static constexpr int kBaseOilMax = 120;

    /// Comes before every other model's, so that they find the record up to date when they hear the same message.
    void init();
    /// Not needed at login, when the server pushes the record unasked.
    void reqInitData();

    /// True once the first record of the run has been handled.
    bool getGameIsStart() const { return gameStarted_; }
    bool HasGuild() const { return guildid.size() > 1; }
    /// The holding of 1 gold, 2 diamonds or 3 technology points; oil for any other number.
    std::int64_t getCostData(int nIndex) const;
    /// The opening day counts as 1.
    int getServerStartDays() const;
    /// The rows of the player's level and VIP level; beyond a table's end, its last row.
    const LevelDataTemplate& levelRow() const;
    const VipTemplate& vipRow() const;

    /// Takes the guild's science levels, in the order of the sciences.
    void parserGuildScience(std::span<const int> levels);

    bool CanMilitaryUp() const;
    /// Whether the rank pays a daily reward at all.
    bool CanMilitaryGotReward() const;
    bool CanMilitaryShowRedNotice() const;
    bool isHeadUnLock(HeadFrameUnlock nType, int nNumber) const;

    std::string userid;
    int oilMax = kBaseOilMax;

    // Bonuses are fractions: 0.05 is 5 % more.
    double added_gs_PveGold = 0;
    double added_gs_PveExp = 0;

    std::string militaryName;
    int militaryQuality = 1;
    double militaryNorExpAdded = 0;
    double militaryNorGoldAdded = 0;
    double militaryAdvExpAdded = 0;
    double militaryGoldAdded = 0;    ///< on the gold supply
    int militaryOilAdded = 0;        ///< a plain amount, at each daily oil collection
    bool military_hasreward = true;  ///< today's reward has been taken

    int monthCardID = 0;
    std::int64_t monthCardLeftTime = 0;    ///< in days
    bool monthCardFlag = false;            ///< today's reward has been taken
    std::vector<int> superCardTimeList;    ///< days left of each premium card
    std::vector<bool> superCardAwardList;  ///< parallel: today's reward has been taken
    std::set<int> rechargeList;            ///< the products bought at least once

private:
    void onDseUserData(const pb::DseUserData& record);
    void onLevelUp(int previousLevel);
    void announceMenuChanges(int previousLevel);
    void followVipLevel();
    void followMilitaryRank();
    void parsetMilitary();
    void checkDay();
    void reportRole(const pb::DseUserData& record);

    void onDseNewDay(const pb::DseNewDay& reply);
    void resetDailyState();
    void onDseMonthCardData(const pb::DseMonthCardData& card);
    void onDseRechargeCardList(const pb::DseRechargeCardList& cards);
    void onDseFirstChargeList(const pb::DseFirstChargeList& products);
    void onDseMilitaryRankData(const pb::DseMilitaryRankData& rank);
    void onDseRename(const pb::DseRename& reply);

    /// What the previous record said, whatever features have written since. A level of 0 means that there was none.
    struct Previous {
        int level = 0;
        int viplevel = 0;
        int militaryrank = 0;
        std::int64_t cash = 0;
        int genericparts = 0;
        int advgenericparts = 0;
    };

    Previous previous_;
    bool gameStarted_ = false;
    bool roleNamed_ = false;
};

}  // namespace zorvy
