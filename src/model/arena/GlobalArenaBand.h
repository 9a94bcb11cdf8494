#pragma once

#include <map>
#include <string>
#include <vector>

namespace zorvy {

struct GlobalArenaGrade {
    int id = 0;
    std::string name;
    int giftid = 0;
    int topnum = 0;    ///< the last place that may challenge for promotion; 0 in the top grade
    int limitnum = 0;  ///< the number of places
    int npcid = 0;
    std::string icon;
    int effectid = 0;
};

/// The places of a grade after those of the row before, up to `rank`.
struct GlobalArenaPlaces {
    int index = 0;  ///< in the list of all grades, from 0
    int Grade = 0;
    int rank = 0;
};

struct GlobalArenaRankReward : GlobalArenaPlaces {
    std::string rankLayout;
    int rankAward = 0;
};

struct GlobalArenaRatio : GlobalArenaPlaces {
    int gatherSpeed = 0;
    int gatherLimit = 0;
    int robLimit = 0;
};

/// How fast a grade mines at its best place and at its last.
struct GlobalArenaMineRate {
    int gradeid = 0;
    std::string name;
    std::string icon;
    int speed1 = 0;
    int speed2 = 0;
};

/// The cross-server arena's design tables as one level band sees them. Lists run from the highest grade down.
class GlobalArenaBand {
public:
    /// Takes the band's `battlefield`.
    explicit GlobalArenaBand(int column);

    const std::vector<GlobalArenaGrade>& getGradeList() const { return grades_; }
    const std::vector<GlobalArenaRankReward>& getRankList() const { return rewards_; }
    std::vector<GlobalArenaMineRate> getMineRewardData() const;

    // An unknown grade counts as the lowest, and a place beyond a grade's rows as its first or last.
    GlobalArenaGrade getGradeInfo(int grade) const;
    GlobalArenaRankReward getRankInfoByGradeAndRank(int grade, int rank) const;
    GlobalArenaRatio getRatioInfoByGradeAndRank(int grade, int rank) const;
    /// The place among all grades.
    int getTotalRank(int grade, int rank) const;

private:
    std::vector<GlobalArenaGrade> grades_;
    std::vector<GlobalArenaRankReward> rewards_;
    std::vector<GlobalArenaRatio> ratios_;
    std::map<int, int> placesAbove_;
};

}  // namespace zorvy
