/*
 * Runs the medals: finding them by exploration, feeding them to each other, remoulding, locking,
 * selling and reducing them. The list and the current exploration scene live in one saved
 * DseMedalList, which medals() opens for the handlers, and new medals are made by addMedal. Level
 * and experience are tied together by levelFor and newPoint, and remouldSpent tells what selling
 * or reducing gives back for remoulds. Apart from explorations for gold, which pay search by
 * search, the handlers make their checks before they change a medal.
 */
#include "tools/sandbox/features/Medals.h"

#include <algorithm>
#include <set>

#include "base/Random.h"
#include "tables/MedalTables.h"
#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Chance.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Tasks.h"

namespace zorvy::sandbox {
namespace {

// explore and reduce hold to this limit themselves; addMedal does not check it, so a new caller
// has to.
constexpr int kMostMedals = 200;
constexpr int kDiamondsPerExploration = 100;
/// The scene that an exploration for diamonds searches, and the last, where it may not.
constexpr int kDiamondScene = 3;
constexpr int kTopScene = 4;
constexpr int kTopLevel = 100;

/// The request's `type`.
enum class Kind { GoldOnce = 1, GoldTen, GoldFifty, DiamondOnce, DiamondTen, DiamondFifty, GoldFiveHundred };

enum class Exploring {
    Done = 0,
    ShortOfDiamonds = 2,
    AtTheTopScene = 3,
    VipTooLow = 4,
    TooManyMedals = 5,
    ShortOfGold = -2,
};

// The unused names hold their places, so that BadMedalInList stays 5 and Remoulded 7.
enum class Eating { Done, NoSuchMedal, AtTheTop, Unused, Unused2, BadMedalInList, Unused3, Remoulded };

int countOf(Kind kind) {
    switch (kind) {
        case Kind::GoldTen:
        case Kind::DiamondTen: return 10;
        case Kind::GoldFifty:
        case Kind::DiamondFifty: return 50;
        case Kind::GoldFiveHundred: return 500;
        // The single searches and any unknown type count as one; an unknown type is also not for
        // diamonds, so it runs as one search for gold.
        default: return 1;
    }
}

bool isForDiamonds(Kind kind) {
    return kind == Kind::DiamondOnce || kind == Kind::DiamondTen || kind == Kind::DiamondFifty;
}

/// The batches beyond one need a VIP level, as the VIP table lists.
bool vipAllows(Kind kind) {
    const VipTemplate& vip = vipRow();
    switch (kind) {
        case Kind::GoldTen: return vip.autoExplore >= 1;
        case Kind::GoldFifty: return vip.autoExplore >= 2;
        case Kind::GoldFiveHundred: return vip.autoExplore >= 3;
        case Kind::DiamondFifty: return vip.fiftySeniorExplore > 0;
        // DiamondTen ends here as well, so ten searches for diamonds need no VIP right.
        default: return true;
    }
}

int drawIn(int scene) {
    std::vector<int> ids;
    std::vector<int> weights;
    for (const MedaldropDataTemplate& row : MedaldropDataTemplate::all()) {
        ids.push_back(row.id);
        // Each row has one weight per scene, and the clamp keeps the column within 0 to 4.
        weights.push_back(row.Rnd[static_cast<std::size_t>(std::clamp(scene, 0, kTopScene))]);
    }
    return drawWeighted(ids, weights);
}

/// Each search for gold pays the scene's price, and then goes on to the next scene or back to the first.
Exploring explore(const pb::DceMedal& request, pb::DseMedal& reply) {
    const auto kind = static_cast<Kind>(request.type());
    const int count = countOf(kind);
    if (!vipAllows(kind)) return Exploring::VipTooLow;
    // The whole batch must fit before anything is paid: with 190 medals a batch of ten passes,
    // with 191 it is refused.
    if (medals().size() + count > kMostMedals) return Exploring::TooManyMedals;
    pb::DseMedalList& list = saved<pb::DseMedalList>();
    if (isForDiamonds(kind)) {
        if (list.medalscene() >= kTopScene) return Exploring::AtTheTopScene;
        // A batch for diamonds is paid at once, ten searches costing 1000, so it is drawn in full
        // or not at all.
        if (!pay(diamonds(std::int64_t{kDiamondsPerExploration} * count))) return Exploring::ShortOfDiamonds;
        for (int draw = 0; draw < count; ++draw) reply.add_medallist(addMedal(drawIn(kDiamondScene)).medalid());
        reply.set_count(count);
        countMission(DailyMission::MedalExplore);
        return Exploring::Done;
    }
    for (int draw = 0; draw < count; ++draw) {
        // The saved scene counts from 0 and the table's rows from 1, so scene 0 reads row 1. The
        // row is looked up again for each search, as the scene may have moved.
        const MedalsalvageDataTemplate* scene = MedalsalvageDataTemplate::find(list.medalscene() + 1);
        // Running out of gold halfway ends the batch but keeps the medals found so far. Only a
        // batch without a single medal is reported as ShortOfGold.
        if (!scene || !pay(gold(scene->cost))) break;
        reply.add_medallist(addMedal(drawIn(list.medalscene())).medalid());
        // The chance is in ten-thousandths: a probability of 2500 goes onwards for rolls 1 to
        // 2500, one time in four. Any other roll falls back to scene 0, and a success at scene 4
        // stays there.
        const bool onwards = Random::get().integer(1, 10000) <= scene->probability;
        list.set_medalscene(onwards ? std::min(list.medalscene() + 1, kTopScene) : 0);
    }
    if (reply.medallist().empty()) return Exploring::ShortOfGold;
    reply.set_count(reply.medallist_size());
    countMission(DailyMission::MedalExplore);
    return Exploring::Done;
}

/// The highest level whose experience, with that of every level below, the medal has gathered.
int levelFor(int quality, std::int64_t point) {
    int level = 0;
    for (const MedalexpDataTemplate& row : MedalexpDataTemplate::all()) {
        // The columns start at quality 2: quality 2 reads column 0, quality 5 and above column 3.
        const int needed = row.exp[static_cast<std::size_t>(std::clamp(quality - 2, 0, 3))];
        if (level >= kTopLevel || point < needed) break;
        // The table lists the cost of each single level, so it is taken off step by step. With
        // costs of 100, 200 and 400, 350 points leave 250, then 50, which is short of 400: level
        // 2. This relies on the rows rising by level.
        point -= needed;
        level = row.level;
    }
    // Even a medal with too few points for the first row has level 1.
    return std::max(level, 1);
}

/// What a new medal of the template holds: the experience of its first level, or what an experience medal gives.
int newPoint(const MedalDataTemplate& row) {
    // This must agree with levelFor, which takes the first level's cost off the points too. Below
    // quality 2 a medal starts with 0.
    const MedalexpDataTemplate* first = MedalexpDataTemplate::find(1);
    if (row.medalType == MedalType::Experience) return row.exp;
    return first && row.quality >= 2 ? first->exp[static_cast<std::size_t>(std::min(row.quality - 2, 3))] : 0;
}

/// The medal takes the experience of those it absorbs: what each gives, and what each had gathered since it was found.
Eating eat(const pb::DceMedalEat& request, pb::DseMedalEat& reply) {
    pb::MedalData* target = findById(medals(), request.id());
    if (!target) return Eating::NoSuchMedal;
    const MedalDataTemplate* row = MedalDataTemplate::find(target->medalid());
    if (!row || row->quality <= 1) return Eating::NoSuchMedal;
    if (target->level() >= kTopLevel) return Eating::AtTheTop;
    std::int64_t gained = 0;
    // This pass only checks and adds up. The target is written and the food erased after the whole
    // list has passed, so a refusal leaves every medal as it was.
    for (const std::string& id : request.medallist()) {
        const pb::MedalData* food = findById(medals(), id);
        if (!food || id == request.id() || food->equipedtankid() != kNoId || food->lock()) {
            return Eating::BadMedalInList;
        }
        if (food->remouldlevel() > 0) return Eating::Remoulded;
        const MedalDataTemplate& foodRow = MedalDataTemplate::findOrBlank(food->medalid());
        // An experience medal gives the points it holds. Another gives its template's experience
        // and what it has beyond its starting points: with exp 50, a start of 100 and 130 points
        // now, that is 50 + 30 = 80.
        gained += foodRow.medalType == MedalType::Experience
                      ? food->point()
                      : foodRow.exp + std::max<std::int64_t>(food->point() - newPoint(foodRow), 0);
    }
    const std::int64_t point = target->point() + gained;
    // The saved field has 32 bits, so the stored sum is capped, while the level is worked out from
    // the full 64-bit one.
    target->set_point(static_cast<std::int32_t>(std::min<std::int64_t>(point, INT32_MAX)));
    target->set_level(levelFor(row->quality, point));
    for (const std::string& id : request.medallist()) eraseById(medals(), id);
    *reply.mutable_medallist() = request.medallist();
    return Eating::Done;
}

enum class Exchanging { Done, NothingToCombine };

/// The experience medals become one of the largest kind, which keeps all of their experience.
Exchanging combineExperience(const pb::DceExpMedalExchange&, pb::DseExpMedalExchange& reply) {
    const MedalDataTemplate* largest = nullptr;
    for (const MedalDataTemplate& row : MedalDataTemplate::all()) {
        if (row.medalType == MedalType::Experience && (!largest || row.exp > largest->exp)) largest = &row;
    }
    std::int64_t sum = 0;
    int combined = 0;
    for (const pb::MedalData& medal : medals()) {
        if (MedalDataTemplate::findOrBlank(medal.medalid()).medalType != MedalType::Experience) continue;
        sum += medal.point();
        ++combined;
    }
    // A single experience medal is left alone, and nothing has been removed up to here.
    if (!largest || combined < 2) return Exchanging::NothingToCombine;
    auto& list = medals();
    // Going backwards keeps the indexes still to be visited valid when an entry is deleted.
    for (int index = list.size() - 1; index >= 0; --index) {
        if (MedalDataTemplate::findOrBlank(list.Get(index).medalid()).medalType == MedalType::Experience) {
            list.DeleteSubrange(index, 1);
        }
    }
    // The template's own experience, set by addMedal, is replaced by the sum: medals of 500 and
    // 700 become one of 1200. At least two were removed for this one, so the limit needs no check.
    addMedal(largest->id).set_point(static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX)));
    listRewards({{RewardKind::Medal, largest->id, 1}}, *reply.mutable_droplist()->mutable_droplist());
    return Exchanging::Done;
}

