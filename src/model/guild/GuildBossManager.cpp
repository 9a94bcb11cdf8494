/*
 * Keeps the last status of the guild boss and derives from it the selection, the countdown, the
 * favoured ship type and the tips flag in GuildInfo. Each status replaces the stored one, drops
 * the old poll timer and then either starts a new one or announces the end. The timer sends the
 * next request, whose reply begins the round again. The listeners from init have to be in place
 * before a reply can have any effect.
 */
#include "model/guild/GuildBossManager.h"

#include <set>

#include "core/BattleStatus.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Scheduler.h"
#include "core/Utils.h"
#include "core/events/BattleEvents.h"
#include "core/events/GuildEvents.h"
#include "model/guild/GuildInfo.h"
#include "model/player/IconInfo.h"
#include "net/HeartBeatManager.h"
#include "tables/BattleTypes.h"
#include "tables/GuildTables.h"
#include "tables/NpcTables.h"

namespace zorvy {
namespace {

constexpr int kBosses = 3;
constexpr int kHighestStartLevel = 10;
constexpr int kStandInBoss = 330003;

constexpr int kPollSeconds = 60;
constexpr int kNearEndPollSeconds = 3;
constexpr double kNearEndShare = 0.02;

/// Two series of buffs name the same types in this order.
constexpr ShipType kFavouredTypes[] = {ShipType::Carrier, ShipType::Battleship, ShipType::Cruiser, ShipType::Submarine};
constexpr int kFirstBuffs[] = {521, 58};

std::int64_t secondsUntil(const std::string& hourAndMinute) {
    // Turns "12:30" into "12|30" before the period is asked for.
    return HeartBeatManager::get().getPeriodByData(replaceAll(hourAndMinute, ":", "|"));
}

/// Only 0 answers as done; a code of the table is told, any other one refuses in silence.
bool refusedBoss(int ret) {
    if (ret > 0) {
        if (const std::string text = GuildBossManager::resultText(ret); !text.empty()) flyWord(text);
    }
    return ret != 0;
}

}  // namespace

void GuildBossManager::init() {
    registerNetListener<pb::DseGuildBossJoin>([](const pb::DseGuildBossJoin& reply) {
        if (refusedBoss(reply.ret())) return;
        postEvent(event::Battle_Enter{.targetID = "0", .type = BATTLE_TYPE_GUILDBOSS});
    });
    registerNetListener<pb::DseGuildBossOpen>([](const pb::DseGuildBossOpen& reply) {
        if (refusedBoss(reply.ret())) return;
        flyWord(getLang("开启成功"));
        postEvent(event::GuildBossOpen{});
    });
    registerNetListener(&GuildBossManager::onDseGuildBossStatus);
}

std::string GuildBossManager::resultText(int ret) {
    const std::string key = fmt::format("battleResult_15_{}", ret);
    return hasLang(key) ? getLang(key) : "";
}

void GuildBossManager::sendStatusRequest() {
    // Lowered before sending, so the poll timer stays quiet until the reply arrives and requests
    // don't pile up.
    replyReceived_ = false;
    sendRequest(pb::DceGuildBossStatus{});
}

void GuildBossManager::onDseGuildBossStatus(const pb::DseGuildBossStatus& status) {
    replyReceived_ = true;
    status_ = status;
    // Only a running attack moves the table index, and an index that the table lacks becomes 1.
    // Boss and difficulty are then read back from the row in any state, so a status also replaces
    // a boss set through setGuildBossIndex.
    if (isGuildBossAttack()) _selectBossTableIndex = ArmygroupBossTemplate::find(status.index()) ? status.index() : 1;
    const ArmygroupBossTemplate& row = ArmygroupBossTemplate::nearest(_selectBossTableIndex);
    _selectBossIndex = row.form;
    _selectBossSubIndex = row.difficulty;

    // The old timer goes first, since startPolling overwrites its id and it could no longer be
    // stopped. A new one each time also lets the interval follow the hit points.
    Scheduler::get().unschedule(pollTimer_);
    if (status.bosshp() > 0) {
        startPolling();
    } else {
        announceEnd();
    }
    postEvent(event::updateGuildBoss{});

    // Set before UpdateGuildTips is posted, because GuildInfo reads this flag when it hears that
    // event and works out the dot.
    GuildInfo::get()._GuildBossTips = isGuildBossAttack() && status_.clgtimes() > 0 && isGuildBossOpen();
    postEvent(event::UpdateGuildTips{});
}

void GuildBossManager::startPolling() {
    // With a maximum of 1,000,000, the fast interval begins below 20,000 hit points; exactly
    // 20,000 still polls slowly.
    const bool nearEnd = status_.bosshp() < status_.bosshpmax() * kNearEndShare;
    pollTimer_ = Scheduler::get().schedule(
        [this] {
            if (viewOpen_ && replyReceived_) sendStatusRequest();
        },
        nearEnd ? kNearEndPollSeconds : kPollSeconds);
}

void GuildBossManager::announceEnd() {
    const auto announce = [] { postEvent(event::endGuildBoss{}); };
    // Outside a battle the end is told at once. During one it waits for the complete exit, and
    // only if the attack screen is open.
    if (!BattleStatus::get().isBattle) return announce();
    // Further statuses without hit points may arrive during the same battle; the check on
    // battleEnd_ keeps them from subscribing again. The subscription lasts until unregisterEvent
    // resets it.
    if (viewOpen_ && !battleEnd_)
        battleEnd_ = EventSystem::get().registerEventListener<event::Battle_CompletelyExit>(announce);
}

void GuildBossManager::unregisterEvent() {
    Scheduler::get().unschedule(pollTimer_);
    battleEnd_.reset();
}

std::string GuildBossManager::getSelfRank() const {
    return status_.rank() > 0 ? std::to_string(status_.rank()) : getLang("未上榜");
}

std::int64_t GuildBossManager::getGuildBossLastTime() const {
    if (!status_.has_opentime()) return -1;
    const int period = ArmygroupBossTemplate::nearest(_selectBossTableIndex).exTime * kSecondsPerHour;
    // Opening time plus the row's hours, less the present. Opened 3000 seconds ago with an exTime
    // of 2, 7200 - 3000 leaves 4200; past the period the result is negative. The sum is made in
    // double and saturated, so an extreme opening time cannot overflow the integer.
    return saturate<std::int64_t>(static_cast<double>(status_.opentime()) + period - Time::getTime());
}

std::optional<ShipType> GuildBossManager::getGuildBuff() const {
    for (const int first : kFirstBuffs) {
        // The offset from a series' first id is the place in kFavouredTypes. Id 523 gives 2 in the
        // first series, a cruiser; id 59 is negative there and gives 1 in the second, a
        // battleship. The 64 bits keep the subtraction from overflowing.
        const std::int64_t place = std::int64_t{status_.buffid()} - first;
        if (place >= 0 && place < std::ssize(kFavouredTypes)) return kFavouredTypes[place];
    }
    return std::nullopt;
}

std::int64_t GuildBossManager::getGuildBossOpenTime() {
    // The hours of the row nearest to 1 stand for every boss and difficulty.
    return secondsUntil(ArmygroupBossTemplate::nearest(1).starttime);
}

std::int64_t GuildBossManager::getGuildBossEndTime() {
    return secondsUntil(ArmygroupBossTemplate::nearest(1).endtime);
}

int GuildBossManager::nStartLevel() {
    // The start value is also a ceiling: rows that open at 12 and 15 still give 10, as does an
    // empty table.
    int lowest = kHighestStartLevel;
    for (const ArmygroupBossTemplate& row : ArmygroupBossTemplate::all()) lowest = std::min(lowest, row.openlevel1);
    return lowest;
}

bool GuildBossManager::isGuildBossStartByLevel() {
    return std::ranges::any_of(ArmygroupBossTemplate::all(), [](const ArmygroupBossTemplate& row) {
        // Only rows with an index up to 3 count here, whereas nStartLevel looks at the whole
        // table.
        return row.index <= kBosses && GuildInfo::get().getSelf().level() >= row.openlevel1;
    });
}

void GuildBossManager::setGuildBossIndex(int boss) {
    _selectBossIndex = boss >= 1 && boss <= kBosses ? boss : 1;
}

int GuildBossManager::getTableIndexFromIndexAndSubIndex(int boss, int difficulty) {
    int index = 1;
    for (const ArmygroupBossTemplate& row : ArmygroupBossTemplate::all()) {
        // The last matching row wins; without a match the index stays 1.
        if (row.form == boss && row.difficulty == difficulty) index = row.index;
    }
    return index;
}

std::vector<const ArmygroupBossGiftTemplate*> GuildBossManager::getGiftDataByIndex(int row) {
    auto places = ArmygroupBossGiftTemplate::where(&ArmygroupBossGiftTemplate::type, row);
    // The order matters for the loop below, which keeps the first row it meets of each group.
    // Ranks 1, 2 and 3 in groups a, b and b yield the rows of ranks 1 and 2.
    sortOn(places, SortOrder::Ascending, &ArmygroupBossGiftTemplate::rank);

    std::vector<const ArmygroupBossGiftTemplate*> lines;
    std::set<std::string> groups;
    for (const ArmygroupBossGiftTemplate* place : places) {
        if (groups.insert(place->group).second) lines.push_back(place);
    }
    return lines;
}

GuildBossManager::Look GuildBossManager::getGuildBossNameAndImg() const {
    const ArmygroupBossTemplate& row = ArmygroupBossTemplate::findOrBlank(_selectBossIndex);
    const NpcDataTemplate* ship = NpcDataTemplate::find(row.bossid);
    return {ship ? ship->name : "-", IconInfo::getBossModuleByName(ship ? row.picture : "jtboss_bg1.png")};
}

GuildBossManager::Look GuildBossManager::getGuildBossheadImg() const {
    const NpcDataTemplate* ship = NpcDataTemplate::find(ArmygroupBossTemplate::findOrBlank(_selectBossIndex).bossid);
    return {ship ? ship->name : "-", IconInfo::getGuildBossByImg(ship ? ship->id : kStandInBoss)};
}

}  // namespace zorvy
