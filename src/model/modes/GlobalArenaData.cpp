/*
 * Keeps the arena's stored state in step with the server and announces the changes as events. The
 * player's own record and the mails are heard from init() on, while replies about opponents and
 * battles are heard from enter() until exit(). Opponent records pass through entryOf(), which
 * completes NPCs, and then go to the ladder, the promotion slots or the champions. The flags in
 * pending_ and the chosen opponent tie a reply to what was asked, so that a refresh gets its tip
 * and a recheck its verdict. A challenge ends either in a battle start event or in
 * onChallengeRefused().
 */
#include "model/modes/GlobalArenaData.h"

#include <algorithm>

#include "core/BattleStatus.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ServerConfig.h"
#include "core/Time.h"
#include "core/Wallet.h"
#include "core/events/BattleEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/GlobalArenaEvents.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/fleet/FormationData.h"
#include "model/fleet/OwnedId.h"
#include "model/fleet/TankInfo.h"
#include "model/player/AreaLinks.h"
#include "model/player/Lookup.h"
#include "model/player/PlayerData.h"
#include "tables/GlobalArenaRuleTables.h"
#include "tables/StageIds.h"

namespace zorvy {
namespace {

// For an NPC, the name, head, power and ship come from GlobalArenaManager and replace whatever the
// record carried. The uid, grade and place stay as received, so the ladder and the opponent check
// treat NPCs like players.
GlobalArenaEntry entryOf(const pb::GlobalArenaPlayerData& record) {
    GlobalArenaEntry entry{.record = record, .isNpc = GlobalArenaManager::isNpc(record.uid())};
    if (!entry.isNpc) return entry;
    entry.record.set_region(0);
    entry.record.set_guildname(getLang("无"));
    const GlobalArenaManager::NpcInfo npc = GlobalArenaManager::getNpcInfo(record.uid());
    entry.record.set_name(npc.name);
    entry.record.set_head(npc.head);
    entry.record.set_power(npc.power);
    entry.record.set_battletank(npc.battletank);
    return entry;
}

/// The prices after so many paid uses.
const GlobalArenaRefreshTemplate& pricesAfter(int uses) {
    // Rows are numbered by use, counted from 1: after 2 paid uses the price is that of the third.
    // The sum is made in 64 bits so that the largest int does not overflow.
    return GlobalArenaRefreshTemplate::nearest(std::int64_t{uses} + 1);
}

/// The first ship of the arena's team; 0 for none.
int ownFlagship() {
    const FormationData& formations = FormationData::get();
    const FormationData::Team* team = formations.GetData(formations.getTeamIDByFormationID(FORMATION_ID_5));
    if (!team) return 0;
    // Slots may be empty, so the first ship is the first present id and not simply the first slot.
    const auto first = std::ranges::find_if(*team, [](const std::string& id) { return isPresentId(id); });
    const pb::TankData* ship = first == team->end() ? nullptr : TankInfo::get().getTankByID(*first);
    return ship ? ship->tankid() : 0;
}

// A higher grade is better, but a lower place is better. From grade 4, place 10, a move to grade
// 4, place 12 or to grade 3 counts as a fall, while grade 5, place 50 does not. Without a former
// grade and place there is nothing to compare, and the answer is false.
bool wasPushedDown(const pb::DseGlobalArenaData& before, const pb::DseGlobalArenaData& now) {
    if (!before.has_gradeid() || !before.has_graderank() || !now.has_gradeid()) return false;
    return now.gradeid() < before.gradeid() ||
           (now.gradeid() == before.gradeid() && now.graderank() > before.graderank());
}

}  // namespace

void GlobalArenaData::init() {
    // enter() reads this flag to start the model if nobody has, and so that the listeners below
    // are not registered a second time.
    initialised_ = true;
    GlobalArenaManager::get().init();
    registerNetListener(&GlobalArenaData::onDseGlobalArenaData);
    registerNetListener(&GlobalArenaData::onDseMailList);
    registerNetListener(&GlobalArenaData::onDseAddMail);
}

// Resets the stored state so that the next init() does not show old data. Clearing logsArrived_
// lets requestBattleLog() send again, and clearing lock_ makes getLockData() read the saved
// setting anew.
void GlobalArenaData::destroy() {
    initialised_ = false;
    GlobalArenaManager::get().destroy();
    unregisterListeners();
    enterData_.reset();
    player_.reset();
    mine_ = {};
    ladder_.reset();
    promotions_.clear();
    champions_.clear();
    chosen_.reset();
    pending_ = {};
    standingBeforeAttack_.reset();
    logs_.clear();
    logsArrived_ = false;
    highlights_.clear();
    askedReplay_.reset();
    lock_.reset();
}

// The subscription is kept in whileEntered_, and its lifetime is that of the listening: clearing
// the list is what stops the handler. Handlers are given as member pointers, so the message type
// follows from the handler's parameter.
template <class Message>
void GlobalArenaData::hearWhileEntered(void (GlobalArenaData::*handler)(const Message&)) {
    whileEntered_.push_back(NetMessageSystem::get().listen<Message>(
        [this, handler](const Message& message) { (this->*handler)(message); }));
}

void GlobalArenaData::enter() {
    if (!initialised_) init();
    GlobalArenaManager::get().enter();
    // If enter() runs twice without exit(), the old subscriptions go first. Otherwise each reply
    // would be handled twice.
    whileEntered_.clear();
    hearWhileEntered(&GlobalArenaData::onDseEnterGlobalArena);
    hearWhileEntered(&GlobalArenaData::onDseGlobalArenaEnemyList);
    hearWhileEntered(&GlobalArenaData::onDseGlobalArenaChallengeData);
    // Both kinds of challenge reply share one template, as it reads the same fields from each.
    hearWhileEntered(&GlobalArenaData::onChallengeReply<pb::DseGlobalArenaAttack>);
    hearWhileEntered(&GlobalArenaData::onChallengeReply<pb::DseGlobalArenaChallenge>);
    hearWhileEntered(&GlobalArenaData::onDseGlobalArenaChampionData);
    hearWhileEntered(&GlobalArenaData::onDseGlobalBattleReplyList);
    hearWhileEntered(&GlobalArenaData::onDseGlobalBattleReply);
    whileEntered_.push_back(
        EventSystem::get().registerEventListener<event::FormationChanged>([this] { onFormationChanged(); }));
}

void GlobalArenaData::exit() {
    GlobalArenaManager::get().exit();
    whileEntered_.clear();
}

bool GlobalArenaData::checkRemoteData(int res) {
    if (res == RES_SUSS) return true;
    // Three result codes share this text: whichever way the places moved, the player has to choose
    // again.
    constexpr const char* kPlaceChanged = "您的名次已发生变化，请重新选择";
    const std::string_view key = nameOf(res, {{RES_INVALID, "配表错误"},
                                              {RES_LEVELLIMIT, "等级不足"},
                                              {RES_TIMELESS, "挑战冷却中"},
                                              {RES_INATTACKCD, "挑战冷却中"},
                                              {RES_NOATTACKNUM, "挑战次数不足"},
                                              {RES_WRONGGRADEID, kPlaceChanged},
                                              {RES_NOTINTARGET, kPlaceChanged},
                                              {RES_NOTARGET, "不存在的对手"},
                                              {RES_CANNOTCHALLENGE, kPlaceChanged},
                                              {RES_ATTACKNUMLIMIT, "购买挑战次数已达上限"},
                                              {RES_BEATTACKED, "您的对手正在被其他玩家攻击，请稍后重试"},
                                              {RES_WORSHIPUSED, "今日已膜拜"},
                                              {RES_WRONGTIME, "活动已关闭"},
                                              {RES_NOTINTIME, "不在攻击时间内"},
                                              {RES_ATTACKSELF, "不能攻击自己"}});
    if (!key.empty()) showTips(getLang(key) + (Config::get().Debug ? " code:" + std::to_string(res) : ""));
    // Lack of cash or gold has no text in the table above, so the player sees the matching dialog
    // and no tip. RES_NOTOPEN has neither and passes silently.
    if (res == RES_NOCASH) showPayDlg();
    if (res == RES_NOGOLD) showGoldDlg();
    if (res == RES_NOTINTIME) showTips(GlobalArenaManager::getNotInTimeTip());
    return false;
}

void GlobalArenaData::setEnterData(pb::DseEnterGlobalArena data) {
    enterData_ = std::move(data);
    // The event carries a pointer into enterData_, so the value must be stored first.
    postEvent(event::GlobalArenaEnterChange{getEnterData()});
}

// Changes the local copy and raises no event. It does nothing if the enter reply has not arrived.
void GlobalArenaData::clearFirstVisit() {
    if (enterData_) enterData_->clear_isfirst();
}

void GlobalArenaData::setPlayerData(GlobalArenaPlayer data) {
    player_ = std::move(data);
    postEvent(event::GlobalArenaPlayerChange{});
}

void GlobalArenaData::setMineData(GlobalArenaMine data) {
    mine_ = data;
    postEvent(event::GlobalArenaMineChange{});
}

void GlobalArenaData::setEnemyListData(Entries data) {
    ladder_ = std::move(data);
    postEvent(event::GlobalArenaEnemyListChange{});
}

void GlobalArenaData::setPromotionData(Promotions data) {
    promotions_ = std::move(data);
    postEvent(event::GlobalArenaPromotionChange{});
}

void GlobalArenaData::setWorshipData(Champions data) {
    champions_ = std::move(data);
    postEvent(event::GlobalArenaWorshipDataChange{});
}

void GlobalArenaData::onDseGlobalArenaData(const pb::DseGlobalArenaData& record) {
    // This has to be worked out before setPlayerData() overwrites the former record. The first
    // record after a start has no predecessor and never counts as a fall.
    const bool pushedDown = player_ && wasPushedDown(player_->record, record);
    // The prices are those of the next use. While free refreshes remain, the refresh costs 0
    // whatever the table says.
    GlobalArenaPlayer player{.record = record,
                             .refreshCost = record.flushtime() > 0 ? 0 : pricesAfter(record.flushcostnum()).RefreshCost,
                             .promotionCost = pricesAfter(record.riserefreshnum()).RankRefreshCost,
                             .attackCost = pricesAfter(record.attackcostnum()).AttackCost,
                             .attackcdEndTime = Time::getTime() + record.attackcd()};
    // The seconds left are true only at the moment of arrival, so they become an end time: 120
    // seconds received at time 1000 give 1120. The raw field is cleared so that nobody reads the
    // stale countdown.
    player.record.clear_attackcd();
    setPlayerData(std::move(player));
    // Raised after the new record is stored, so listeners that call getPlayerData() already see
    // the lower place.
    if (pushedDown) postEvent(event::GlobalArena_BeAttacked{});
    setMineData({record.score(), record.scoretime()});
}

void GlobalArenaData::onDseEnterGlobalArena(const pb::DseEnterGlobalArena& reply) {
    // A closed arena is stored like a success and without a tip. Other failures leave the former
    // enter data in place.
    if (reply.res() == RES_NOTOPEN || checkRemoteData(reply.res())) setEnterData(reply);
}

// Builds the player's own ladder row from local data instead of a server record. Until the
// player's record has arrived the row has no grade or place, and the ladder leaves it out.
GlobalArenaEntry GlobalArenaData::ownEntry() const {
    const PlayerData& player = PlayerData::get();
    GlobalArenaEntry entry{.record = {}, .isSelf = true};
    entry.record.set_uid(player.userid);
    entry.record.set_name(player.name);
    entry.record.set_power(player.power);
    entry.record.set_level(player.level);
    entry.record.set_region(ServerConfig::get().REGION);
    entry.record.set_battletank(ownFlagship());
    if (const auto guild = GuildLink::get().membership()) entry.record.set_guildname(guild->name);
    if (player_) {
        entry.record.set_gradeid(player_->record.gradeid());
        entry.record.set_graderank(player_->record.graderank());
    }
    return entry;
}

void GlobalArenaData::onDseGlobalArenaEnemyList(const pb::DseGlobalArenaEnemyList& reply) {
    // A failed reply still raises an event, so that a screen waiting for the opponent check gets
    // an end to it.
    if (!checkRemoteData(reply.res())) return postEvent(event::GlobalArena_CurrentPlayerNotChanged{});

    // The map sorts by place and keeps one entry for each. If the server sends places 3, 1 and 2
    // and the player holds 2, the ladder becomes 1, the player, 3. The own row is put in last so
    // that it wins over a record for the same place.
    std::map<int, GlobalArenaEntry> byPlace;
    for (const pb::GlobalArenaPlayerData& record : reply.enemylist()) {
        if (record.has_graderank()) byPlace[record.graderank()] = entryOf(record);
    }
    const GlobalArenaEntry own = ownEntry();
    if (own.record.has_graderank()) byPlace[own.record.graderank()] = own;
    Entries ladder;
    for (auto& [place, entry] : byPlace) ladder.push_back(std::move(entry));
    // Passed as a copy, because the opponent check below still needs the list.
    setEnemyListData(ladder);

    if (std::exchange(pending_.ladderRefresh, false)) showTips(getLang("刷新对手成功"));
    if (std::exchange(pending_.opponentCheck, false)) checkChosenOpponent(ladder);
}

// Looks for whoever now holds the chosen grade and place, not for the chosen uid. If A was chosen
// at place 7 and the list has B there, B becomes the chosen opponent and the change is announced.
// If nobody is found, the choice stays and counts as unchanged.
void GlobalArenaData::checkChosenOpponent(const Entries& entries) {
    const auto successor = std::ranges::find_if(entries, [this](const GlobalArenaEntry& entry) {
        return chosen_ && entry.record.gradeid() == chosen_->record.gradeid() &&
               entry.record.graderank() == chosen_->record.graderank();
    });
    if (successor == entries.end()) return postEvent(event::GlobalArena_CurrentPlayerNotChanged{});

    // chosen_ is set here, since the search cannot match without it. The former entry is kept for
    // the comparisons below.
    const GlobalArenaEntry former = std::exchange(*chosen_, *successor);
    if (successor->record.uid() != former.record.uid()) {
        postEvent(event::GlobalArena_CurrentPlayerChanged{});
    } else if (successor->isProtected() && !former.isProtected()) {
        postEvent(event::GlobalArena_CurrentPlayerBecomeProtect{});
    } else {
        postEvent(event::GlobalArena_CurrentPlayerNotChanged{});
    }
}

void GlobalArenaData::onDseGlobalArenaChallengeData(const pb::DseGlobalArenaChallengeData& reply) {
    if (!checkRemoteData(reply.res())) return;
    // Taken before the event below, so that a check asked for by one of its listeners waits for a
    // later reply.
    const bool checkOpponent = std::exchange(pending_.opponentCheck, false);
    Entries arrived;
    if (reply.has_tagid()) {
        GlobalArenaEntry& entry = arrived.emplace_back(entryOf(reply.playerdate()));
        entry.tagid = reply.tagid();
        // One reply fills one slot, and the other slots keep their entries.
        promotions_[entry.tagid] = entry;
        postEvent(event::GlobalArenaPromotionChange{});
    }
    // Without a tagid the list is empty, and the check ends as unchanged.
    if (checkOpponent) checkChosenOpponent(arrived);
    // The flag falls with the first reply after a refresh, so several replies to it still show one
    // tip.
    if (std::exchange(pending_.promotionRefresh, false)) showTips(getLang("刷新对手成功"));
}

void GlobalArenaData::onDseGlobalArenaChampionData(const pb::DseGlobalArenaChampionData& band) {
    Entries champions;
    for (const pb::GlobalArenaPlayerData& record : band.championlist()) champions.push_back(entryOf(record));
    // A band without champions keeps whatever it held before, but the event is raised either way.
    if (!champions.empty()) champions_[band.gradelevelid()] = std::move(champions);
    postEvent(event::GlobalArenaWorshipDataChange{});
}

template <class Reply>
void GlobalArenaData::onChallengeReply(const Reply& reply) {
    if (!checkRemoteData(reply.res())) return onChallengeRefused(reply.res());
    // A challenge that succeeds ends the run of refusals, so the next changed place reloads the
    // lists again.
    pending_.placesChanged = false;

    // The standing noted at sending comes first, because player_ may have been updated since. It
    // is used up here. Failing that the current record serves, and 0, 0 if there is none.
    const std::pair<int, int> before =
        std::exchange(standingBeforeAttack_, std::nullopt)
            .value_or(player_ ? std::pair(player_->record.gradeid(), player_->record.graderank()) : std::pair(0, 0));
    pb::DseBattleStart start = reply.battlestart();
    start.set_star(reply.win() ? kStarsPerStage : 0);
    if (chosen_ && GlobalArenaManager::isNpc(start.defplayer().uid())) {
        const GlobalArenaManager::NpcInfo npc = GlobalArenaManager::getNpcInfo(chosen_->record.uid());
        start.mutable_defplayer()->set_name(npc.name);
        start.mutable_defplayer()->set_head(npc.head);
        start.mutable_defplayer()->set_power(npc.power);
    }
    const BattleExtras extras{.win = reply.win(),
                              .score = reply.score(),
                              .gradeid = reply.gradeid(),
                              .graderank = reply.graderank(),
                              .lastGradeid = before.first,
                              .lastGraderank = before.second};
    // The event points into the reply and at a local copy, so a handler must copy whatever it
    // needs for longer.
    postEvent(event::Battle_GlobalArena_Start{
        .info = &reply.info(), .battleStart = &start, .extras = extras, .bgId = GlobalArenaManager::getBattleBg()});
}

void GlobalArenaData::onChallengeRefused(int res) {
    // Only the first of these four codes in a row reloads the lists. The exchange runs for them
    // alone, so other refusals leave the flag as it was. A second RES_NOTARGET without a success
    // between finds it set and at most leaves the battle.
    if (!isOneOf(res, {RES_WRONGGRADEID, RES_NOTINTARGET, RES_NOTARGET, RES_CANNOTCHALLENGE}) ||
        std::exchange(pending_.placesChanged, true)) {
        // A repeat was asked for on the result screen, which has closed: nothing else would lead out of the scene.
        if (BattleStatus::get().isBattle) postEvent(event::Battle_Exit{});
        return;
    }
    // All three are sent without the busy overlay. Together they replace the places that the
    // refused challenge was based on.
    requestPlayerData(true);
    requestEnemyList(true);
    requestPromotionData(true);
    postEvent(event::GlobalArena_BeAttacked{});
    postEvent(event::Battle_Exit{});
}

// Updates the stored ladder in place, so the change event is raised by hand instead of by the
// setter. If the first ship is the same, the row is left alone and no event is raised. With no row
// of the player's own, the event is raised regardless.
void GlobalArenaData::onFormationChanged() {
    if (!ladder_) return;
    const auto own = std::ranges::find_if(
        *ladder_, [](const GlobalArenaEntry& entry) { return entry.record.uid() == PlayerData::get().userid; });
    if (own != ladder_->end()) {
        if (own->record.battletank() == ownFlagship()) return;
        *own = ownEntry();
    }
    postEvent(event::GlobalArenaEnemyListChange{});
}

}  // namespace zorvy
