/*
 * Holds the player's commanders in saved protocol messages and carries out the requests that
 * raise, promote, compose, retire and recruit them. A commander's row id joins his kind and his
 * rank: the hundreds name the kind, the last two digits the rank. Pieces, ownership and soul
 * prices therefore go by the first row of the hundred, while promotion moves the record on to its
 * next row. A handler checks the request, then takes payment, then changes the records, and
 * answers with a result code. installCaptains registers the handlers and the publishing, by which
 * changes in the list go out as differences.
 */
#include "tools/sandbox/features/Captains.h"

#include <algorithm>
#include <cmath>

#include "protocol/activity_draw.pb.h"
#include "tables/CaptainTables.h"
#include "tables/DrawWeightTables.h"
#include "tables/RankRewardTables.h"
#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Chance.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/LineUp.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/PointExchanges.h"

namespace zorvy::sandbox {
namespace {

/// The meanings of a list's `nsignal`.
enum class ListSignal { Whole, AddedOrChanged, Removed };

// An empty list sends nothing, so a change of one kind doesn't bring empty messages for the
// others.
void sendList(ListSignal signal, const List<pb::CaptainData>& records) {
    if (records.empty()) return;
    pb::DseCaptainList list;
    list.set_nsignal(static_cast<int>(signal));
    *list.mutable_captainlist() = records;
    sendBeforeChanges(list);
}

// One nsignal covers a whole message, so additions, changes and removals can't share one and go
// out as up to three.
void sendCaptainChanges(const pb::DseCaptainList& before, const pb::DseCaptainList& now) {
    const ListChanges changes(before.captainlist(), now.captainlist());
    sendList(ListSignal::AddedOrChanged, changes.added);
    sendList(ListSignal::AddedOrChanged, changes.changed);
    sendList(ListSignal::Removed, changes.removed);
}

// The values follow from the position, Done being 0 and VipTooLow 13. A new entry in the middle
// would renumber those after it.
enum class Result {
    Done,
    NotOpen,
    BadTable,
    LevelTooLow,
    NoSuchCaptain,
    ShortOfGold,
    ShortOfPieces,
    ShortOfDiamonds,
    ShortOfSouls,
    TooMany,
    TopLevel,
    WrongState,
    TurnedToPieces,
    VipTooLow
};

constexpr int kOpenLevel = 37;
// Promotion stops at this rank. The step from 5 to 6 is the red advance for orange commanders and
// better.
constexpr int kTopRank = 6;
constexpr int kMostCaptains = 200;
constexpr int kBatch = 10;
// Parting with a commander.
constexpr int kRetireDiamonds = 250;
constexpr int kSpecialFireDiamonds = 400;
// The part of gold and souls that comes back when a commander is retired without diamonds.
constexpr double kFireShare = 0.8;
// The advance into red, and what a red commander gives back.
constexpr int kRedAdvanceLevel = 80;
constexpr int kRedAdvanceSouls = 100;
constexpr int kRedAdvanceMedals = 150;
constexpr int kMedalOfValour = 1167;
// The limited-captain draw.

enum RecruitId { kJunior = 1, kMiddle = 2, kSenior = 3, kAce = 4 };
enum RecruitMode { kFree = 1, kDiamonds = 2, kOrder = 3 };

using Weights = CaptainRecruitRndDataTemplate;
using Pool = int Weights::*;

// The setters act on the saved record itself, so nothing has to be written back after a change.
pb::DseCaptainChargeCount& souls() {
    return saved<pb::DseCaptainChargeCount>();
}

pb::DseRecruitCaptainData& recruiting() {
    return saved<pb::DseRecruitCaptainData>();
}

const CaptainDataTemplate& rowOf(const pb::CaptainData& captain) {
    return CaptainDataTemplate::findOrBlank(captain.captainid());
}

// Integer division drops the rank: rows 1200 and 1203 both give 1200.
int firstRowOf(int templateId) {
    return templateId / 100 * 100;
}

/// Whether any rank of that commander is owned.
bool owns(int templateId) {
    return std::ranges::any_of(
        captains(), [&](const pb::CaptainData& c) { return firstRowOf(c.captainid()) == firstRowOf(templateId); });
}

// Pieces are looked up by the first row's pieceId, so the count is the same whatever rank is asked
// about.
std::int64_t piecesOf(int templateId) {
    return holding(RewardKind::CaptainPiece, CaptainDataTemplate::findOrBlank(firstRowOf(templateId)).pieceId);
}

// Gives the place in the battle line itself, so a caller can clear it through the pointer; null
// means the commander isn't fitted.
pb::BattleTankData* postOf(std::string_view captainId) {
    for (pb::BattleTankData& position : battleLine()) {
        if (position.captionid() == captainId) return &position;
    }
    return nullptr;
}

// The price of leaving a level stands in the row of the next one: going from 9 to 10 reads row 10.
// Past the table it is 0, which would make the step free, so callers must stop at the top level
// themselves.
int levelCost(int level, int quality) {
    const CaptainUpgradeDataTemplate* next = CaptainUpgradeDataTemplate::find(level + 1);
    if (!next || next->upgradeCost.empty()) return 0;
    // Qualities count from 1 and columns from 0. With five columns, quality 7 reads the fifth and
    // quality 0 the first.
    const int column = std::clamp(quality, 1, static_cast<int>(next->upgradeCost.size()));
    return next->upgradeCost[column - 1];
}

// Actions on one commander.

Result lockCaptain(const pb::DceCaptainLock& request, pb::DseCaptainLock&) {
    pb::CaptainData* captain = findById(captains(), request.id());
    if (!captain) return Result::NoSuchCaptain;
    // Type 0 locks and any other value unlocks. A locked commander can't be retired.
    captain->set_islock(request.type() == 0);
    return Result::Done;
}

Result equipCaptain(const pb::DceEquipCaptain& request, pb::DseEquipCaptain&) {
    if (!findById(captains(), request.captainid())) return Result::NoSuchCaptain;
    if (request.pos() < 0 || request.pos() >= battleLine().size()) return Result::WrongState;
    pb::BattleTankData& target = battleLine()[request.pos()];
    // A commander can only be fitted to a place that holds a ship.
    if (target.tankid() == kNoId || target.tankid().empty()) return Result::WrongState;
    // The old post is cleared before the new one is set, so a commander never holds two. Fitting
    // him again where he already stands works too: the place is cleared and then filled. Whoever
    // held the target place is simply replaced.
    if (pb::BattleTankData* before = postOf(request.captainid())) before->set_captionid(kNoId);
    target.set_captionid(request.captainid());
    return Result::Done;
}

Result unEquipCaptain(const pb::DceUnEquipCaptain& request, pb::DseUnEquipCaptain&) {
    pb::BattleTankData* post = postOf(request.id());
    if (!post) return Result::WrongState;
    post->set_captionid(kNoId);
    return Result::Done;
}

// The first level must be paid for or the request fails; with isauto, further levels follow for as
// long as the gold and the limit allow.
Result upgradeCaptain(const pb::DceUpgradeCaptain& request, pb::DseUpgradeCaptain&) {
    pb::CaptainData* captain = findById(captains(), request.id());
    if (!captain) return Result::NoSuchCaptain;
    if (request.isauto() && !vipRow().autoCaptainUp) return Result::VipTooLow;
    const int quality = rowOf(*captain).quality;
    // A commander can't outgrow the player: at player level 40 with a table of 100 rows the limit
    // is 40.
    const int top = std::min<int>(player().level(), CaptainUpgradeDataTemplate::rowCount());
    // The end of the table is tested before the player's level, so that a commander who is
    // finished for good isn't told to wait for the player.
    if (captain->level() >= CaptainUpgradeDataTemplate::rowCount()) return Result::TopLevel;
    if (captain->level() >= top) return Result::LevelTooLow;
    if (!pay(gold(levelCost(captain->level(), quality)))) return Result::ShortOfGold;
    captain->set_level(captain->level() + 1);
    // Running out of gold here only ends the loop. At least one level has been gained by then, so
    // the answer is still Done.
    while (request.isauto() && captain->level() < top && pay(gold(levelCost(captain->level(), quality)))) {
        captain->set_level(captain->level() + 1);
    }
    return Result::Done;
}

Result promoteCaptain(const pb::DceUpgradeMilitaryRank& request, pb::DseUpgradeMilitaryRank&) {
    pb::CaptainData* captain = findById(captains(), request.captainid());
    if (!captain) return Result::NoSuchCaptain;
    const CaptainDataTemplate& row = rowOf(*captain);
    if (row.transformId <= 0 || captain->militaryrank() >= kTopRank) return Result::TopLevel;
    // Only this last step, from rank 5 to 6, also costs advanced souls and medals and needs player
    // level 80.
    const bool redAdvance = row.quality >= Quality::Orange && captain->militaryrank() == kTopRank - 1;
    if (redAdvance && player().level() < kRedAdvanceLevel) return Result::LevelTooLow;
    // Despite its name, promoteCostSoul is counted in pieces.
    if (piecesOf(row.id) < row.promoteCostSoul) return Result::ShortOfPieces;
    // Souls and medals are checked before the first payment, because no later step gives gold or
    // pieces back.
    if (redAdvance &&
        (souls().advspirit() < kRedAdvanceSouls || holding(RewardKind::Item, kMedalOfValour) < kRedAdvanceMedals))
        return Result::ShortOfSouls;
    if (!pay(gold(row.promoteCostGold))) return Result::ShortOfGold;
    if (!pay({RewardKind::CaptainPiece, row.pieceId, row.promoteCostSoul})) return Result::ShortOfPieces;
    if (redAdvance) {
        if (!pay(item(kMedalOfValour, kRedAdvanceMedals))) return Result::ShortOfPieces;
        souls().set_advspirit(souls().advspirit() - kRedAdvanceSouls);
    }
    // Row and rank must move together: the sums made at retirement walk the rows from the first
    // one up to militaryrank.
    captain->set_captainid(row.transformId);
    captain->set_militaryrank(captain->militaryrank() + 1);
    return Result::Done;
}

// Composing.

int soulCost(int firstRow) {
    // The price depends on how often this commander was composed from souls before. The first time
    // costs the plain count; the second reads step 2, so a count of 200 with a per of 150 costs
    // 200 * 150 / 100 = 300.
    const CaptainChargeDataTemplate* charge = CaptainChargeDataTemplate::find(firstRow);
    if (!charge) return 0;
    const auto done = std::ranges::find(souls().chargelist(), firstRow, &pb::CaptainChargeCount::id);
    const int count = done == souls().chargelist().end() ? 0 : done->count();
    if (count == 0) return charge->count;
    const CaptainChargeCountTemplate* step = CaptainChargeCountTemplate::findOrLast(count + 1);
    return step ? charge->count * step->per / 100 : charge->count;
}

// The counter is made on the first composing and raises the price of the next, so it must run
// after soulCost has been read.
void countCompose(int firstRow) {
    auto& list = *souls().mutable_chargelist();
    const auto done = std::ranges::find(list, firstRow, &pb::CaptainChargeCount::id);
    pb::CaptainChargeCount& counter = done == list.end() ? *list.Add() : *done;
    counter.set_id(firstRow);
    counter.set_count(counter.count() + 1);
}

/// A commander who is owned already comes as the pieces of a whole one.
void receive(int firstRow) {
    const CaptainDataTemplate& row = CaptainDataTemplate::findOrBlank(firstRow);
    if (owns(firstRow)) return give({RewardKind::CaptainPiece, row.pieceId, row.turnPiece});
    addCaptain(firstRow);
}

// An owned commander is refused here, whereas receive would turn him into pieces.
Result composeFromPieces(int firstRow) {
    const CaptainDataTemplate* row = CaptainDataTemplate::find(firstRow);
    if (!row || row->pieceNum <= 0) return Result::BadTable;
    if (owns(firstRow)) return Result::WrongState;
    if (!pay({RewardKind::CaptainPiece, row->pieceId, row->pieceNum})) return Result::ShortOfPieces;
    addCaptain(firstRow);
    return Result::Done;
}

// Without the spirit flag pieces are used, for one commander or, when the id is 0, for all that
// can be completed. With it the commander is bought with souls, and one who is already owned comes
// as pieces.
Result chargeCaptain(const pb::DceChargeCaptain& request, pb::DseChargeCaptain&) {
    if (player().level() < kOpenLevel) return Result::NotOpen;
    if (!request.spirit()) {
        if (request.id() != 0) return composeFromPieces(firstRowOf(request.id()));
        // Everyone whom the pieces make whole.
        bool any = false;
        for (const CaptainDataTemplate& row : CaptainDataTemplate::all()) {
            // Only first rows are composed; the higher rows of a hundred are ranks of the same
            // commander.
            if (row.id % 100 != 0 || row.pieceNum <= 0 || owns(row.id) || piecesOf(row.id) < row.pieceNum) continue;
            // The call must stand left of the ||. On the right it would be skipped once one
            // commander had been made.
            any = composeFromPieces(row.id) == Result::Done || any;
        }
        return any ? Result::Done : Result::ShortOfPieces;
    }
    const int firstRow = firstRowOf(request.id());
    const CaptainChargeDataTemplate* charge = CaptainChargeDataTemplate::find(firstRow);
    if (!charge) return Result::BadTable;
    if (captains().size() >= kMostCaptains) return Result::TooMany;
    // Read before countCompose, which would otherwise charge this composing at the next one's
    // price.
    const int cost = soulCost(firstRow);
    const bool advanced = charge->type == SoulKind::Advanced;
    const int held = advanced ? souls().advspirit() : souls().spirit();
    if (held < cost) return Result::ShortOfSouls;
    // The souls are taken from the same purse that held was read from.
    advanced ? souls().set_advspirit(held - cost) : souls().set_spirit(held - cost);
    countCompose(firstRow);
    receive(firstRow);
    return Result::Done;
}

// Parting with commanders and pieces.

std::int64_t goldSpentOn(const pb::CaptainData& captain) {
    // Nothing records what was paid, so the sum is rebuilt from the tables. A commander at level 4
    // and rank 2 counts the steps from levels 1, 2 and 3 and the promotions of the first two rows.
    const int quality = rowOf(captain).quality;
    std::int64_t spent = 0;
    for (int level = 1; level < captain.level(); ++level) spent += levelCost(level, quality);
    for (int rank = 0; rank < captain.militaryrank(); ++rank) {
        spent += CaptainDataTemplate::findOrBlank(firstRowOf(captain.captainid()) + rank).promoteCostGold;
    }
    return spent;
}

// Counts promotions only. The pieces that make up the commander himself are added by
// retireCaptains.
std::int64_t piecesSpentOn(const pb::CaptainData& captain) {
    std::int64_t spent = 0;
    for (int rank = 0; rank < captain.militaryrank(); ++rank) {
        spent += CaptainDataTemplate::findOrBlank(firstRowOf(captain.captainid()) + rank).promoteCostSoul;
    }
    return spent;
}

/// The souls of so many pieces of that commander, at the share; white and green ones are never cut.
void giveSouls(int templateId, std::int64_t pieces, double share) {
    const CaptainDataTemplate& first = CaptainDataTemplate::findOrBlank(firstRowOf(templateId));
    const CaptainRetireDataTemplate* rate = CaptainRetireDataTemplate::find(first.quality);
    if (!rate || first.pieceNum <= 0) return;
    // Pieces are valued as parts of a whole set: 80 pieces in sets of 40, at a rate of 30, are
    // worth 60 souls, and 48 at a share of 0.8.
    const double value = static_cast<double>(pieces) * rate->count / first.pieceNum;
    if (rate->type == SoulKind::Advanced) {
        souls().set_advspirit(souls().advspirit() + static_cast<int>(std::floor(value * share)));
    } else {
        souls().set_spirit(souls().spirit() +
                           static_cast<int>(first.quality <= Quality::Green ? value : std::floor(value * share)));
    }
}

// Type 1 costs nothing but returns only the share. Type 2 costs diamonds and returns all of it.
// Type 3 costs more and gives the promotion pieces back as pieces instead of melting them to
// souls.
Result retireCaptains(const pb::DceRetireCaptain& request, pb::DseRetireCaptain&) {
    const int type = request.type();
    if (type < 1 || type > 3 || request.id().empty()) return Result::WrongState;
    // All the commanders are checked before anything is paid, so a single one who is locked or
    // fitted refuses the whole request.
    for (const std::string& id : request.id()) {
        const pb::CaptainData* captain = findById(captains(), id);
        if (!captain) return Result::NoSuchCaptain;
        if (captain->islock() || postOf(id)) return Result::WrongState;
    }
    // The diamonds are charged per commander: three of type 2 cost 750.
    if (type == 2 && !pay(diamonds(kRetireDiamonds * request.id_size()))) return Result::ShortOfDiamonds;
    if (type == 3 && !pay(diamonds(kSpecialFireDiamonds * request.id_size()))) return Result::ShortOfDiamonds;
    const double share = type == 1 ? kFireShare : 1;
    for (const std::string& id : request.id()) {
        const pb::CaptainData captain = *findById(captains(), id);
        const CaptainDataTemplate& first = CaptainDataTemplate::findOrBlank(firstRowOf(captain.captainid()));
        // The share also applies to gold, rounded down: 1001 spent at 0.8 gives 800.
        give(gold(static_cast<std::int64_t>(std::floor(goldSpentOn(captain) * share))));
        if (type == 3) {
            give({RewardKind::CaptainPiece, first.pieceId, piecesSpentOn(captain)});
        } else {
            // The commander goes with the whole sets of his pieces.
            const std::int64_t sets = first.pieceNum > 0 ? piecesOf(first.id) / first.pieceNum * first.pieceNum : 0;
            // With 95 pieces in sets of 40, 80 go and 15 stay.
            if (sets > 0 && !pay({RewardKind::CaptainPiece, first.pieceId, sets})) return Result::ShortOfPieces;
            // Three amounts are melted: what his promotions took, the one set he is worth himself,
            // and the loose sets just paid.
            giveSouls(first.id, piecesSpentOn(captain) + first.pieceNum + sets, share);
        }
        // A commander at the top rank also returns the price of the red advance, on top of the
        // souls above. For type 1 that is four fifths: 80 of 100 souls and 120 of 150 medals.
        if (captain.militaryrank() >= kTopRank) {
            const bool cut = type == 1;
            souls().set_advspirit(souls().advspirit() + (cut ? 80 : kRedAdvanceSouls));
            give(item(kMedalOfValour, cut ? 120 : kRedAdvanceMedals));
        }
        eraseById(captains(), id);
    }
    return Result::Done;
}

// The request names an owned commander, whose kind decides which pieces are sold. He himself is
// untouched.
Result sellPieces(const pb::DceSellCaptainPiece& request, pb::DseSellCaptainPiece&) {
    const pb::CaptainData* captain = findById(captains(), request.captianid());
    if (!captain) return Result::NoSuchCaptain;
    const CaptainDataTemplate& first = CaptainDataTemplate::findOrBlank(firstRowOf(captain->captainid()));
    if (first.pieceNum <= 0) return Result::BadTable;
    // Only whole sets are sold; the remainder stays with the player.
    const std::int64_t sellable = piecesOf(first.id) / first.pieceNum * first.pieceNum;
    if (sellable <= 0 || !pay({RewardKind::CaptainPiece, first.pieceId, sellable})) return Result::ShortOfPieces;
    giveSouls(first.id, sellable, request.type() == 2 ? 1 : kFireShare);
    return Result::Done;
}

// Recruiting.

bool flagAt(const google::protobuf::RepeatedField<bool>& flags, int id) {
    // Ids count from 1 and flags from 0. An id outside the list reads as not set.
    return id >= 1 && id <= flags.size() && flags[id - 1];
}

// The list isn't grown here: a flag without a slot is silently dropped, so the lists must be sized
// beforehand.
void setFlag(google::protobuf::RepeatedField<bool>* flags, int id) {
    if (id >= 1 && id <= flags->size()) flags->Set(id - 1, true);
}

bool useFree(const CaptainRecruitDataTemplate& row) {
    const int last = row.id <= recruiting().lasttimelist_size() ? recruiting().lasttimelist(row.id - 1) : 0;
    // A last time of 0 means never used, so the first free draw has no wait. After that it is
    // refused until now() reaches last + row.cd.
    if (row.freeCount <= 0 || (last != 0 && now() < last + row.cd)) return false;
    recruiting().set_lasttimelist(row.id - 1, now());
    return true;
}

bool payRecruit(const CaptainRecruitDataTemplate& row, int mode, bool ten) {
    switch (mode) {
        case kFree: return !ten && useFree(row);
        case kOrder: return row.itemId > 0 && pay(item(row.itemId, ten ? kBatch : 1));
        case kDiamonds: {
            // The discount holds for one single draw a day of each kind; setFlag marks it as used
            // once the diamonds are paid. Half of an odd price is rounded down.
            const bool discounted =
                !ten && vipRow().captionFirstDiscount && !flagAt(recruiting().vipchargedaylist(), row.id);
            const int price = ten ? row.creditmore : discounted ? row.credit / 2 : row.credit;
            if (price <= 0 || !pay(diamonds(price))) return false;
            if (discounted) setFlag(recruiting().mutable_vipchargedaylist(), row.id);
            // poolOf reads this flag to tell the first paid draw from later ones; only payment in
            // diamonds sets it.
            setFlag(recruiting().mutable_ischargedlist(), row.id);
            if (ten) {
                recruiting().set_seniorischargeten(true);
                recruiting().set_seniorten(true);
            }
            return true;
        }
        default: return false;
    }
}

// The answer rests on the times and flags that payRecruit changes, so it must be asked before
// paying.
Pool poolOf(const pb::DceRecruitCaptain& request) {
    const bool free = request.mode() == kFree;
    const int id = request.id();
    const bool firstFree = free && id <= recruiting().lasttimelist_size() && recruiting().lasttimelist(id - 1) == 0;
    const bool firstPaid = !free && !flagAt(recruiting().ischargedlist(), id);
    switch (id) {
        case kJunior: return &Weights::itemRnd1;
        case kMiddle:
            return firstFree   ? &Weights::firstfreeRnd2
                   : free      ? &Weights::freeRnd2
                   : firstPaid ? &Weights::firstRnd2
                               : &Weights::creditRnd2;
        case kSenior:
            // Ten at once have a pool of their own, so this comes before the tests for a first or
            // free draw.
            if (request.bten()) return &Weights::creditRnd3Ten;
            return firstFree   ? &Weights::firstfreeRnd3
                   : free      ? &Weights::freeRnd3
                   : firstPaid ? &Weights::firstRnd3
                               : &Weights::creditRnd3One;
        default: return &Weights::itemRnd4;
    }
}

/// A commander of the pool, or of the junior pool when that pool is empty.
int drawCaptain(Pool pool) {
    std::vector<int> kinds;
    std::vector<int> weights;
    for (const Weights& row : Weights::all()) {
        kinds.push_back(row.id);
        weights.push_back(row.*pool);
    }
    // Without a positive weight there is nothing to draw from. The junior pool is tried once, and
    // if it is empty as well the answer is 0, which ends the recursion.
    if (std::ranges::all_of(weights, [](int weight) { return weight <= 0; }))
        return pool == &Weights::itemRnd1 ? 0 : drawCaptain(&Weights::itemRnd1);
    return drawWeighted(kinds, weights);
}

// Recruiting answers with codes of its own, which differ from Result: ListFull is 6 here and
// TooMany is 9 there.
enum class Recruiting { Done, NotOpen, NoSuchKind, ListFull = 6, Unpaid = 7 };

Recruiting recruitCaptains(const pb::DceRecruitCaptain& request, pb::DseRecruitCaptain& reply) {
    const CaptainRecruitDataTemplate* row = CaptainRecruitDataTemplate::find(request.id());
    if (!row) return Recruiting::NoSuchKind;
    if (player().level() < kOpenLevel) return Recruiting::NotOpen;
    const int count = request.bten() ? kBatch : 1;
    // Room is asked for the whole batch, though owned commanders would only turn to pieces. With
    // 190 held ten may be drawn, with 191 not.
    if (captains().size() + count > kMostCaptains) return Recruiting::ListFull;
    // Chosen before payRecruit, which would already have marked a first draw as used.
    const Pool pool = poolOf(request);
    if (!payRecruit(*row, request.mode(), request.bten())) return Recruiting::Unpaid;
    for (int draw = 1; draw <= count; ++draw) {
        // The last of a senior ten comes from the orange weights instead of the common ones.
        const bool promised = pool == &Weights::creditRnd3Ten && draw == count;
        const int drawn = drawCaptain(promised ? &Weights::creditRnd3Orange : pool);
        // Asked before receive, after which the commander would count as owned in any case. A
        // commander drawn twice in one batch is thus marked as pieces the second time.
        reply.add_ispiecelist(owns(drawn));
        reply.add_idlist(drawn);
        receive(drawn);
    }
    give(gold(std::int64_t{row->gamblegold} * count));
    earnRecruitPoints(request.id(), request.bten());
    return Recruiting::Done;
}

}  // namespace

List<pb::CaptainData>& captains() {
    return *saved<pb::DseCaptainList>().mutable_captainlist();
}

pb::CaptainData& addCaptain(int templateId) {
    pb::CaptainData& captain = *captains().Add();
    captain.set_id(newId());
    captain.set_captainid(templateId);
    captain.set_level(1);
    // The rank comes from the last two digits of the row: 1200 starts at 0 and 1203 at 3.
    captain.set_militaryrank(templateId % 100);
    return captain;
}

void installCaptains() {
    keepAsRecords(RewardKind::Captain, captains, &pb::CaptainData::captainid, addCaptain);
    keepInStacks(RewardKind::CaptainPiece, pb::DseCaptainPieceList::default_instance());
    publishChanges(sendCaptainChanges);
    publish<pb::DseCaptainPieceList>();
    publish<pb::DseCaptainChargeCount>();
    publish<pb::DseRecruitCaptainData>();
    handle(lockCaptain);
    handle(equipCaptain);
    handle(unEquipCaptain);
    handle(upgradeCaptain);
    handle(promoteCaptain);
    handle(chargeCaptain);
    handle(retireCaptains);
    handle(sellPieces);
    handle(recruitCaptains);
    onNewDay([] {
        recruiting().mutable_vipchargedaylist()->Clear();
        // Clearing first matters: Resize alone fills only new slots and would keep yesterday's
        // flags.
        recruiting().mutable_vipchargedaylist()->Resize(4, false);
        recruiting().set_seniorten(false);
    });

    onNewPlayer([] {
        constexpr int kRecruitGrades = 4;
        saved<pb::DseCaptainPieceList>().set_isall(true);
        auto& recruiting = saved<pb::DseRecruitCaptainData>();
        // A time of 0 is what poolOf and useFree take for a free draw never used.
        recruiting.mutable_lasttimelist()->Resize(kRecruitGrades, 0);
        recruiting.mutable_vipchargedaylist()->Resize(kRecruitGrades, false);
        recruiting.mutable_ischargedlist()->Resize(kRecruitGrades, false);
    });
    onVeteran([] {
        // The advanced souls below cover six red advances at 100 each.
        saved<pb::DseCaptainChargeCount>().set_spirit(900);
        saved<pb::DseCaptainChargeCount>().set_advspirit(600);
    });
}

}  // namespace zorvy::sandbox
