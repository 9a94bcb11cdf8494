// Chooses the sea, the weather and the music of a battle.
#pragma once

#include <optional>
#include <vector>

namespace pb {
class DceBattleStart;
class DseBattleStart;
}  // namespace pb

namespace zorvy {

struct StageSpecialDataTemplate;

inline constexpr int kDefaultBackground = 2;

/// Where a battle is fought.
struct BattleScenery {
    int bgId = kDefaultBackground;
    /// The weather ids of which one is drawn.
    std::vector<int> weather{};
};

/// What is not fixed comes from the stage that the request names, or else by chance.
BattleScenery parserBattleData(const pb::DceBattleStart& request, std::optional<int> bgId, std::optional<int> weather);
/// The row that stands for one of the six daily stages; null for another number.
const StageSpecialDataTemplate* findDailyStage(int number);
const char* battleMusicOf(const pb::DseBattleStart& start);

}  // namespace zorvy
