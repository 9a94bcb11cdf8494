// What the player's models ask of the other areas of the model, and tell them. Each area fills its link in its `init`:
//
//     Run::current().provide<ModeLink>(std::make_unique<TheModes>());
//
// The defaults describe a player who has not met that area yet, which is also what a test of this folder wants.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Run.h"

namespace pb {
class MailData;
}

namespace zorvy {

/// One position of the battle team, as far as achievements look at it.
struct TeamSlot {
    struct Ship {
        int quality = 0;
        int level = 0;
        int transformLevel = 0;
        std::array<int, 3> skillIds{};
    };

    std::optional<Ship> ship{};
    int captainQuality = 0;  ///< 0 without a commander
    std::vector<int> partQualities{};
    std::vector<int> medalQualities{};
};

class FleetLink : public Service<FleetLink> {
public:
    virtual ~FleetLink() = default;

    /// The template id behind the unique id of something that the player owns; 0 for none.
    virtual int tankTemplateId(const std::string& /*uniqueId*/) const { return 0; }
    virtual int partTemplateId(const std::string& /*uniqueId*/) const { return 0; }

    virtual std::vector<TeamSlot> battleTeam() const { return {}; }
    virtual int unlockedTankCount() const { return 0; }
    virtual int unlockedMedalCount() const { return 0; }
    virtual int unlockedCaptainCount() const { return 0; }
    virtual int countOfTalentMaxLevel() const { return 0; }
    /// The kind of the commander recruit that was asked for last.
    virtual int recruitType() const { return 0; }
};

class ModeLink : public Service<ModeLink> {
public:
    struct CampaignProgress {
        bool elite = false;
        int lastStageId = 0;
    };

    struct MineAssists {
        int given = 0;
        int limit = 0;
        bool assisting = false;
    };

    virtual ~ModeLink() = default;

    /// The furthest stage of the kind of campaign that is being played.
    virtual std::optional<CampaignProgress> campaignProgress() const { return std::nullopt; }
    /// The furthest normal stage that has been cleared.
    virtual int lastNormalStageId() const { return 0; }
    /// 0 while the player has no place.
    virtual int worldBossRank() const { return 0; }
    /// The season's best grade in the cross-server arena; 0 for none.
    virtual int bestGlobalArenaGrade() const { return 0; }
    /// The name of the computer's team at the top of the cross-server arena.
    virtual std::string globalArenaNpcName() const { return ""; }

    virtual MineAssists mineAssists() const { return {}; }
    virtual void countMineAssist() {}
    /// The server time at which the player's mine is finished; 0 without one.
    virtual std::int64_t mineEndTime() const { return 0; }
    /// Somebody has attacked the player's mine or convoy.
    virtual void onMineReport(const pb::MailData& /*report*/) {}
    virtual void onEscortReport(const pb::MailData& /*report*/) {}
};

class ActivityLink : public Service<ActivityLink> {
public:
    virtual ~ActivityLink() = default;

    /// Whether the level reward or the growth plan has something to take.
    virtual bool hasLevelReward() const { return false; }
    virtual bool isBoxExchangeRunning() const { return false; }
    virtual bool isArsenalRunning() const { return false; }
    /// Whether the charge rebate is switched on, and the server time within its period, both ends included.
    virtual bool isChargeRebateOpen() const { return false; }
    /// The name of the limited activity with this function-switch record.
    virtual std::optional<std::string> activityName(int /*recordId*/) const { return std::nullopt; }

    virtual void setArsenalTip(bool /*holdsSupplies*/) {}
    virtual void setExpenseRewardCost(std::int64_t /*diamondsSpent*/) {}
    /// Tells of the exchange points that a commander recruit has earned.
    virtual void ShowCaptainFlashCardTips(int /*recruitType*/) {}
};

struct GuildMembership {
    std::string id;
    std::string name;
    std::string position;  ///< The name of the player's grade.
};

class GuildLink : public Service<GuildLink> {
public:
    virtual ~GuildLink() = default;

    virtual std::optional<GuildMembership> membership() const { return std::nullopt; }
    /// Of a guild science, counted from 0.
    virtual int scienceLevel(int /*science*/) const { return 0; }
};

class SocialLink : public Service<SocialLink> {
public:
    virtual ~SocialLink() = default;

    virtual int friendCount() const { return 0; }

    /// Counts a revenge that was fought, and has the open friends screen show it.
    virtual void addEnemyNum() {}
    /// Whether a revenge is left for today.
    virtual bool checkEnemyNum() const { return true; }
    /// For a player without challenge tokens: offers those that friends have sent, or else the way to more.
    virtual void checkDrawRobTimes() {}

    /// Opens the chat panel again, after a battle that was watched from it.
    virtual void reopenChat() {}
    /// Runs `send` if the world channel's rules let the player post now, perhaps after asking for its price.
    virtual void postToWorld(const std::function<void()>& send) { send(); }
};

}  // namespace zorvy
