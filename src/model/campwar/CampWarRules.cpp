/*
 * Turns rows of the camp war design tables into prices, colours, flag pictures, buffs and
 * reputation. The functions are free and stateless, apart from two sorted key lists that are built
 * at first use and then kept. Where the two kinds of war have separate tables, a `global` flag
 * picks the set, and callers must pass the kind of war they are in. The reward functions build on
 * each other: a place becomes a band key, the key finds a row, and the level group picks the entry
 * within that row.
 */
#include "model/campwar/CampWarRules.h"

#include <algorithm>

#include "core/Global.h"
#include "model/campwar/CampWarState.h"
#include "tables/CampWarTables.h"
#include "tables/SkillTables.h"

namespace zorvy::CampWarRules {
namespace {

template <class Row>
Settings read(const Row& row) {
    // The clearing costs are not named here, so they stay 0; `settings` fills them in for the
    // cross-server war alone.
    return {.reqLevel = row.reqLevel,
            .beginDay = row.beginDay,
            .detectCost = row.detectCost,
            .bloodTimes = row.bloodTimes,
            .bloodCost = row.bloodCost,
            .bloodCostPlus = row.bloodCostPlus,
            .bloodCostMorale = row.bloodCostMorale};
}

struct MoraleBand {
    int from = 0;
    Color colour;
};

// Bands must stand from the highest floor down, because `moraleColour` takes the first one that
// the morale reaches. Morale 45 is yellow here but green in the cross-server list, whose top floor
// is 40.
constexpr MoraleBand kOneServerMorale[] = {{60, {0, 205, 0}}, {30, {255, 255, 0}}, {0, {255, 0, 0}}};
constexpr MoraleBand kCrossServerMorale[] = {{40, {0, 205, 0}}, {20, {255, 255, 0}}, {0, {255, 0, 0}}};

template <class Map>
const Map* portRow(int portId) {
    return Map::find(portId);
}

}  // namespace

Settings settings(bool global) {
    if (!global) return read(CampBattleBaseDataTemplate::findOrBlank(1));
    const GlobalCampBattleBaseDataTemplate& row = GlobalCampBattleBaseDataTemplate::findOrBlank(1);
    Settings kept = read(row);
    kept.clearCDCost = row.clearCDCost;
    kept.clearCDCostPlus = row.clearCDCostPlus;
    return kept;
}

int levelLimit(bool global) {
    return settings(global).reqLevel;
}

std::int64_t bloodPrice(bool global, int bought) {
    const Settings row = settings(global);
    // The step is widened before it is multiplied, so a huge count cannot overflow an int. With a
    // base of 10 and a step of 5, the price after 3 purchases is 25.
    return row.bloodCost + std::int64_t{row.bloodCostPlus} * bought;
}

std::int64_t clearPrice(int cleared) {
    const Settings row = settings(true);
    return row.clearCDCost + std::int64_t{row.clearCDCostPlus} * cleared;
}

std::optional<Color> moraleColour(bool global, int morale) {
    for (const MoraleBand& band : global ? std::span(kCrossServerMorale) : std::span(kOneServerMorale)) {
        if (morale >= band.from) return band.colour;
    }
    return std::nullopt;
}

// The ranges do not follow the order of the enum: below 10 is Home, 10 to 19 Mid, 20 to 39 Holy,
// and 40 upwards Low.
PortLevel portLevel(int portId) {
    if (portId < 10) return PortLevel::Home;
    if (portId < 20) return PortLevel::Mid;
    if (portId < 40) return PortLevel::Holy;
    return PortLevel::Low;
}

Color mapCampColour(int camp) {
    switch (camp) {
        case 1: return {0, 201, 255};
        case 2: return {26, 255, 67};
        case 3: return {255, 46, 46};
        default: return {80, 80, 80};
    }
}

std::string portFlag(int owner, PortLevel level, bool active) {
    static constexpr const char* kHomes[] = {"camp_big_zhengyi.png", "camp_big_rongyao.png", "camp_big_tiexue.png"};
    // By owner 1 to 4: middle, holy and low ports.
    static constexpr int kFlags[4][3] = {{6, 10, 2}, {7, 11, 3}, {5, 9, 1}, {8, 12, 4}};
    // An owner outside 1 to 4 is drawn as the computer's camp, which also keeps the table indexes
    // below in range.
    const int camp = owner >= 1 && owner <= kNpcCamp ? owner : kNpcCamp;
    // This number stands for a home port of camp 4, which has no entry in `kHomes`.
    int number = 12;
    if (level == PortLevel::Home) {
        // A home picture is returned as it is, so `active` changes nothing for it.
        if (camp < kNpcCamp) return kHomes[camp - 1];
    } else {
        // Mid, Holy and Low are 2, 3 and 4, hence the columns 0 to 2. An active holy port of owner
        // 1 reads row 0, column 1, and gives "zyz-icon10_1.png".
        number = kFlags[camp - 1][static_cast<int>(level) - 2];
    }
    return fmt::format("zyz-icon{:02}{}.png", number, active ? "_1" : "");
}

std::vector<int> neighbours(bool global, int portId) {
    if (global) {
        const auto* row = GlobalCampBattleMapDataTemplate::find(portId);
        return row ? row->nearList : std::vector<int>{};
    }
    const auto* row = CampBattleMapDataTemplate::find(portId);
    return row ? row->nearList : std::vector<int>{};
}

std::string portName(bool global, int portId) {
    if (global) {
        const auto* row = GlobalCampBattleMapDataTemplate::find(portId);
        return row ? row->name : std::string();
    }
    const auto* row = CampBattleMapDataTemplate::find(portId);
    return row ? row->name : std::string();
}

std::optional<ExtraScore> extraScore(bool global, int attackNumber) {
    const int rows =
        global ? GlobalCampBattleLimitScoreDataTemplate::rowCount() : CampBattleLimitScoreDataTemplate::rowCount();
    // Rows are taken to be numbered from 1 without gaps, so the row count is also the last attack
    // that scores. With 5 rows, attack 2 leaves 3 more, attack 5 leaves 0 but still scores, and
    // attack 6 gives none.
    if (attackNumber > rows) return std::nullopt;
    const int extra = global ? GlobalCampBattleLimitScoreDataTemplate::findOrBlank(attackNumber).socre
                             : CampBattleLimitScoreDataTemplate::findOrBlank(attackNumber).socre;
    return ExtraScore{.score = extra, .attacksLeft = rows - attackNumber};
}

const CampBattleWinningDataTemplate* campBuff(int lastWinnerCamp, int winning) {
    // With 5 rows, a run of 8 wins reads row 5. A single win brings no buff, and neither does an
    // empty table, which caps the run at 0.
    const int streak = std::min(winning, CampBattleWinningDataTemplate::rowCount());
    if (lastWinnerCamp <= 0 || streak <= 1) return nullptr;
    return CampBattleWinningDataTemplate::find(streak);
}

int percentOf(int rate) {
    // Adding 99 before the division rounds up: 250 gives 3, while 200 stays 2.
    return rate <= 0 ? 0 : (rate + 99) / 100;
}

std::vector<CountryBuff> countryBuffs(const CampWarState& state) {
    std::vector<CountryBuff> buffs;
    // The place in the list decides the buff: the first country uses `buffType1`, the second
    // `buffType2`, and later ones are ignored. Countries without a row or buff are skipped, so a
    // place in the result does not tell which type it came from.
    for (std::size_t i = 0; i < state.countrybufflist.size() && i < 2; ++i) {
        const int country = state.countrybufflist[i];
        const CampBattleBuffDataTemplate* row = CampBattleBuffDataTemplate::find(country);
        if (!row) continue;
        const std::vector<int>& ids = i == 0 ? row->buffType1 : row->buffType2;
        const BuffDataTemplate* buff = ids.empty() ? nullptr : BuffDataTemplate::find(ids.front());
        if (!buff) continue;
        // The sign is dropped and the division rounds down, unlike `percentOf`: -1250 shows as 12.
        buffs.push_back({getCountry(country), std::abs(buff->buffValue) / 100});
    }
    return buffs;
}

const std::vector<int>& scoreKeys() {
    static const std::vector<int> keys = [] {
        std::vector<int> all;
        for (const auto& row : GlobalCampBattleScoreDataTemplate::all())
            all.push_back(row.id == 0 ? kBeyondLastBand : row.id);
        std::ranges::sort(all);
        return all;
    }();
    return keys;
}

int rewardRowOf(int rank) {
    if (rank <= 0) return 0;
    // The keys ascend, so the first one not below the place is its band. With keys 1, 3, 10 and
    // 99999, place 5 gets row 10, and place 11 gets 0, the id of the row beyond the last band.
    for (int key : scoreKeys()) {
        if (key >= rank) return key == kBeyondLastBand ? 0 : key;
    }
    return 0;
}

int entryOf(const std::vector<int>& list, int battlefield) {
    return battlefield >= 1 && battlefield <= std::ssize(list) ? list[battlefield - 1] : 0;
}

std::optional<int> reputationOf(bool global, int rank, int globalId, int score) {
    if (score <= 0) return 0;
    if (!global) {
        // A negative place is read as row 0, the same as no place.
        const CampBattleScoreDataTemplate* row = CampBattleScoreDataTemplate::find(std::max(rank, 0));
        return row ? std::optional(row->score) : std::nullopt;
    }
    const GlobalCampBattleLevelDataTemplate* group = GlobalCampBattleLevelDataTemplate::find(globalId);
    const GlobalCampBattleScoreDataTemplate* row = GlobalCampBattleScoreDataTemplate::find(rewardRowOf(rank));
    // Groups from 200 up are refused here just as `levelGroups` leaves them out; the two limits
    // must stay equal.
    if (!group || group->serverid >= 200 || !row) return std::nullopt;
    return entryOf(row->score, group->battlefield);
}

const std::vector<int>& levelGroups() {
    static const std::vector<int> groups = [] {
        std::vector<int> keys;
        for (const auto& row : GlobalCampBattleLevelDataTemplate::all()) {
            if (row.serverid < 200) keys.push_back(row.serverid);
        }
        std::ranges::sort(keys);
        return keys;
    }();
    return groups;
}

const GlobalCampBattleLevelDataTemplate* levelGroup(int key) {
    return GlobalCampBattleLevelDataTemplate::find(key);
}

std::optional<int> neighbourGroup(int key, int step) {
    const GlobalCampBattleLevelDataTemplate* group = levelGroup(key);
    if (!group) return std::nullopt;
    for (int other : levelGroups()) {
        // Paging steps by the row's id but returns its key. The lookup is not checked for null,
        // which relies on `find` using `serverid`, the field that `levelGroups` collects.
        if (levelGroup(other)->id == group->id + step) return other;
    }
    return std::nullopt;
}

bool isLastGroup(int key) {
    return !levelGroups().empty() && levelGroups().back() == key;
}

bool isFirstGroup(int key) {
    return !levelGroups().empty() && levelGroups().front() == key;
}

}  // namespace zorvy::CampWarRules
