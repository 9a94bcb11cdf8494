// The seasons, and what the manager does by itself.

#include "model/arena/GlobalArenaManager.h"

#include "base/Random.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Scheduler.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/AppEvents.h"
#include "core/events/GlobalArenaEvents.h"
#include "core/events/MenuEvents.h"
#include "model/activity/ActivityType.h"
#include "model/modes/GlobalArenaData.h"
#include "model/player/PlayerData.h"
#include "tables/GlobalArenaRuleTables.h"
#include "tables/GlobalArenaTables.h"

namespace zorvy {
namespace {

// Null until GlobalArenaData holds the player. The pointer leads into that data, so callers fetch
// it afresh rather than keep it.
const pb::DseGlobalArenaData* ownRecord() {
    const GlobalArenaPlayer* player = GlobalArenaData::get().getPlayerData();
    return player ? &player->record : nullptr;
}

// A table date without a colon has no clock part and is read as midnight of that day.
std::int64_t tableTime(const std::string& date) {
    return Time::dateToTime(date.find(':') == std::string::npos ? date + " 0:0:0" : date);
}

void showIcon(bool visible) {
    if (visible) {
        postEvent(event::Activity_Icon_Show{ActivityType::TYPE_GlobalArena});
    } else {
        postEvent(event::Activity_Icon_Hide{ActivityType::TYPE_GlobalArena});
    }
}

/// A little longer than until the server's next accrual, so that the shown fuel never runs ahead.
double secondsToNextGrowth(std::int64_t scoretime) {
    constexpr int kShortWait = 250;
    constexpr int kShortMargin = 5;
    constexpr double kLongFactor = 1.02;

    // With a cycle of 600, fuel counted 400 seconds ago leaves 200, which becomes 205 with the
    // margin; fuel counted just now leaves 600, which becomes 612. A moment already past, or
    // further off than one cycle, is taken as a full cycle, so the timer never gets a zero or
    // negative delay.
    const int cycle = GlobalArenaBaseDataTemplate::nearest(1).rescycle;
    std::int64_t wait = scoretime + cycle - Time::getTime();
    if (wait <= 0 || wait > cycle) wait = cycle;
    return wait > kShortWait ? static_cast<double>(wait) * kLongFactor : static_cast<double>(wait + kShortMargin);
}

}  // namespace

// The band can arrive by three ways, the entry data, the player's record and a ranking, and each
// of them ends in applyBand(). Polling waits for the menu's buttons, because the icon events have
// nothing to act on earlier.
void GlobalArenaManager::init() {
    registerEventListener<event::GlobalArenaMineChange>([this] { onMineChange(); });
    registerEventListener<event::GlobalArenaEnterChange>([this] {
        if (const auto* entered = GlobalArenaData::get().getEnterData()) applyBand(entered->gradelevelid());
    });
    registerEventListener<event::GlobalArenaPlayerChange>([this] { onPlayerChange(); });
    registerEventListener<event::SpecialActivityButtonInited>([this] { startPolling(); });
    registerEventListener<event::GlobalArenaRankData>(
        [this](const event::GlobalArenaRankData& ranking) { applyBand(ranking.globalid); });
    registerEventListener<event::Another_Day_Real>([this] { requestAgainSoon(true); });
    // These three events come from poll(), so each change of window also fetches fresh data while
    // the arena is entered.
    registerEventListener<event::GlobalArena_Start>([this] { requestAgainSoon(false); });
    registerEventListener<event::GlobalArena_End>([this] { requestAgainSoon(false); });
    registerEventListener<event::GlobalArena_WorshipStart>([this] { requestAgainSoon(false); });
}

void GlobalArenaManager::enter() {
    // A second enter() without an exit() must do nothing, or each toast would be shown twice.
    if (std::exchange(isInGlobalArena, true)) return;

    EventSystem& events = EventSystem::get();
    whileEntered_.push_back(
        events.registerEventListener<event::GlobalArena_BeAttacked>([](const event::GlobalArena_BeAttacked& news) {
            showTips(getLang(news.isEnd ? "活动已结束" : "您的名次已发生变化"));
        }));
    whileEntered_.push_back(events.registerEventListener<event::GlobalArena_CurrentPlayerChanged>([] {
        if (const GlobalArenaEntry* opponent = GlobalArenaData::get().getCurrentEnemyData()) {
            showTips(getLang("挑战对手已经变化为%s", opponent->record.name()));
        }
    }));
}

void GlobalArenaManager::exit() {
    isInGlobalArena = false;
    whileEntered_.clear();
}

// The server's times win over the table, but only when all three are present, so that a season is
// never mixed from both sources. No value means that the table has no season left.
std::optional<GlobalArenaManager::Season> GlobalArenaManager::getCurrentSeason() {
    const pb::DseGlobalArenaData* record = ownRecord();
    if (record && record->has_starttime() && record->has_endtime() && record->has_worshipendtime()) {
        return Season{record->starttime(), record->endtime(), record->worshipendtime()};
    }

    if (seasons_.empty()) {
        for (const GlobalArenaDataTemplate& row : GlobalArenaDataTemplate::all()) {
            seasons_.push_back({tableTime(row.starttime), tableTime(row.endtime), tableTime(row.worshiptimeend)});
        }
        // The order matters because seasonIndex_ only moves forward: it skips seasons whose
        // worship time is over and never looks back at them. The season found may therefore still
        // lie ahead, which getOpenStatus() checks.
        sortOn(seasons_, SortOrder::Ascending, &Season::starttime);
    }
    while (seasonIndex_ < seasons_.size() && Time::getTime() >= seasons_[seasonIndex_].worshiptimeend) ++seasonIndex_;
    if (seasonIndex_ == seasons_.size()) return std::nullopt;
    return seasons_[seasonIndex_];
}

// Each window includes its first second and excludes its last bound. With a start of 100, an end
// of 200 and worship until 300, the arena is closed at 99, open at 100, in worship at 200 and
// closed at 300. Below the level limit it counts as closed at all times, so reaching that level in
// mid-season looks like an opening to poll().
GlobalArenaManager::OpenStatus GlobalArenaManager::getOpenStatus() {
    if (PlayerData::get().level < getLimitLevel()) return OpenStatus_Close;

    const std::optional<Season> season = getCurrentSeason();
    const std::int64_t now = Time::getTime();
    if (!season || now < season->starttime) return OpenStatus_Close;
    if (now < season->endtime) return OpenStatus_Open;
    return now < season->worshiptimeend ? OpenStatus_Worship : OpenStatus_Close;
}

std::int64_t GlobalArenaManager::getSeasonEndTime() {
    // The season is looked up again after isOpen(), and an empty result gives 0 as well.
    return isOpen() ? getCurrentSeason().value_or(Season{}).endtime : 0;
}

// Without a record this says yes, so that followWorship() does not light the icon before the
// server has told anything.
bool GlobalArenaManager::hasWorshiped() {
    return !ownRecord() || ownRecord()->isworship();
}

int GlobalArenaManager::getLimitLevel() {
    return GlobalArenaBaseDataTemplate::nearest(1).LevelLimit;
}

void GlobalArenaManager::startPolling() {
    // The buttons' event can come more than once, and without this each one would leave another
    // timer running.
    Scheduler::get().unschedule(pollTimer_);
    poll();
    pollTimer_ = Scheduler::get().schedule([this] { poll(); }, 1);
}

void GlobalArenaManager::poll() {
    const OpenStatus status = getOpenStatus();
    // The new status is stored and compared in one step. At first the optional is empty and equals
    // no status, so the first poll always announces something, even a closed arena. Later polls
    // pass only when the window changes.
    if (std::exchange(announcedStatus_, status) == status) return;

    switch (status) {
        case OpenStatus_Open:
            postEvent(event::GlobalArena_Start{});
            showIcon(!switchedOff_);
            break;
        case OpenStatus_Worship:
            postEvent(event::GlobalArena_WorshipStart{});
            postEvent(event::GlobalArenaUnreadBattleLog{.visible = false});
            // Whoever is inside the arena gets the toast about the end from this, through the
            // listener of enter().
            postEvent(event::GlobalArena_BeAttacked{.isEnd = true});
            break;
        case OpenStatus_Close:
            postEvent(event::GlobalArena_End{});
            showIcon(false);
            break;
    }
    // The menu has only now got its buttons, or the window is a new one: what was announced before no longer counts.
    announcedWorship_.reset();
    // In the worship window this call sets the icon, which the case above leaves alone.
    followWorship();
}

void GlobalArenaManager::followWorship() {
    if (getOpenStatus() != OpenStatus_Worship) return announcedWorship_.reset();

    const bool done = hasWorshiped();
    // After a reset the optional is empty, so the first call in a window always sets the icon.
    // Later calls act only when the answer flips, for instance hiding it once the player has
    // worshipped.
    if (std::exchange(announcedWorship_, done) != done) showIcon(!done && !switchedOff_);
}

void GlobalArenaManager::onPlayerChange() {
    const pb::DseGlobalArenaData* record = ownRecord();
    if (record) applyBand(record->gradelevelid());

    // Only an explicit false from the server switches the arena off; a missing field or record
    // leaves it on.
    const bool wasOff = std::exchange(switchedOff_, record && record->has_isopen() && !record->isopen());
    if (wasOff && !switchedOff_) {
        // Forgetting the last announcement makes followWorship() below set the icon again after
        // the switch comes back on. During a season that method does not touch the icon, so it is
        // shown here.
        announcedWorship_.reset();
        if (isOpen()) showIcon(true);
    }
    followWorship();
    // followWorship() acts only in the worship window and only on a change, so the icon is hidden
    // here for the other cases.
    if (switchedOff_) showIcon(false);
}

void GlobalArenaManager::applyBand(int bandId) {
    // A band of 0 carries no news and keeps the one in use. An unknown band becomes the default
    // one.
    if (bandId == 0) return;

    if (!GlobalArenaLevelDataTemplate::find(bandId)) bandId = GlobalArenaLevelDataTemplate::kDefaultBand;
    _gradelevelid = bandId;
    _levelIndex = GlobalArenaLevelDataTemplate::findOrBlank(bandId).battlefield;
}

// The sources are tried in order of preference, and each only while no band is set. The last line
// relies on kDefaultBand not being 0, since applyBand() would ignore that and leave the optional
// empty.
int GlobalArenaManager::getLevelRange() {
    const auto* entered = GlobalArenaData::get().getEnterData();
    if (!_gradelevelid && entered) applyBand(entered->gradelevelid());
    if (!_gradelevelid && ownRecord()) onPlayerChange();
    if (!_gradelevelid) applyBand(GlobalArenaLevelDataTemplate::kDefaultBand);
    return *_gradelevelid;
}

// A column's tables are built on first use. References stay valid when other columns are added,
// because std::map does not move its elements. Before any band is known, column 1 is read.
const GlobalArenaBand& GlobalArenaManager::band() {
    return bands_.try_emplace(_levelIndex, _levelIndex).first->second;
}

GlobalArenaRatio GlobalArenaManager::ownRatio() {
    const pb::DseGlobalArenaData* record = ownRecord();
    return record ? band().getRatioInfoByGradeAndRank(record->gradeid(), record->graderank()) : GlobalArenaRatio{};
}

void GlobalArenaManager::onMineChange() {
    // Each change replaces the pending timer, so at most one growth is waiting.
    Scheduler::get().unschedule(mineTimer_);
    const GlobalArenaMine mine = GlobalArenaData::get().getMineData();
    if (!isOpen() || mine.scoretime == 0) return;

    mineTimer_ = Scheduler::get().scheduleOnce([this] { growFuel(); }, secondsToNextGrowth(mine.scoretime));
    // The notice limit is in hundredths of the store's size.
    const std::int64_t fullShare = GlobalArenaBaseDataTemplate::nearest(1).shopNoticeLimit;
    // The 64-bit product cannot overflow as an int might. With a store of 1000 and a limit of 80,
    // the notice starts at a score of 800, where both sides are 80000.
    postEvent(event::GlobalArenaMineFull{.full = std::int64_t{mine.score} * 100 >= ownRatio().gatherLimit * fullShare});
}

void GlobalArenaManager::growFuel() {
    const GlobalArenaRatio ratio = ownRatio();
    GlobalArenaMine mine = GlobalArenaData::get().getMineData();
    mine.scoretime = Time::getTime();
    // A score of 950 with a speed of 100 and a limit of 1000 grows to 1000. One already above the
    // limit is kept, not cut down. The time moves on even when the store is full.
    if (mine.score < ratio.gatherLimit) mine.score = std::min(mine.score + ratio.gatherSpeed, ratio.gatherLimit);
    GlobalArenaData::get().setMineData(mine);
}

void GlobalArenaManager::requestAgainSoon(bool evenIfAway) {
    if (PlayerData::get().level < getLimitLevel()) return;

    // The delay varies, so that not all players ask in the same instant.
    Scheduler::get().scheduleOnce(
        [this, evenIfAway] {
            // Whether the player is inside is asked when the delay is over, so entering or leaving
            // meanwhile still leads to the right request.
            if (isInGlobalArena) {
                GlobalArenaData::get().requestEnterData(true);
            } else if (evenIfAway) {
                GlobalArenaData::get().requestPlayerData(true);
            }
        },
        1 + Random::get().real());
}

}  // namespace zorvy
