#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "net/Model.h"
#include "protocol/arena.pb.h"
#include "tables/ShopTables.h"

namespace zorvy {

struct ArenaNPCDataTemplate;

/// The goods of a shop that are on sale to this player, in their order.
std::vector<const ShopDataTemplate*> goodsOnSale(ShopType shop);

/// The ladder of this server's arena: the player's standing, the last lists of opponents, and what a place earns.
class ArenaManage : public Model<ArenaManage> {
public:
    struct DailyPay {
        int score = 0;
        int honor = 0;

        bool operator==(const DailyPay&) const = default;
    };

    static constexpr int kOpenLevel = 15;
    /// The courage that a victory shows.
    static constexpr int _CONST_NERVE_WIN = 2;

    void init();

    /// Asks for the own record and the lists. The screen opens only if `_showView` is set.
    static void send();
    /// Sets `_showView` and asks.
    void openView();
    /// Has the open screen show its figures again.
    void updateView() { viewOutdated.emit(); }

    /// No place counts as place 100.
    static DailyPay getScoreByRank(std::optional<int> rank);
    /// The place that a record or a ladder entry holds, if it holds one.
    template <typename Placed>
    static std::optional<int> placeOf(const Placed& placed) {
        return placed.has_rank() ? std::optional(placed.rank()) : std::nullopt;
    }
    static const ArenaNPCDataTemplate* getNpcDataById(int id);
    static bool hasNpcByUID(std::string_view uid);
    static bool hasCanBattle();
    static std::vector<const ShopDataTemplate*> getArenaShopData() { return goodsOnSale(ShopType::Arena); }

    void Save_ArenaList(const pb::DseArenaList& reply);
    /// The player's place in `target8list`; 0 when it does not hold the player.
    int getSelfRankById() const;
    /// Whom the player may challenge, the worst place first: the targets, or the top ten for one who is among them.
    std::vector<pb::RankPlayer> opponentsIn(const pb::DseArenaList& lists) const;
    /// Sets `allTime`.
    void setEndTime();

    Signal<> viewOutdated;

    /// Its `score` is the money of the arena's shop.
    std::optional<pb::DseArenaData> ownArenaData;
    /// The places that the latest record gained.
    int upRank = 0;
    pb::RankPlayerList target8list;
    pb::RankPlayerList enemylist;
    /// The seconds until the daily settlement.
    int allTime = 0;
    bool _showView = false;
    /// The goods that are being bought have a price.
    bool _buyState = false;
    /// The head of the computer opponent in the current battle, which the battle chooses.
    int _enemyHead = 21;

private:
    void Open_Arena_CB(const pb::DseEnterArena& reply);
    void Save_ArenaData_CB(const pb::DseArenaData& record);
};

}  // namespace zorvy
