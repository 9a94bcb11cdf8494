/*
 * Keeps the player's arena record and the last opponent lists, and derives places, opponents, pay
 * and the settlement countdown from them. A request goes out through send; the reply to it opens
 * the screen only if openView asked for that, while the player's record arrives as a message of
 * its own and refreshes whatever is open. Save_ArenaList must have run before getSelfRankById or
 * opponentsIn can find the player's place.
 */
#include "model/arena/ArenaManage.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/ContestEvents.h"
#include "model/arena/RankData.h"
#include "model/player/PlayerData.h"
#include "model/player/Shop.h"
#include "protocol/shop.pb.h"
#include "routes/ArenaRoutes.h"
#include "routes/OpenIfBuilt.h"
#include "tables/ArenaTables.h"
#include "tables/ContestTables.h"

namespace zorvy {
namespace {

constexpr int kUnknownPlace = 100;
constexpr std::size_t kLongestNpcUid = 6;
constexpr int kTopPlaces = 10;
constexpr int kSettlementHour = 22;

}  // namespace

std::vector<const ShopDataTemplate*> goodsOnSale(ShopType shop) {
    auto goods = ShopDataTemplate::where(&ShopDataTemplate::shopType, shop);
    std::erase_if(goods, [](const ShopDataTemplate* row) { return !row->enable || Shop::get().hasOnceById(row->id); });
    sortOn(goods, SortOrder::Ascending, &ShopDataTemplate::order);
    return goods;
}

void ArenaManage::init() {
    registerNetListener(&ArenaManage::Open_Arena_CB);
    registerNetListener(&ArenaManage::Save_ArenaData_CB);
}

void ArenaManage::send() {
    sendRequest(pb::DceEnterArena{});
}

void ArenaManage::openView() {
    _showView = true;
    send();
}

void ArenaManage::Open_Arena_CB(const pb::DseEnterArena& reply) {
    if (reply.res() != 0) return showTips(getLang("需要15级开启"));
    // Reads and clears the wish in one step, so that the reply to a later plain send does not open
    // the screen again.
    if (!std::exchange(_showView, false)) return;

    sendRequest(pb::DceShopData{});
    openIfBuilt(route::Arena{});
}

void ArenaManage::Save_ArenaData_CB(const pb::DseArenaData& record) {
    if (ownArenaData) {
        // Both places are taken before the old record is overwritten. Moving from place 50 to 42
        // gives 8; falling back, or lacking a place on either side, gives 0.
        const std::optional<int> before = placeOf(*ownArenaData);
        const std::optional<int> after = placeOf(record);
        upRank = before && after ? std::max(0, saturate(static_cast<double>(*before) - *after)) : 0;
    }
    ownArenaData = record;
    RankData::get().setSelfRankData({RANKLIST_TYPE::ARENA_POINTS, record.rank(), record.score()});
    updateView();
    postEvent(event::ArenaDataUpdate{});
}

ArenaManage::DailyPay ArenaManage::getScoreByRank(std::optional<int> rank) {
    const ArenaScoreDataTemplate& row = ArenaScoreDataTemplate::ofPlace(rank.value_or(kUnknownPlace));
    return {row.score, row.honor};
}

const ArenaNPCDataTemplate* ArenaManage::getNpcDataById(int id) {
    return ArenaNPCDataTemplate::find(id);
}

// Judges by length alone: up to six characters counts as a computer opponent, and so does an empty
// uid.
bool ArenaManage::hasNpcByUID(std::string_view uid) {
    return uid.size() <= kLongestNpcUid;
}

bool ArenaManage::hasCanBattle() {
    return PlayerData::get().rob > 0;
}

void ArenaManage::Save_ArenaList(const pb::DseArenaList& reply) {
    enemylist = reply.enemylist();
    target8list = reply.target8list();
}

int ArenaManage::getSelfRankById() const {
    for (const pb::RankPlayer& entry : target8list.list()) {
        if (entry.uid() == PlayerData::get().userid) return entry.rank();
    }
    return 0;
}

std::vector<pb::RankPlayer> ArenaManage::opponentsIn(const pb::DseArenaList& lists) const {
    // The place comes from the stored target8list, not from the lists passed in. A player missing
    // there has place 0 and so gets the top list too.
    const bool fromTop = getSelfRankById() <= kTopPlaces;
    const auto& source = (fromTop ? lists.top10list() : lists.target8list()).list();
    std::vector<pb::RankPlayer> opponents(source.begin(), source.end());
    // The cut comes before the player is removed, so one of the top ten sees nine others and never
    // the eleventh place.
    if (fromTop && std::ssize(opponents) > kTopPlaces) opponents.resize(kTopPlaces);
    std::erase_if(opponents, [](const pb::RankPlayer& entry) { return entry.uid() == PlayerData::get().userid; });
    std::ranges::stable_sort(opponents, std::greater(), &pb::RankPlayer::rank);
    return opponents;
}

void ArenaManage::setEndTime() {
    // Adding a day before the modulo keeps the result from going negative after 22:00. At 21:00 it
    // gives 3600, at 23:00 it gives 82800, and at 22:00 sharp 0.
    allTime = (kSettlementHour * kSecondsPerHour - Time::getDate().secondOfDay() + kSecondsPerDay) % kSecondsPerDay;
}

}  // namespace zorvy
