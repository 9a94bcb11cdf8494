// The bag's items.

#include "protocol/bag.pb.h"
#include "tables/ItemTables.h"
#include "tables/RewardTables.h"
#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Medals.h"
#include "tools/sandbox/features/Parts.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Ships.h"

namespace zorvy::sandbox {
namespace {

enum class Use { Done, NoSuchItem, NoKey, NotUsable, VipTooLow, NotEnough, HarbourFull, PartsFull, MedalsFull };
// Values of the request's type field. For a ChooseOne item the same field holds the id of the
// chosen reward instead.
enum UseMode { Once, Ten, Fifty };

constexpr int kStoreSize = 200;

/// Twins count as one thing.
std::int64_t stockOf(const ItemTemplate& row) {
    // A twin id of 0 means that the item has no twin.
    const std::int64_t twins = row.twinLukcyBoxId > 0 ? holding(RewardKind::Item, row.twinLukcyBoxId) : 0;
    return holding(RewardKind::Item, row.id) + twins;
}

// Takes the item itself first and its twin for the rest: with 3 of its own, a count of 6 takes 3
// twins. The results of pay() are dropped, so the caller must keep the count within stockOf().
void useUp(const ItemTemplate& row, std::int64_t count) {
    const std::int64_t own = std::min(count, holding(RewardKind::Item, row.id));
    (void)pay(item(row.id, own));
    if (count > own) (void)pay(item(row.twinLukcyBoxId, count - own));
}

// Looks at what might drop, not at what does: the roll comes after box and key are used up, too
// late to refuse. A box that may hold a ship therefore stays shut while the harbour is full.
Use checkRoom(const Rewards& possible) {
    for (const Reward& reward : possible) {
        if (reward.type == RewardKind::Tank && ships().size() >= vipRow().tankNumber) return Use::HarbourFull;
        if (reward.type == RewardKind::Part && parts().size() >= kStoreSize) return Use::PartsFull;
        if (reward.type == RewardKind::Medal && medals().size() >= kStoreSize) return Use::MedalsFull;
    }
    return Use::Done;
}

/// Ten or fifty means up to that many.
Use openBoxes(const ItemTemplate& box, int mode, pb::DropList& report) {
    if ((mode == Ten && !vipRow().autoChestOpen) || (mode == Fifty && !vipRow().autoFiftyOpen)) return Use::VipTooLow;
    std::int64_t times = std::min<std::int64_t>(mode == Fifty ? 50 : mode == Ten ? 10 : 1, stockOf(box));
    const ItemTemplate* key = ItemTemplate::find(box.keyId);
    // At least 1, which also keeps the division below from dividing by zero.
    const int keysEach = std::max(box.keyCount, 1);
    // With 7 keys at 2 a box, 3 boxes are opened, however many were asked for.
    if (key) times = std::min(times, stockOf(*key) / keysEach);
    // useProp() has already refused an empty stock, so 0 can only come from too few keys.
    if (times == 0) return Use::NoKey;
    if (const Use room = checkRoom(dropRewards(box.randomId)); room != Use::Done) return room;

    useUp(box, times);
    if (key) useUp(*key, times * keysEach);
    give(gold(times * box.gamblegold));
    while (times-- > 0) giveAll(rollDrop(box.randomId), report);
    return Use::Done;
}

// The contents are taken by value because their counts are multiplied here. The caller must have
// limited times to the stock.
Use unpack(const ItemTemplate& gift, Rewards contents, std::int64_t times, pb::DropList& report) {
    if (const Use room = checkRoom(contents); room != Use::Done) return room;
    useUp(gift, times);
    for (Reward& reward : contents) reward.count *= times;
    giveAll(contents, report);
    return Use::Done;
}

Use useProp(const pb::DceUseProp& request, pb::DseUseProp& reply) {
    const ItemTemplate* row = ItemTemplate::find(request.id());
    if (!row) return Use::NoSuchItem;
    if (row->type == ItemType::Material) return Use::NotUsable;
    // Tested ahead of the branches below, which rely on at least one being in stock.
    if (stockOf(*row) == 0) return Use::NotEnough;
    pb::DropList& report = *reply.mutable_droplist();
    if (row->isBox()) return openBoxes(*row, request.type(), report);

    if (row->type == ItemType::ChooseOne) {
        const Rewards choices = dropRewards(row->randomId);
        // The reward must be among the item's own choices, so a request can't name something else;
        // one item is used whatever the stock.
        const auto chosen = std::ranges::find(choices, request.type(), &Reward::id);
        return chosen == choices.end() ? Use::NotUsable : unpack(*row, {*chosen}, 1, report);
    }
    if (request.type() != Once && !vipRow().itemUseTen) return Use::VipTooLow;
    // Ten means up to ten: a stock of 4 uses 4.
    const std::int64_t times = request.type() == Once ? 1 : std::min<std::int64_t>(10, stockOf(*row));
    return unpack(*row, giftRewards(row->randomId), times, report);
}

void stockVeteran() {
    constexpr int kBlueprint = 1001;
    constexpr int kSkillManual = 1006;
    constexpr int kTrainingAmmunition = 1007;
    for (const ItemTemplate& row : ItemTemplate::all()) give(item(row.id, row.type == ItemType::Material ? 60 : 12));
    // Comes on top of the 60 or 12 just given of the same items.
    giveAll({item(kBlueprint, 2000), item(kSkillManual, 2000), item(kTrainingAmmunition, 5000)});
}

}  // namespace

void installBag() {
    keepInStacks(RewardKind::Item, pb::DsePropList::default_instance());
    publish<pb::DsePropList>();
    handle(useProp);
    onVeteran(stockVeteran);
}

}  // namespace zorvy::sandbox
