/*
 * Turns a list type, a tab and a parameter into the rows of a reward list, out of the tables and
 * the activity's switch record. generalRewardRows() sends some types to builders of their own and
 * looks the others up in kDraws, where drawRows() chooses between ranks with score tiers and a
 * prize pool. Ranked rows carry an id or a desc, pool rows neither, and GeneralRewardNode draws
 * them by that difference. No rows are kept between calls, so a list has to be built again to
 * follow a changed record.
 */
#include "components/rewards/GeneralRewardRows.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "core/Utils.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/modes/GlobalArenaData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "tables/CaptainTables.h"
#include "tables/DiscountShopTables.h"
#include "tables/LuckActivityTables.h"
#include "tables/PlayerTables.h"
#include "tables/RankRewardTables.h"
#include "tables/RewardTables.h"
#include "tables/ShipTables.h"

namespace zorvy {
namespace {

using enum RewardListType;
using Rows = std::vector<GeneralRewardRow>;

constexpr int kPoolRowLength = 6;
constexpr float kMatchLabelSize = 30;

/// A field of the activity's switch record, counted from 1. One that is no number gives 0.
int fieldOf(int activity, std::size_t field, int fallback) {
    // The fallback covers a missing record, empty parameters and a field past the end. With
    // "1|30|12", field 3 gives 12 and field 4 the fallback. Field 0 is not allowed, as the index
    // is one less.
    const pb::FuncSwitchData* record = LimitActivityData::get().settledRecord(activity);
    if (!record || record->para().empty()) return fallback;
    const std::vector<std::string> fields = split(record->para(), '|');
    return field <= fields.size() ? checkint(fields[field - 1]) : fallback;
}

Rows poolRows(const std::vector<Reward>& pool, bool hideEffect = false) {
    Rows rows;
    // The lines are temporary, so their rewards can be moved out. A pool of 14 becomes lines of 6,
    // 6 and 2.
    for (std::vector<Reward>& line : inRowsOf(kPoolRowLength, pool)) {
        rows.push_back({.itemList = std::move(line), .hideEffect = hideEffect});
    }
    return rows;
}

// The draws.

struct Draw {
    RewardListType type;
    // Keys both the switch record and the scores of the tiers.
    int activity;
    /// The fields that name the gifts of the two score tiers, each with the gift to show without it.
    std::pair<std::size_t, int> tiers[2];
    const char* tierLabel;
};

// In the first entry, {4, 172} means that field 4 of the record names the first tier's gift, and
// that gift 172 is shown when the record has no such field.
constexpr Draw kDraws[] = {
    {LimitTank, ActivityType::TYPE_LIMIT_TANK, {{4, 172}, {5, 1150}}, "%d以上积分"},
    {SlotMachine, ActivityType::TYPE_SUPER_DOUBLE, {{1, 172}, {2, 1150}}, "%d以上积分"},
    {Arsenal, ActivityType::TYPE_ARMOR_ARSENAL, {{6, 320}, {7, 1150}}, "%d以上积分"},
    {WolfDen, ActivityType::TYPE_WOLF_CAVE, {{4, 172}, {5, 1150}}, "%d次以上探索"},
    {LimitCaptain, ActivityType::TYPE_LIMIT_CAPTAIN, {{4, 486}, {5, 1151}}, "%d以上积分"},
    {GeneralsGlory, ActivityType::TYPE_TRUMPCAPTAIN, {{4, 486}, {5, 1151}}, "%d次以上探索"},
    {Parade, ActivityType::TYPE_PARADETANK, {{5, 1129}, {6, 1151}}, "%d次以上献花"},
};

/// The gifts of a table's places: all of them, or those of one ship or commander.
template <class Table>
std::vector<int> placeGifts(int Table::*featured = nullptr, int id = 0) {
    // The table's order gives the places: the gift at index 0 belongs to place 1. Without a member
    // pointer every row counts, otherwise those whose member equals the id.
    std::vector<int> gifts;
    for (const Table& row : Table::all()) {
        if (!featured || row.*featured == id) gifts.push_back(row.giftid);
    }
    return gifts;
}

std::vector<int> placeGiftsOf(RewardListType type, int featured) {
    switch (type) {
        case SlotMachine: return placeGifts<SlotMachineAwardTemplate>();
        case Arsenal: return placeGifts<RealArsenalTemplate>();
        case Parade: return placeGifts<ParadeRankTemplate>();
        // The two ship draws share one table, and the two commander draws reach the other through
        // the default.
        case LimitTank:
        case WolfDen: return placeGifts(&LimitTankTemplate::tankid, featured);
        default: return placeGifts(&LimitCaptainTemplate::captainid, featured);
    }
}

/// Place 3 stands for the places up to 5, and place 6 for those up to 10.
Rows placeRows(const std::vector<int>& gifts) {
    Rows rows;
    // Takes the gifts at indexes 0, 1, 2 and 5 and numbers the rows 1 to 4, the ids that the row
    // turns into place texts. A short table loses rows at the end only: four gifts give places 1
    // to 3, so the ids still fit.
    for (const std::size_t place : {1, 2, 3, 6}) {
        if (place <= gifts.size()) rows.push_back({giftRewards(gifts[place - 1]), static_cast<int>(rows.size()) + 1});
    }
    return rows;
}

Rows drawRanks(const Draw& draw, int featured) {
    Rows rows = placeRows(placeGiftsOf(draw.type, featured));
    const auto points = LimitActivityManager::getRewardPointByType(draw.activity);
    // The second tier uses middleScore2 where the activity has one, and highScore otherwise.
    const int scores[] = {points.middleScore, points.middleScore2.value_or(points.highScore)};
    for (int i = 0; i < 2; ++i) {
        const int gift = fieldOf(draw.activity, draw.tiers[i].first, draw.tiers[i].second);
        // A tier has a desc but no id, so it counts as ranked and shows its score text without a
        // medal.
        rows.push_back({.itemList = giftRewards(gift), .desc = getLang(draw.tierLabel, scores[i])});
    }
    return rows;
}

template <class Table>
std::vector<Reward> prizes(int Table::*pool, int which, std::vector<Reward> first = {}) {
    // Matching rows follow whatever the caller put into first, in table order.
    for (const Table& row : Table::all()) {
        if (row.*pool == which) first.push_back(row.reward());
    }
    return first;
}

std::vector<Reward> slotMachinePrizes(int tab) {
    // The keys fix the order in which the prizes stand. A key without a table row is left out, and
    // the later prizes move up.
    constexpr std::array kAdvanced{180, 179, 178, 174, 173, 172, 177, 176, 175};
    constexpr std::array kNormal{6, 5, 4, 9, 8, 7, 3, 2, 1};
    std::vector<Reward> pool;
    for (const int key : tab == 2 ? kAdvanced : kNormal) {
        if (const auto* row = SlotMachineTemplate::find(key)) pool.push_back(row->reward());
    }
    return pool;
}

std::vector<Reward> drawPrizes(const Draw& draw, int tab, int featured) {
    std::vector<Reward> piece;
    switch (draw.type) {
        case SlotMachine: return slotMachinePrizes(tab);
        // Tab 2 shows the prizes of type 2, and tab 3 those of type 1.
        case Arsenal: return prizes(&RealArsenalDisplayTemplate::donatetype, tab == 2 ? 2 : 1);
        case Parade: {
            // Without a parade no variant is known; one whose parameters are empty holds the first.
            const std::optional<int> variant = LimitActivityManager::getParadeTankDataAndType().variant;
            return variant ? prizes(&ParadeViewDisplayTemplate::activity, *variant) : std::vector<Reward>{};
        }
        case WolfDen:
            // The featured ship's piece leads the pool; a ship without a piece row leaves the pool
            // as it is.
            if (const auto* row = TankPieceDataTemplate::firstWhere(&TankPieceDataTemplate::tankId, featured)) {
                piece.push_back({RewardKind::TankPiece, row->id, 1});
            }
            return prizes(&WolfViewDisplayTemplate::donatetype, 1, piece);
        default:
            // Of the draws, just GeneralsGlory gets here, because drawRows() answers LimitTank and
            // LimitCaptain with ranks on any tab.
            if (const int pieceId = CaptainDataTemplate::findOrBlank(featured).pieceId; pieceId > 0) {
                piece.push_back({RewardKind::CaptainPiece, pieceId, 1});
            }
            return prizes(&TrumpCaptainViewDisplayTemplate::donatetype, 1, piece);
    }
}

Rows drawRows(const Draw& draw, int tab, int param) {
    // For these two, field 1 of the record names the featured ship or commander, and the caller's
    // parameter serves only when that field is absent.
    const bool namedByRecord = draw.type == WolfDen || draw.type == GeneralsGlory;
    const int featured = namedByRecord ? fieldOf(draw.activity, 1, param) : param;
    if (tab == 1 || draw.type == LimitTank || draw.type == LimitCaptain) return drawRanks(draw, featured);
    return poolRows(drawPrizes(draw, tab, featured));
}

Rows gunSaluteRows(int tab) {
    constexpr std::array kWithoutRecord{1, 3, 1, 2, 1, 2};
    // Each field has its own fallback at index number - 1, so number must stay within 1 to 6.
    const auto field = [&](std::size_t number) {
        return fieldOf(ActivityType::TYPE_OPEN_FIRE, number, kWithoutRecord[number - 1]);
    };
    // Field 1 chooses which pair of fields names the drop lists: 3 and 4 when it is 1, else 5 and
    // 6. Without a record it is 1, so tab 2 reads field 4 and gets drop list 2, and the other tab
    // reads field 3 and gets list 1.
    const std::size_t normal = field(1) == 1 ? 3 : 5;
    return poolRows(dropRewards(field(tab == 2 ? normal + 1 : normal)));
}

// The crazy discount.

Rows discountRows(int tab) {
    if (tab == 1) {
        std::vector<int> gifts;
        for (const auto& place : DiscountRankAwardTemplate::all()) gifts.push_back(place.gift);
        return placeRows(gifts);
    }
    // Any tab but 1 and 2 lists the goods, with their effects hidden.
    if (tab != 2) return poolRows(discountGoods(DiscountShopItemTemplate::all()), true);
    Rows rows;
    for (const auto& tier : DiscountAwardTemplate::all()) {
        // Inserting at the front turns the table's order round, so its last tier heads the list.
        rows.insert(rows.begin(),
                    {.itemList = giftRewards(tier.reward), .desc = getLang("%d积分", tier.discountPoints)});
    }
    return rows;
}

// The guild war.

GeneralRewardRow matchRow(int result, const char* label, Color color) {
    const auto& award = GlobalGuildBattleMatchAwardTemplate::findOrBlank(result);
    GeneralRewardRow row{.desc = getLang(label), .descColor = color, .descFontSize = kMatchLabelSize};
    if (award.contribute > 0) row.itemList.push_back({RewardKind::GuildContribution, 0, award.contribute});
    const std::int64_t levelGold = PlayerData::get().levelRow().guildBattleGold;
    // The table holds a share and the player's level the full amount: a goldCount of half
    // kRatioWhole gives half of levelGold. Gold is listed for each result, contribution only when
    // there is some.
    row.itemList.push_back({RewardKind::Gold, 0, mulDiv(award.goldCount, levelGold, kRatioWhole)});
    return row;
}

// Each band's id is the last rank it covers, and it begins after the band before it, so the table
// must run upwards. Ids 1, 2, 5 and 10 give ranks 1, 2, 3-5 and 6-10. The row with id 0 holds the
// gift for everyone after the last band, so the loop skips it and it is added at the end.
template <class Table>
Rows bandRows(int Table::*gift) {
    Rows rows;
    int previous = 0;
    for (const Table& band : Table::all()) {
        if (band.id == 0) continue;
        GeneralRewardRow row{giftRewards(band.*gift), static_cast<int>(rows.size()) + 1};
        const bool several = band.id > previous + 1;
        const std::string ranks = several ? fmt::format("{}-{}", previous + 1, band.id) : std::to_string(band.id);
        // The first two rows stay without a desc, since GeneralRewardNode draws its medal only for
        // a row that has none.
        if (row.id > 2) row.desc = getLang("第%s名", ranks);
        rows.push_back(std::move(row));
        previous = band.id;
    }
    rows.push_back({giftRewards(Table::findOrBlank(0).*gift), static_cast<int>(rows.size()) + 1,
                    getLang("第%s名以后", std::to_string(previous))});
    return rows;
}

Rows guildWarRows(int tab) {
    if (tab == 2) return bandRows(&GlobalGuildBattlePlayerRankAwardTemplate::Award);
    if (tab == 3) return bandRows(&GlobalGuildBattleGuildRankAwardTemplate::commanderAward);
    if (tab == 4) return bandRows(&GlobalGuildBattleGuildRankAwardTemplate::memberCount);
    // Results are coded 2 for a win, 1 for a draw and 0 for a defeat. Any tab but 2 to 4 ends
    // here.
    return {matchRow(2, "胜", PropertyKey::getColor(Quality::Green)),
            matchRow(1, "平", PropertyKey::DEF_COLOR::pale_yellow),
            matchRow(0, "负", PropertyKey::getColor(Quality::Red))};
}

Rows globalArenaRows(int tab) {
    const GlobalArenaBand& band = GlobalArenaManager::get().band();
    const GlobalArenaPlayer* player = GlobalArenaData::get().getPlayerData();
    const int grade = player ? player->record.gradeid() : 0;
    Rows rows;
    if (tab == 2) {
        for (const GlobalArenaGrade& each : band.getGradeList()) {
            rows.push_back({.itemList = giftRewards(each.giftid), .desc = each.name, .isSelf = each.id == grade});
        }
    } else if (tab == 3) {
        // A grade other than 0 proves that player is not null, so the record may be read here.
        // Without a grade, own is -1 as a mark for no rank.
        const int own = grade != 0 ? band.getRankInfoByGradeAndRank(grade, player->record.graderank()).index : -1;
        for (const GlobalArenaRankReward& each : band.getRankList()) {
            rows.push_back({.itemList = giftRewards(each.rankAward),
                            .id = each.rank,
                            .desc = each.rankLayout,
                            .isSelf = each.index == own});
        }
    }
    return rows;
}

}  // namespace

std::vector<Reward> discountGoods(std::span<const DiscountShopItemTemplate> offers) {
    // Each item takes its kind from its first offer, and its place from the earliest.
    std::vector<std::pair<int, Reward>> placed;
    for (const DiscountShopItemTemplate& offer : offers) {
        // Offers are matched by item id alone. With offers of item 7 at place 4, item 9 at 2 and
        // item 7 again at 1, item 7 moves to place 1 and comes before item 9.
        const auto known = std::ranges::find(placed, offer.itemID, [](const auto& each) { return each.second.id; });
        if (known == placed.end()) {
            placed.push_back({offer.displayOrder, {offer.itemType, offer.itemID, 1}});
        } else {
            known->first = std::min(known->first, offer.displayOrder);
        }
    }
    // A stable sort keeps items with an equal place in the order of their first offers.
    std::ranges::stable_sort(placed, {}, &std::pair<int, Reward>::first);
    std::vector<Reward> goods;
    for (const auto& each : placed) goods.push_back(each.second);
    return goods;
}

std::vector<GeneralRewardRow> generalRewardRows(RewardListType type, int tab, int param) {
    switch (type) {
        // Here param is the drop list itself, and the tab has no effect.
        case WishingTree: return poolRows(dropRewards(param));
        case CrazyDiscount: return discountRows(tab);
        case GuildWar: return guildWarRows(tab);
        case GlobalArena: return globalArenaRows(tab);
        case GunSalute: return gunSaluteRows(tab);
        default: break;
    }
    const Draw* draw = std::ranges::find(kDraws, type, &Draw::type);
    return draw != std::end(kDraws) ? drawRows(*draw, tab, param) : Rows();
}

}  // namespace zorvy