enum class Locking { Done, NoSuchMedal, AlreadyLocked };

Locking lock(const pb::DceLockMedal& request, pb::DseLockMedal&) {
    pb::MedalData* medal = findById(medals(), request.medalid());
    if (!medal) return Locking::NoSuchMedal;
    // Type 0 locks and any other value unlocks. Unlocking a medal that is not locked still counts
    // as Done.
    const bool locking = request.type() == 0;
    if (locking && medal->lock()) return Locking::AlreadyLocked;
    medal->set_lock(locking);
    return Locking::Done;
}

/// The merit points that went into a medal's remoulds.
std::int64_t remouldSpent(const pb::MedalData& medal) {
    const std::vector<int>& costs = MedalDataTemplate::findOrBlank(medal.medalid()).remouldCostPoint;
    std::int64_t spent = 0;
    // Level n has paid the first n costs: level 2 with costs of 10, 20 and 40 gives 30.
    for (int level = 0; level < medal.remouldlevel() && level < std::ssize(costs); ++level) spent += costs[level];
    return spent;
}

enum class Selling { Done, NoneChosen, NotSpare };

/// Spare medals go for their merit points and those of their remoulds; the experience they gathered is lost.
Selling sell(const pb::DceDecomposeMedal& request, pb::DseDecomposeMedal&) {
    // The set drops repeated ids. A medal named twice is sold once, and the second pass never
    // looks for one that it has already erased.
    const std::set<std::string> ids(request.medalidlist().begin(), request.medalidlist().end());
    if (ids.empty()) return Selling::NoneChosen;
    // All medals are checked before the first is erased, so one that is not spare stops the whole
    // sale, and the next loop can use findById without a null check.
    for (const std::string& id : ids) {
        const pb::MedalData* medal = findById(medals(), id);
        if (!medal || medal->equipedtankid() != kNoId || medal->lock()) return Selling::NotSpare;
    }
    std::int64_t points = 0;
    for (const std::string& id : ids) {
        const pb::MedalData& medal = *findById(medals(), id);
        points += MedalDataTemplate::findOrBlank(medal.medalid()).decomposepoints + remouldSpent(medal);
        eraseById(medals(), id);
    }
    if (points > 0) give({RewardKind::Exploit, 0, points});
    return Selling::Done;
}

