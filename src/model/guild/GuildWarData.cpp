// The server's data about the current round and the bracket.

#include "model/guild/GuildWarData.h"

#include "core/Scheduler.h"
#include "core/ServerConfig.h"
#include "core/events/GuildEvents.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildPrompts.h"
#include "model/player/MailData.h"
#include "model/player/PlayerData.h"
#include "routes/GuildRoutes.h"
#include "routes/OpenIfBuilt.h"
#include "tables/GuildWarTables.h"

namespace zorvy {
namespace {

using GuildPrompts::require;

// Each taking of dates brings a sync with requests, so later replies that carry dates leave the
// clock alone.
constexpr int kMostServerDates = 2;
/// Lets the other replies arrive before the screen is built.
constexpr double kOpeningDelay = 0.5;
/// Where the guilds of each day of the bracket begin in its list, and where the last day's end.
constexpr int kFirstSlots[] = {0, 16, 24, 28, 30};

/// The server leaves out the fields of a guild that have not changed.
template <class Data>
void replaceKeepingGuild(Data& held, const Data& fresh) {
    // Copied before `held` is overwritten, or the fields that the reply leaves out would be lost.
    // A reply without any guild drops the held one, which `enemyIsBye` reads as a bye.
    pb::GuildBattleData guild = held.guilddata();
    guild.MergeFrom(fresh.guilddata());
    held = fresh;
    if (fresh.has_guilddata()) *held.mutable_guilddata() = std::move(guild);
}

// Both ends of a region range belong to it, and the first matching row wins. A table of one row,
// or a server outside all ranges, gives `kNoHalves`.
int halfOfServer() {
    if (GlobalGuildBattleRegionDataTemplate::rowCount() > 1) {
        const int region = ServerConfig::get().REGION;
        for (const auto& half : GlobalGuildBattleRegionDataTemplate::all()) {
            if (half.startRegion <= region && region <= half.endRegion) return half.id;
        }
    }
    return GuildWarData::kNoHalves;
}

/// What the clock asks for by itself must not take the touches of a player who is busy elsewhere.
SendOptions optionsFor(GuildWarData::Asker asker) {
    return {.onlySend = asker == GuildWarData::Asker::Clock};
}

}  // namespace

GuildWarData::GuildWarData() {
    // Setting a field marks it as present, so `getBattleCnt` reports 0 from here until a reply
    // says otherwise.
    _pkgGuildWarData.set_attackbuytimes(0);
    _pkgGuildWarData.set_attacktimes(0);
    // An empty guild counts as held, so that the clock does not ask for the enemy of a player who never looks.
    _pkgGuildWarEnemyData.mutable_guilddata();
}

void GuildWarData::init() {
    registerNetListener(&GuildWarData::onDseGuildBattleData);
    registerNetListener(&GuildWarData::onDseGuildBattleMemberData);
    registerNetListener(&GuildWarData::onDseGuildBattleEnemyData);
    registerNetListener<pb::DseGuildBattlePlayoffData>([this](const pb::DseGuildBattlePlayoffData& bracket) {
        _pkgBattlePlayoff = bracket;
        announce(News::update_upgrade);
    });
    hearMoveReplies();
    hearHonourReplies();
    hearClockEvents();
    registerEventListener<event::GuildData>([this](const event::GuildData& news) {
        using Kind = event::GuildData::Kind;
        // Leaving drops the war at once, whatever id `GuildInfo` still holds; `followGuild` then
        // compares the ids and remembers the new one.
        if (news.kind == Kind::ExitGuild) forgetWar();
        if (news.kind == Kind::ExitGuild || news.kind == Kind::NotGuild || news.kind == Kind::GuildData) followGuild();
    });
}

const GlobalGuildBattleBaseDataTemplate& GuildWarData::settings() {
    return GlobalGuildBattleBaseDataTemplate::nearest(1);
}

void GuildWarData::reqGuildWarData(Asker asker) {
    sendRequest(pb::DceGuildBattleData{}, optionsFor(asker));
}

void GuildWarData::reqSelfMemberData(Asker asker) {
    sendRequest(pb::DceGuildBattleMemberData{}, optionsFor(asker));
}

void GuildWarData::reqEnemyData(Asker asker) {
    // Set even when the ask below is left to the timer, so that `onDseGuildBattleData` does not
    // add one of its own.
    enemyAsked_ = true;
    // In the first round's first moment the server may not have paired the guilds yet: the ask that is on its way
    // comes soon enough.
    if (Scheduler::get().isScheduled(firstRoundAsk_)) return;
    sendRequest(pb::DceGuildBattleEnemyData{}, optionsFor(asker));
}

void GuildWarData::reqPlayoff(Asker asker) {
    sendRequest(pb::DceGuildBattlePlayoffData{}, optionsFor(asker));
}

// With the members already held, the screen opens at once on the present data and the requests
// only renew it. Otherwise `openPending_` leaves the opening to `openView_do`, which the replies
// call.
void GuildWarData::openView() {
    const GuildInfo& guild = GuildInfo::get();
    if (!require(GuildInfo::isGuildId(guild.getSelfID()), "请先加入军团")) return;
    if (!require(PlayerData::get().level >= kOpenLevel, "该功能18级开启!")) return;

    if (guild.getMemList().empty()) GuildInfo::reqGuildMemberList();
    if (membersArrived_) {
        if (!require(!isSwitchedOff(), "活动暂未开启")) return;
        openIfBuilt(route::GuildWar{});
    } else {
        openPending_ = true;
    }

    reqGuildBattleNotify();
    showsNotice_ = false;
    startTita();
    syncTime(Sync::WithRequests);
    reqGuildWarData();
    reqSelfMemberData();
    // Comes after `syncTime`, because it depends on the stage. The comparison relies on the order
    // of `WARSTEP`: past `JOIN` means the qualifier or the bracket.
    if (_curStage > WARSTEP::JOIN) reqEnemyData();
    reqPlayoff();
}

void GuildWarData::openView_do() {
    // The order of the two tests matters: the pending flag is cleared only once the war is known
    // to be enabled, so a member reply that comes first does not use it up. Clearing it lets just
    // one of the replies open the screen.
    if (_pkgGuildWarData.enable() != 1 || !std::exchange(openPending_, false)) return;
    Scheduler::get().scheduleOnce([] { openIfBuilt(route::GuildWar{}); }, kOpeningDelay);
}

void GuildWarData::onDseGuildBattleData(const pb::DseGuildBattleData& data) {
    // 0 means not yet worked out; every result of `halfOfServer` taken from the table or
    // `kNoHalves` is kept from then on.
    if (_regionIndex == 0) _regionIndex = halfOfServer();
    guildId_ = GuildInfo::get().getSelfID();
    replaceKeepingGuild(_pkgGuildWarData, data);
    if (data.worship() > 0) _showQuickForWorship = false;
    // Leaves before the dates are taken or anything more is asked for. A reply without the
    // `enable` field does not count as switched off.
    if (isSwitchedOff()) {
        showTips(getLang("活动暂未开启"));
        return announce(News::EXIT_FROM_SERVER);
    }

    if (data.has_applystartdate() && serverDatesTaken_ < kMostServerDates) {
        ++serverDatesTaken_;
        // The dates go in before the sync, which has to reckon with them, and the stage tested
        // below is then the new one.
        takeServerDates(data);
        syncTime(Sync::WithRequests);
    }
    if (!enemyAsked_ && _curStage > WARSTEP::JOIN) reqEnemyData(Asker::Clock);
    announce(News::SelfData_update);
    checkShowQuickTime();
    openView_do();
}

void GuildWarData::onDseGuildBattleMemberData(const pb::DseGuildBattleMemberData& members) {
    guildId_ = GuildInfo::get().getSelfID();
    _pkgGuildWarSelfData = members;
    _isGuildJoin = !members.memberlist().empty();
    // Searches the member list stored just above, so it cannot come earlier.
    findPlayerAmongParticipants();
    ownMap = GuildWarMap::of(GuildWarMap::Side::Own, members.memberlist(), members.npclist());
    announce(News::SelfData_update);
    // Set for an empty list too: it says that the reply has come, not that anyone is registered.
    membersArrived_ = true;
    openView_do();
}

void GuildWarData::onDseGuildBattleEnemyData(const pb::DseGuildBattleEnemyData& enemy) {
    replaceKeepingGuild(_pkgGuildWarEnemyData, enemy);
    // The map is rebuilt from this reply's lists alone; only the guild's own fields are merged
    // with the held ones.
    enemyMap = GuildWarMap::of(GuildWarMap::Side::Enemy, enemy.enemylist(), enemy.npclist());
    announce(News::EnemyData_update);
}

void GuildWarData::findPlayerAmongParticipants() {
    const pb::GuildBattleMemberData* self = getDataInSelf(PlayerData::get().userid);
    _isMyJoin = self != nullptr;
    // A copy, because `self` points into the member reply, which the next one replaces. A player
    // who is not registered gets an empty record, not the last one.
    _tmpMyBatData = self ? *self : pb::GuildBattleMemberData();
}

void GuildWarData::followGuild() {
    const std::string previous = std::exchange(guildId_, GuildInfo::get().getSelfID());
    // Learning the first guild only records its id, and so does news of the same guild. A change
    // from "7" to "8", or from "7" to no guild, forgets the war.
    if (!GuildInfo::isGuildId(previous) || previous == guildId_) return;
    forgetWar();
    // The war of a guild that the player has left is no longer his to enter from home.
    checkShowQuickTime();
}

// The clock's season and the champions stay. Clearing also removes the `enable` field, so a
// pending opening waits for the next reply that carries it.
void GuildWarData::forgetWar() {
    _pkgGuildWarData.Clear();
    _pkgGuildWarSelfData.Clear();
    _pkgGuildWarEnemyData.Clear();
    _tmpMyBatData.Clear();
    _pkgBattlePlayoff.Clear();
    _BattleRecord.clear();
    MailData::get().battleLog(MailKind::GuildWar) = {};
    ownMap = enemyMap = {};
    _isMyJoin = _isGuildJoin = attacksAgain_ = false;
}

GuildWarData::BattleCount GuildWarData::getBattleCnt() const {
    // The reply's count goes first, even when it is 0; the member record serves only while the
    // reply has no such field. The total comes from the member record in either case.
    const int left = _pkgGuildWarData.has_attacktimes() ? _pkgGuildWarData.attacktimes() : _tmpMyBatData.attacktimes();
    return {left, _pkgGuildWarData.attackbuytimes(), _tmpMyBatData.allattacktimes()};
}

int GuildWarData::getJoinCnt() const {
    // Between seasons the last war's list may still be held, and it must not count.
    return _curStage == WARSTEP::FREE ? 0 : _pkgGuildWarSelfData.memberlist_size();
}

GuildWarData::Enemy GuildWarData::isNotEnemy() const {
    if (_pkgGuildWarSelfData.memberlist().empty()) return Enemy::NotRegistered;
    // An opponent whose id is "0" or empty is as much a bye as none at all.
    return isValidGuild(_pkgGuildWarEnemyData.guilddata()) ? Enemy::Matched : Enemy::Bye;
}

bool GuildWarData::enemyIsBye() const {
    if (!_pkgGuildWarEnemyData.has_guilddata()) return true;
    const pb::GuildBattleData& guild = _pkgGuildWarEnemyData.guilddata();
    // A guild with no field set takes 0 bytes and gives false, though `isNotEnemy` already calls
    // it a bye; one with the id "0" takes some and gives true.
    return !isValidGuild(guild) && guild.ByteSizeLong() > 0;
}

// The pointer leads into the held reply and must not be kept past the next member reply or
// `forgetWar`.
const pb::GuildBattleMemberData* GuildWarData::getDataInSelf(const std::string& uid) const {
    for (const pb::GuildBattleMemberData& member : _pkgGuildWarSelfData.memberlist()) {
        if (member.uid() == uid) return &member;
    }
    return nullptr;
}

const pb::GuildBattleMemberData* GuildWarData::getDataInEnemy(const std::string& uid) const {
    // The map's record, unlike the reply's, has the stars of the player's own attacks.
    const std::optional<std::size_t> position = enemyMap.positionOf(uid);
    // Guards share the map with the members but are not participants, so a guard's id finds
    // nothing.
    if (!position || enemyMap.nodes[*position]._nodeType == GuildWarNode::Type::Guard) return nullptr;
    return &enemyMap.nodes[*position].record;
}

const GuildWarNode* GuildWarData::getMemberDataByUid(bool isLeft, const std::string& uid, int dir, bool notLoop) const {
    const GuildWarMap& map = isLeft ? ownMap : enemyMap;
    const std::optional<std::size_t> position = map.step(map.positionOf(uid).value_or(0), dir, notLoop);
    return position ? &map.nodes[*position] : nullptr;
}

bool GuildWarData::isValidGuild(const pb::GuildBattleData& guild) {
    return GuildInfo::isGuildId(guild.guildid());
}

// Null for a guild that is not in the bracket, which `getSupportByUID` turns into 0.
const pb::GuildBattleData* GuildWarData::getPlayoffGuildData(const std::string& gid) const {
    for (const pb::GuildBattleData& guild : _pkgBattlePlayoff.guilddatalist()) {
        if (guild.guildid() == gid) return &guild;
    }
    return nullptr;
}

int GuildWarData::getSupportByUID(const std::string& gid) const {
    const pb::GuildBattleData* guild = getPlayoffGuildData(gid);
    return guild ? guild->supportnum() : 0;
}

bool GuildWarData::isLiftInPrev(const std::string& gid, int day, WARSTEP step, bool testAward, bool awardAsPrev) const {
    // Comes before the tests below, so `awardAsPrev` overrides `testAward`.
    if (awardAsPrev && step == WARSTEP::AWARD) step = WARSTEP::BATTLE;
    const bool playing = step == WARSTEP::REMATCH_A || step == WARSTEP::BATTLE;
    const bool between = step == WARSTEP::REMATCH || (step == WARSTEP::AWARD && testAward);
    // Until its battles are over, a day shows its own guilds; afterwards, those of the next. In
    // the battle of day 2 the round is 1, slots 16 to 23; in the matching after it the round is 2,
    // slots 24 to 27.
    const int round = playing ? day - 1 : day;
    // After the battles of day 4 the round would be 4, which has no slots and would read past the
    // end of `kFirstSlots`.
    if (!GuildInfo::isGuildId(gid) || !(playing || between) || round < 0 || round >= kFinalDay) return false;

    // The list may not reach the later rounds yet; `end` then falls to `slot` or below, and the
    // guild is not found.
    const int end = std::min(kFirstSlots[round + 1], _pkgBattlePlayoff.guildlist_size());
    for (int slot = kFirstSlots[round]; slot < end; ++slot) {
        if (_pkgBattlePlayoff.guildlist(slot) == gid) return true;
    }
    return false;
}

}  // namespace zorvy
