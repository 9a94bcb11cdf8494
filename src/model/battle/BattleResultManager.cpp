/*
 * Turns the end of a battle's playback into the right result screen. When a start record is
 * announced, it is judged as won or lost and kept if a screen is registered for its type. When the
 * playback ends, the kept record goes to that screen's opener, or the battle simply exits if there
 * is none. Stage battles then check for a level-up, and the action that the opener returned waits
 * behind the popup. Apart from this, the file words the title under which a battle is shared.
 */
#include "model/battle/BattleResultManager.h"

#include "base/Log.h"
#include "core/Analytics.h"
#include "core/Lang.h"
#include "core/Utils.h"
#include "core/events/BattlePlaybackEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/battle/BattleManager.h"
#include "model/modes/PveData.h"
#include "routes/PlayerRoutes.h"
#include "routes/Router.h"

namespace zorvy {

namespace {

/// A computer opponent's uid is no longer than this.
constexpr std::size_t kLongestNpcUid = 4;

/// The player was the defender in these.
bool isReport(int type) {
    return type == BATTLE_TYPE_ESCORT_BATTLELOG || type == BATTLE_TYPE_MINE_BATTLELOG ||
           type == BATTLE_TYPE_ARENAANDROB_BATTLELOG;
}

// The star tells the attacker's success, so it is turned round for a report: 3 stars there mean
// that the player, as defender, lost, and 0 that he won.
bool isWon(const BattleStart& record) {
    if (record.message.type() == BATTLE_TYPE_GLOBALARENA) return record.extras.win;
    return (record.message.star() > 0) != isReport(record.message.type());
}

void checkLevelUp(const event::CheckLevelUp& check) {
    PveData& campaign = PveData::get();
    // Reading the flag also clears it, so one level-up opens one popup. The callback goes along
    // with the popup, or runs at once when there is none.
    if (std::exchange(campaign._bIsUserLevelIp, false)) {
        campaign._bIsInBattle = false;
        return open(route::PersonLevelUp{check.callback});
    }
    if (check.callback) check.callback();
}

// Tells whether the title may name the defender. Where uid length decides, "1234" counts as a
// computer opponent and "12345" as a player.
bool namesDefender(int type, const std::string& uid) {
    switch (type) {
        case BATTLE_TYPE_ROBBERY:
        case BATTLE_TYPE_ARENA: return true;
        case BATTLE_TYPE_ENEMY:
        case BATTLE_TYPE_TOURNAMENT:
        case BATTLE_TYPE_GUILDBATTLE:
        case BATTLE_TYPE_ESCORT:
        case BATTLE_TYPE_MINE_ROB: return uid.size() > kLongestNpcUid;
        case BATTLE_TYPE_GLOBALARENA: return !GlobalArenaManager::isNpc(uid);
        default: return isReport(type) && uid.size() > kLongestNpcUid;
    }
}

std::string modeName(int type, const std::string& target) {
    if (type == BATTLE_TYPE_DAILY) return getLang(checkint(target) <= kLastTreasureStage ? "国家宝藏" : "突袭补给线");
    // Type 4, for example, looks for battleRecordShare_4; a type without such a text gets the
    // general word for a battle.
    const std::string key = fmt::format("battleRecordShare_{}", type);
    return getLang(hasLang(key) ? key : "战斗");
}

}  // namespace

void BattleResultManager::addResultScreen(BATTLE_TYPE type, ResultScreenOpener opener) {
    // A second opener for the same type replaces the first. Openers survive uninit, so they need
    // not be added again for each battle.
    openers_[type] = std::move(opener);
}

void BattleResultManager::init() {
    // Keeps a repeated init from registering the listeners twice, which would open two result
    // screens.
    unregisterListeners();
    // The record is read from BattleManager, so it has to be stored there before the event is
    // posted.
    registerEventListener<event::Battle_Start_Info>([this] { prepare(BattleManager::get()._dseBattleStart); });
    registerEventListener<event::Battle_End>([this] { onBattleEnd(); });
    registerEventListener<event::CheckLevelUp>(checkLevelUp);
}

void BattleResultManager::uninit() {
    _battleStar = 0;
    unregisterListeners();
}

void BattleResultManager::prepare(const BattleStart& record) {
    const pb::DseBattleStart& start = record.message;
    _battleType = start.type();
    _battleStar = start.star();
    Analytics::get().setQuest(start.targetid(), _battleType, _battleStar > 0 ? QuestStatus::Won : QuestStatus::Lost);
    // Drops the previous battle's record first, so that a battle without a result screen cannot
    // show an old one.
    prepared_.reset();
    if (openers_.contains(_battleType) && (start.has_star() || !isReport(_battleType))) {
        prepared_ = Prepared{record, isWon(record)};
    }
}

void BattleResultManager::onBattleEnd() {
    // The tutorial leaves its scripted battle itself.
    if (std::exchange(BattleManager::get()._isPlayLocal, false)) return postEvent(event::Battle_PlayLocal_Ended{});
    if (!prepared_) return postEvent(event::Battle_Exit{});

    // An ordinary stage checks for a level-up even after a defeat, an advanced one only after a
    // victory.
    const bool mayLevelUp = _battleType == BATTLE_TYPE_STAGE || (_battleType == BATTLE_TYPE_ADVSTAGE && prepared_->won);
    const BeTopManual beTopManual = openers_.at(_battleType)(prepared_->record, prepared_->won);
    if (mayLevelUp) postEvent(event::CheckLevelUp{beTopManual});
}

std::string BattleResultManager::getPlayerNameByBattleType(int bType, const pb::DseBattleStart& data) {
    const std::string& attacker = data.atkplayer().name();
    const pb::BattlePlayer& defender = data.defplayer();
    const std::string mode = modeName(bType, data.targetid());
    if (defender.name().empty() || !namesDefender(bType, defender.uid()))
        return getLang("%s的战斗(%s)", attacker, mode);
    return getLang("%s VS %s(%s)", attacker, defender.name(), mode);
}

}  // namespace zorvy
