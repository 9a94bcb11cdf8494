#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "net/Model.h"

namespace pb {
class DseTalentData;
}

namespace zorvy {

enum class TechTab { Science = 1, ArmyCredit = 2, Talent = 3, Workshop = 4 };

/// What a talent gives, in the order of the talent screen.
struct TalentBonus {
    // In percent.
    double normalExp = 0;
    double eliteExp = 0;
    double supplyRaid = 0;
    double treasure = 0;
    double goldSupply = 0;
    double quizGold = 0;
    double tough = 0;
    double fireDefPercent = 0;
    double explosionDefPercent = 0;

    // Plain amounts.
    double fireDef = 0;
    double explosionDef = 0;
    double hp = 0;
};

struct TalentEffect {
    std::string text{};       ///< "穿甲防御：400"
    std::string nextValue{};  ///< "800"
};

/// The player's talents and their rules, and the red dots of the tech centre's tabs.
class TalentData : public Model<TalentData> {
public:
    /// From this player level on, the talent tab alone no longer lights the home scene's dot.
    static constexpr int limitTipsLevel = 100;

    static constexpr int getTalentNum() { return 12; }
    static constexpr int getTalentOpenLv() { return 35; }
    static constexpr int getArmyCreditOpenLv() { return 30; }

    void init();

    /// A rank is a place on the talent screen. Both give 0 for none.
    static int getTalentIDByRank(int rank);
    static int getTalentRankByID(int id);
    static TalentBonus getTalentProByID(int id, int level);
    static std::vector<TalentEffect> getTalentEffectByID(int id, int level);

    int getTalentPoint() const { return points_; }
    void setTalentPoint(int points) { points_ = points; }
    /// The first is talent 1's.
    const std::vector<int>& getTalentLevels() const { return levels_; }
    void setTalentLevels(std::vector<int> levels) { levels_ = std::move(levels); }
    /// 0 when not learnt.
    int getTalentLevelByID(int id) const;
    std::int64_t getTalentTotalLevle() const;
    int getCountOfTalentMaxLevel() const;

    bool checkTalentCanActive(int id, bool withCosts = false) const;
    bool checkTalentCanLevelUp(int id) const;
    /// Whether the next level exists and is affordable.
    bool checkGoldAndPoint(int id) const;

    /// As fractions, to be added to a reward's other factors.
    double getTalentExpAdd() const;
    double getEliteTalentExpAdd() const;
    double getTalentGoldAdd() const;
    double getTalentAnswerAdd() const;

    /// A tab that the player's level has not opened stays clear.
    void setNoticesFlag(TechTab tab, bool flag);
    /// The tabs whose dot is lit.
    const std::set<TechTab>& getNoticesFlag() const { return noticeTabs_; }
    /// The talents that can be learnt or raised now. Raises `Notice_TechView`.
    std::vector<int> checkTalentNodeNotice() const;
    void refreshTechCenterNotice() const;
    /// Whether the tech centre's building shows a dot, which the workshop's tab never lights.
    bool showsHomeSceneNotice() const;

private:
    void onDseTalentData(const pb::DseTalentData& message);
    TalentBonus currentBonus(int id) const { return getTalentProByID(id, getTalentLevelByID(id)); }

    int points_ = 0;
    std::vector<int> levels_;
    std::set<TechTab> noticeTabs_;
};

}  // namespace zorvy