enum class Reducing { Done, NoSuchMedal, NotRaised, TooManyMedals };

/// The medal goes back to its first level and loses its remoulds. What it gathered comes back as one experience medal
/// of the largest kind, holding all of it, and the remoulds' merit points come back whole.
Reducing reduce(const pb::DceReductionMedal& request, pb::DseReductionMedal&) {
    pb::MedalData* medal = findById(medals(), request.medalid());
    const MedalDataTemplate* row = medal ? MedalDataTemplate::find(medal->medalid()) : nullptr;
    if (!row || row->quality < 2) return Reducing::NoSuchMedal;
    const std::int64_t gathered = std::max<std::int64_t>(medal->point() - newPoint(*row), 0);
    if (gathered == 0 && medal->remouldlevel() == 0 && medal->level() <= 1) return Reducing::NotRaised;
    // The medal itself stays, so the experience medal needs a place of its own; with nothing
    // gathered, a full list is no obstacle.
    if (gathered > 0 && medals().size() >= kMostMedals) return Reducing::TooManyMedals;
    // The refund is worked out from the remould level, so it has to come before that is set to 0.
    if (const std::int64_t points = remouldSpent(*medal); points > 0) give({RewardKind::Exploit, 0, points});
    medal->set_level(1);
    medal->set_point(newPoint(*row));
    medal->set_remouldlevel(0);
    medal->set_remouldpoint(0);
    const MedalDataTemplate* largest = nullptr;
    for (const MedalDataTemplate& kind : MedalDataTemplate::all()) {
        if (kind.medalType == MedalType::Experience && (!largest || kind.exp > largest->exp)) largest = &kind;
    }
    if (gathered > 0 && largest) {
        addMedal(largest->id).set_point(static_cast<std::int32_t>(std::min<std::int64_t>(gathered, INT32_MAX)));
    }
    return Reducing::Done;
}

