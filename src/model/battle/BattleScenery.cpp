/*
 * Picks the background, the weather and the music for a battle from its type and target. The
 * background is settled first, because the weather may depend on it. For both, a value fixed by
 * the caller comes before the stage's own row, and chance or a default fills what is left. The
 * music is chosen separately, from the start record.
 */
#include "model/battle/BattleScenery.h"

#include "base/Random.h"
#include "core/ResConfig.h"
#include "core/Utils.h"
#include "model/modes/WorldBossData.h"
#include "protocol/battle.pb.h"
#include "tables/BattleTypes.h"
#include "tables/CampaignTables.h"

namespace zorvy {

namespace {

constexpr int kBackgrounds = 11;
/// The seas before this one are cold and rough, and those after it fair.
constexpr int kNightSea = 5;
// Ordered by daily stage number, counted from 1: number 3 gives 200007.
constexpr std::array BG_SPECIAL{200001, 200004, 200007, 200010, 200013, 200016};

// Works for ordinary and special stage rows alike. A row without choices gets the default instead
// of a draw from an empty list.
template <class Row>
int backgroundOf(const Row& stage) {
    const std::vector<int>& choices = stage.background;
    return choices.empty() ? kDefaultBackground
                           : choices[Random::get().integer(0, static_cast<int>(choices.size()) - 1)];
}

int getBattleBgID(int type, int target) {
    if (type == BATTLE_TYPE_DAILY) {
        if (const auto* stage = findDailyStage(target)) return backgroundOf(*stage);
    } else if (const auto* stage = StageDataTemplate::find(target)) {
        return backgroundOf(*stage);
    }
    // Reached when no stage row was found. The world boss brings its own sea if that is above 0;
    // otherwise one of the 11 is drawn.
    const int bossSea = type == BATTLE_TYPE_WORLDBOSS ? WorldBossData::get()._battleBgId : 0;
    return bossSea > 0 ? bossSea : Random::get().integer(1, kBackgrounds);
}

std::vector<int> getBattleWeather(int type, int target, int bgId) {
    // Daily and advanced stages take their weather from the special table; a missing row falls
    // through to the rules below.
    const StageSpecialDataTemplate* special = type == BATTLE_TYPE_DAILY      ? findDailyStage(target)
                                              : type == BATTLE_TYPE_ADVSTAGE ? StageSpecialDataTemplate::find(target)
                                                                             : nullptr;
    if (special) return special->weather;
    if (const auto* stage = StageDataTemplate::find(target); stage && type == BATTLE_TYPE_STAGE) return stage->weather;
    // Repeats act as weights: in an even draw 2, 3 and 4 each come up 4 times in 13, and 0 once.
    if (bgId < kNightSea) return {2, 2, 3, 3, 4, 4, 2, 2, 3, 3, 4, 4, 0};
    if (bgId > kNightSea) return {0, 0, 0, 1, 1, 1, 2};
    return {0, 0, 2};
}

}  // namespace

const StageSpecialDataTemplate* findDailyStage(int number) {
    if (number < 1 || number > std::ssize(BG_SPECIAL)) return nullptr;
    return StageSpecialDataTemplate::find(BG_SPECIAL[number - 1]);
}

BattleScenery parserBattleData(const pb::DceBattleStart& request, std::optional<int> bgId, std::optional<int> weather) {
    const int target = checkint(request.targetid());
    BattleScenery scenery{bgId ? *bgId : getBattleBgID(request.type(), target)};
    // Guards against ids outside 1 to 11 from the caller or a table. It must precede the weather,
    // which goes by the final id.
    if (scenery.bgId < 1 || scenery.bgId > kBackgrounds) scenery.bgId = kDefaultBackground;
    scenery.weather = weather ? std::vector{*weather} : getBattleWeather(request.type(), target, scenery.bgId);
    return scenery;
}

const char* battleMusicOf(const pb::DseBattleStart& start) {
    switch (start.type()) {
        case BATTLE_TYPE_ROBBERY:
        case BATTLE_TYPE_ARENA:
        case BATTLE_TYPE_ROBBERY_MEDAL: return ResConfig::AUDIO_BATTLE_PVP;
        case BATTLE_TYPE_ADVSTAGE:
        case BATTLE_TYPE_WORLDBOSS: return ResConfig::AUDIO_BATTLE_BOSS;
        case BATTLE_TYPE_STAGE: {
            // Any stage type above Ordinary counts as a boss stage.
            const bool boss = StageDataTemplate::findOrBlank(checkint(start.targetid())).type > StageType::Ordinary;
            return boss ? ResConfig::AUDIO_BATTLE_BOSS : ResConfig::AUDIO_BATTLE_NORMAL;
        }
        default: return ResConfig::AUDIO_BATTLE_NORMAL;
    }
}

}  // namespace zorvy
