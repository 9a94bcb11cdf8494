// The figures and texts that follow from the medal tables. An unknown template id gives nothing or zeros.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <vector>

#include "tables/MedalTables.h"
#include "tables/Reward.h"

namespace pb {
class MedalData;
}

namespace zorvy {

/// The tabs of the medal lists.
enum class MedalTab { All = 1, Attack = 2, Defence = 3, Life = 4, Other = 5, Equipped = 6 };

struct MedalBonus {
    double value = 0;
    bool fixed = true;  ///< a plain amount, and not a percentage
};

/// All that is needed to draw a medal.
struct MedalInfo {
    std::string icon{};
    MedalType medalType = MedalType::None;
    std::string name{};
    std::string desc{};
    int quality = 0;
    int buff = 0;             ///< the attribute
    double baseValue = 0;     ///< the row's bonus for each level
    std::string buffName{};   ///< "经验:" for an experience medal,
    std::string buffValue{};  ///< with its experience here
};

namespace MedalRules {

int getMedalMaxLv();
int getQuality(const pb::MedalData& medal);
/// The experience gathered within the current level.
std::int64_t getCurExp(const pb::MedalData& medal);
/// Whether one of the four tabs of kinds shows this kind.
bool getMedalType(MedalTab tab, MedalType type);
/// The name under which the medal screens show an attribute.
std::string getBuffName(int attribute);

MedalBonus getBuffValueNumber(int medalid, int level = 1);
/// "120" or "7.5%".
std::string getBuffValueString(int medalid, int level = 1);
MedalBonus getRemouldValueNumber(int medalid, int remouldLevel);
std::string getRemouldValueString(int medalid, int remouldLevel);
std::optional<MedalInfo> GetNodeInfo(const pb::MedalData& medal);

// Remoulding, reducing and selling. Remoulds are paid in merit points (`RewardKind::Exploit`).

/// The highest remould level of the template; 0 when it cannot be remoulded.
int getRemouldMaxLv(int medalid);
/// What the next remould level takes, or nothing at the top.
std::optional<int> getRemouldCost(const pb::MedalData& medal);
/// The merit points that went into the medal's remoulds.
std::int64_t getRemouldSpent(const pb::MedalData& medal);
/// The experience that the medal has gathered beyond what a new one holds.
std::int64_t getGainedExp(const pb::MedalData& medal);
/// Raised by absorbing others or by remoulding, so that reducing it gives something back.
bool isRaised(const pb::MedalData& medal);
/// The experience medal that a reduction gives the gathered experience back in: the largest kind.
int getReturnedExpMedal();
/// What a reduction gives back: the gathered experience, as one experience medal, and the remoulds' merit points.
std::vector<Reward> getReductionReturns(const pb::MedalData& medal);
/// What selling the medal gives: its template's merit points and those of its remoulds. Gathered experience is lost.
std::int64_t getDecomposePoints(const pb::MedalData& medal);

}  // namespace MedalRules
}  // namespace zorvy