enum class Remoulding { Done, NoSuchMedal, AtTheTop, ShortOfPoints };

/// Each remould level costs the merit points that the template lists for it.
Remoulding remould(const pb::DceRemouldMedal& request, pb::DseRemouldMedal&) {
    pb::MedalData* medal = findById(medals(), request.id());
    const MedalDataTemplate* row = medal ? MedalDataTemplate::find(medal->medalid()) : nullptr;
    if (!row || row->quality < 2) return Remoulding::NoSuchMedal;
    const int level = medal->remouldlevel();
    // The current level is the index of the next step, so three entries in both lists allow levels
    // up to 3.
    if (level >= std::ssize(row->remouldValue) || level >= std::ssize(row->remouldCostPoint)) {
        return Remoulding::AtTheTop;
    }
    const int cost = row->remouldCostPoint[static_cast<std::size_t>(level)];
    // Paying is the last condition, so the refusals above cost nothing.
    if (!pay({RewardKind::Exploit, 0, cost})) return Remoulding::ShortOfPoints;
    medal->set_remouldlevel(level + 1);
    medal->set_remouldpoint(medal->remouldpoint() + cost);
    return Remoulding::Done;
}

}  // namespace

List<pb::MedalData>& medals() {
    return *saved<pb::DseMedalList>().mutable_medal()->mutable_list();
}

pb::MedalData& addMedal(int templateId) {
    const MedalDataTemplate& row = MedalDataTemplate::findOrBlank(templateId);
    pb::MedalData& medal = *medals().Add();
    medal.set_id(newId());
    medal.set_medalid(templateId);
    medal.set_level(1);
    // A medal's experience counts that of every level up to its own, the first too.
    medal.set_point(newPoint(row));
    // The checks for spare medals compare with kNoId, so a new medal must carry it to be eaten or
    // sold.
    medal.set_equipedtankid(kNoId);
    return medal;
}

void installMedals() {
    keepAsRecords(RewardKind::Medal, medals, &pb::MedalData::medalid, addMedal);
    keepInStacks(RewardKind::MedalPiece, pb::DseMedalPieceList::default_instance());
    publish<pb::DseMedalList>();
    publish<pb::DseMedalPieceList>();
    // Opening the submessage marks it as present, so a player without medals has an empty list
    // rather than none.
    onNewPlayer([] { saved<pb::DseMedalList>().mutable_medal(); });
    handle(explore);
    handle(eat);
    handle(lock);
    handle(sell);
    handle(reduce);
    handle(remould);
    handle(combineExperience);
}

}  // namespace zorvy::sandbox
