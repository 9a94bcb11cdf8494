#pragma once

// The figures of the camp war that follow from its design tables, for both kinds of war.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"

namespace zorvy {

struct CampWarState;
struct CampBattleWinningDataTemplate;
struct GlobalCampBattleLevelDataTemplate;

namespace CampWarRules {

/// The prices and gates of row 1 of the war's base table.
struct Settings {
    int reqLevel = 0;
    int beginDay = 0;
    int detectCost = 0;
    int bloodTimes = 0;
    int bloodCost = 0;
    int bloodCostPlus = 0;
    int bloodCostMorale = 0;
    int clearCDCost = 0;  ///< 0 on one server, which offers no clearing
    int clearCDCostPlus = 0;
};

Settings settings(bool global);
int levelLimit(bool global);
/// In diamonds; a count from the server may be wild, so the price is wide.
std::int64_t bloodPrice(bool global, int bought);
std::int64_t clearPrice(int cleared);

/// The colour of the morale, or none below 0, where the colour stays as it was.
std::optional<Color> moraleColour(bool global, int morale);

/// The kinds of port, by id alone.
enum class PortLevel { Home = 1, Mid = 2, Holy = 3, Low = 4 };
PortLevel portLevel(int portId);
/// The camp that holds no port.
inline constexpr int kNpcCamp = 4;
/// The colour of a camp on the map and the battle screen; camp 4 is the computer's grey.
Color mapCampColour(int camp);
/// The picture of a port's flag.
std::string portFlag(int owner, PortLevel level, bool active);
/// The names of a port's neighbours, from the map of the war's kind.
std::vector<int> neighbours(bool global, int portId);
std::string portName(bool global, int portId);

/// The extra merit of the n-th attack of a war, and how many further attacks bring some. None after the last row.
struct ExtraScore {
    int score = 0;
    int attacksLeft = 0;
};
std::optional<ExtraScore> extraScore(bool global, int attackNumber);

/// The row of a run of wins, capped at the last; none when no camp buff applies.
const CampBattleWinningDataTemplate* campBuff(int lastWinnerCamp, int winning);
/// A rate in 1/10000 as a whole percentage, rounded up.
int percentOf(int rate);

/// The name and the size in percent of each country's buff in the war.
struct CountryBuff {
    std::string name;
    int value = 0;
};
std::vector<CountryBuff> countryBuffs(const CampWarState& state);

// Rewards.

/// The bands of the cross-server rewards, by their last place, with the band beyond the last as 99999.
inline constexpr int kBeyondLastBand = 99999;
const std::vector<int>& scoreKeys();
/// The key of the reward row for a place; 0 for no place or beyond the last band.
int rewardRowOf(int rank);
/// The reputation of a final place; 0 with no merit, and none for a place or group that the tables lack.
std::optional<int> reputationOf(bool global, int rank, int globalId, int score);
/// An entry of a reward list, counting from 1; 0 when the list lacks it.
int entryOf(const std::vector<int>& list, int battlefield);

/// The level groups that are offered, by ascending key.
const std::vector<int>& levelGroups();
const GlobalCampBattleLevelDataTemplate* levelGroup(int key);
/// The group before (-1) or after (+1) in paging; none at either end.
std::optional<int> neighbourGroup(int key, int step);
bool isLastGroup(int key);
bool isFirstGroup(int key);

}  // namespace CampWarRules
}  // namespace zorvy
