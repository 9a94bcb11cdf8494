// The figures and texts that follow from the medal tables. An unknown template id gives nothing or zeros.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tables/MedalTables.h"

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

}  // namespace MedalRules
}  // namespace zorvy
