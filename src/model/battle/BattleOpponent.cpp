/*
 * Works out the name and the portrait shown for a battle's defender from its start record and the
 * design tables. Both begin with the battle type and a numeric target, which picks the table to
 * look in. For the name the tables come first and the record second; for the portrait it is the
 * other way round, apart from the two bosses. A portrait drawn by chance is also written to
 * ArenaManage, so choosing one has a side effect, while finding the name has none.
 */
#include "model/battle/BattleOpponent.h"

#include "base/Random.h"
#include "core/Lang.h"
#include "core/Utils.h"
#include "model/arena/ArenaManage.h"
#include "model/battle/BattleScenery.h"
#include "model/guild/GuildBossManager.h"
#include "model/player/IconInfo.h"
#include "protocol/battle.pb.h"
#include "tables/BattleTypes.h"
#include "tables/CampaignTables.h"
#include "tables/ContestTables.h"
#include "tables/GuardTables.h"
#include "tables/GuildWarTables.h"
#include "tables/NpcTables.h"
#include "tables/PlunderTables.h"
#include "tables/StageIds.h"

namespace zorvy {

namespace {

// For a guild guard whose uid has no row of its own.
constexpr int kGuildGuardHead = 41;

// Records without a target id are looked up by the defender's uid instead.
int targetOf(const pb::DseBattleStart& start) {
    return checkint(start.has_targetid() ? start.targetid() : start.defplayer().uid());
}

// The same table serves both stage types under different keys: an ordinary stage goes by the
// campaign part of its id, an advanced one by the stage part.
const CampaignDataTemplate& campaignOfStage(int type, int stageId) {
    const StageIdParts parts = parserStageID(stageId);
    return CampaignDataTemplate::findOrBlank(type == BATTLE_TYPE_STAGE ? parts.campaign : parts.stage);
}

/// Empty when the design tables do not name the target.
std::string designedName(int type, int target) {
    switch (type) {
        case BATTLE_TYPE_STAGE:
        case BATTLE_TYPE_ADVSTAGE: return campaignOfStage(type, target).team;
        case BATTLE_TYPE_ROBBERY:
        case BATTLE_TYPE_ROBBERY_MEDAL: return RobNPCDataTemplate::findOrBlank(target).name;
        case BATTLE_TYPE_ARENA: return ArenaNPCDataTemplate::findOrBlank(target).name;
        case BATTLE_TYPE_GUARD:
            return NpcDataTemplate::findOrBlank(DefenceStageDataTemplate::findOrBlank(target).model).name;
        // The lookup gives null for a number outside the daily stages, so it is checked before the
        // name is read.
        case BATTLE_TYPE_DAILY: return findDailyStage(target) ? findDailyStage(target)->name : "";
        case BATTLE_TYPE_WORLDBOSS:
        case BATTLE_TYPE_GUILDBOSS: return NpcDataTemplate::findOrBlank(target).name;
        case BATTLE_TYPE_GUILDBATTLE_PVE: return getLang("军团守卫军");
        default: return "";
    }
}

// The tens digit is the camp and the units digit the portrait within it: camp 2 and a draw of 3
// give 23. Each call draws afresh and overwrites _enemyHead, so asking twice for one battle can
// give two faces.
int drawHead() {
    const int camp = Random::get().integer(1, 3);
    return ArenaManage::get()._enemyHead = camp * 10 + Random::get().integer(1, 4);
}

int guildGuardHead(const std::string& uid) {
    const auto* guard = GlobalGuildBattleNPCDataTemplate::find(checkint(uid));
    return guard ? guard->head : kGuildGuardHead;
}

/// For a defender whose record has no portrait; 0 when there is none for it either.
int designedHead(const pb::DseBattleStart& start) {
    const int target = targetOf(start);
    switch (start.type()) {
        case BATTLE_TYPE_STAGE:
        case BATTLE_TYPE_ADVSTAGE: return campaignOfStage(start.type(), target).icon;
        // Draws only for a target in the computer opponents' table; for others the result is 0 and
        // _enemyHead keeps its value.
        case BATTLE_TYPE_ROBBERY: return RobNPCDataTemplate::find(target) ? drawHead() : 0;
        case BATTLE_TYPE_ARENA: return ArenaNPCDataTemplate::find(target) ? drawHead() : 0;
        case BATTLE_TYPE_GUARD: return DefenceStageDataTemplate::findOrBlank(target).icon;
        case BATTLE_TYPE_GUILDBATTLE:
        case BATTLE_TYPE_GUILDBATTLE_PVE:
            // Reached when head() reads 0. If that 0 was sent explicitly it stands, and only an
            // absent head is replaced by the guard's.
            return start.defplayer().has_head() ? 0 : guildGuardHead(start.defplayer().uid());
        default: return 0;
    }
}

}  // namespace

std::string opponentName(const pb::DseBattleStart& start) {
    // A name from the tables wins even when the record has one too.
    if (std::string name = designedName(start.type(), targetOf(start)); !name.empty()) return name;
    if (!start.defplayer().name().empty()) return start.defplayer().name();
    return start.type() == BATTLE_TYPE_GUILDBATTLE ? getLang("军团守卫军") : "-";
}

OpponentPortrait chooseOpponentPortrait(const pb::DseBattleStart& start) {
    // The guild boss has a commander's portrait of its own, which fills its place as any other does. The world boss
    // shows the emblem of its event, a little larger than its place.
    if (start.type() == BATTLE_TYPE_GUILDBOSS) return {GuildBossManager::get().getGuildBossheadImg().image};
    if (start.type() == BATTLE_TYPE_WORLDBOSS) return {"limit_activity_icon_304_up.png", 1.2f};
    const int head = start.defplayer().head();
    return {IconInfo::getHeadImage(head != 0 ? head : designedHead(start))};
}

}  // namespace zorvy
