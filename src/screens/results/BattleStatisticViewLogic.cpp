/*
 * Ranks the ships of both sides by damage and shows them in a table, attacker and defender next to
 * each other. Each side is sorted on its own, so a row pairs ships of equal rank, not ships that
 * fought each other. Every row carries the same top damage, which gives all bars one scale. The
 * table is loaded with a copy of the rows whose first few count up from zero, and is then given
 * the plain rows.
 */
#include "screens/results/BattleStatisticViewLogic.h"

#include <array>

#include "core/Config.h"
#include "core/Lang.h"
#include "engine/widgets/ProgressBar.h"
#include "model/battle/BattleLogic.h"
#include "model/battle/BattleManager.h"
#include "model/fleet/OwnedId.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "tables/ShipDesign.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {
namespace {

constexpr std::size_t kAnimatedRows = 5;
// It is a divisor in `showDamages`, so `Config::FPS` has to stay above 10.
constexpr int kCountUpSteps = Config::FPS - 10;
constexpr double kCountUpInterval = 0.01;

struct ShipDamage {
    int tankid = 0;
    std::int64_t damage = 0;
};

// A slot is empty when its side has fewer ships than this row's rank.
struct Row {
    /// The attacker's and the defender's.
    std::array<std::optional<ShipDamage>, 2> ships;
    std::int64_t maxDamage = 0;
    bool countUp = false;
};

// Ranks one side, highest damage first. Unfilled places in the tank list are skipped, while a ship
// missing from the damage list stays, with 0.
std::vector<ShipDamage> byDamage(const pb::BattlePlayer& side, const DamageList& damages) {
    std::vector<ShipDamage> ships;
    for (const pb::BattleTank& ship : side.tanklist()) {
        if (ship.id().empty() || ship.id() == kNoId || ship.tankid() <= 0) continue;
        const auto dealt = damages.find(ship.id());
        ships.push_back({ship.tankid(), dealt == damages.end() ? 0 : dealt->second});
    }
    // Stable, so ships with equal damage keep the order of the tank list.
    std::ranges::stable_sort(ships, std::greater(), &ShipDamage::damage);
    return ships;
}

std::vector<Row> pairUp(const pb::DseBattleStart& record, const DamageList& damages) {
    const std::array sides{byDamage(record.atkplayer(), damages), byDamage(record.defplayer(), damages)};
    std::int64_t maxDamage = 0;
    // The front ship holds its side's maximum only because `byDamage` sorts downwards.
    for (const auto& side : sides) maxDamage = std::max(maxDamage, side.empty() ? 0 : side.front().damage);
    // The longer side sets the number of rows: 3 ships against 5 give 5 rows, the last two without
    // an attacker.
    std::vector<Row> rows(std::max(sides[0].size(), sides[1].size()), {.maxDamage = maxDamage});
    for (std::size_t side = 0; side < sides.size(); ++side) {
        for (std::size_t i = 0; i < sides[side].size(); ++i) rows[i].ships[side] = sides[side][i];
    }
    return rows;
}

class BattleStatisticItem : public ViewBaseLogic {
public:
    BattleStatisticItem() : ViewBaseLogic("battleStatistic/StatisticsNode") {}

    void UpdateInfo(const Row& row, int) {
        // A counter still running for the previous row would go on drawing over the new one, so it
        // stops before anything else changes.
        unschedule(timer_);
        row_ = row;
        for (const int half : {1, 2}) {
            const std::optional<ShipDamage>& ship = row.ships[half - 1];
            node(fmt::format("Panel_{}", half)).setVisible(ship.has_value());
            if (ship) showShip(half, ship->tankid);
        }
        // Step 0 puts the figures at zero before the first tick; the full step count shows the
        // final ones at once.
        showDamages(row.countUp ? 0 : kCountUpSteps);
        if (row.countUp) startAnim();
    }

private:
    void showShip(int half, int tankid) {
        // A ship without a design still gets its row, named "-" and with the design's default
        // values.
        const ShipDesign design = findShipDesign(tankid).value_or(ShipDesign{.name = "-"});
        CCX::transformAsNameText(text(fmt::format("Text_name_{}", half)), design.name,
                                 PropertyKey::getColor(design.quality), design.quality, design.transformLevel);
        image(fmt::format("icon_tank_{}", half)).setPicture(IconInfo::getBigTankIcon(tankid));
        image(fmt::format("item_bg_0{}", half)).setPicture(IconInfo::getTankQualityBgImage(design.quality));
        image(fmt::format("Sprite_type_{}", half)).setPicture(IconInfo::getTankTypeImage(design.tankType));
    }

    void startAnim() {
        // The step lives in the callback, so each start counts from zero again.
        timer_ = every(kCountUpInterval, [this, step = 0]() mutable {
            showDamages(++step);
            if (step >= kCountUpSteps) unschedule(timer_);
        });
    }

    // Division comes before multiplication, so the count rises in equal whole steps and the last
    // step puts in the exact figure. With 20 steps and a damage of 1234, each step adds 61: step
    // 19 shows 1159, step 20 shows 1234. A damage below the step count stays at 0 until the end.
    void showDamages(int step) {
        for (const int half : {1, 2}) {
            const std::int64_t damage = row_.ships[half - 1].value_or(ShipDamage{}).damage;
            // A battle without damage has a maximum of 0; the test avoids dividing by it and
            // leaves the bars empty.
            const std::int64_t percent = row_.maxDamage > 0 ? damage * 100 / row_.maxDamage : 0;
            const std::int64_t shown = step < kCountUpSteps ? step * (damage / kCountUpSteps) : damage;
            text(fmt::format("Text_damage_{}", half)).setString(std::to_string(shown));
            node<ProgressBar>(fmt::format("LoadingBar_{}", half))
                .setPercent(static_cast<float>(percent * step) / kCountUpSteps);
        }
    }

    Row row_;
    TimerId timer_{};
};

}  // namespace

BattleStatisticViewLogic::BattleStatisticViewLogic() : ViewBaseLogic("battleStatistic/StatisticsLayer", SECOND_LYAER) {}

// Defined here because the header only forward-declares the type behind `list_`.
BattleStatisticViewLogic::~BattleStatisticViewLogic() = default;

void BattleStatisticViewLogic::onOpen() {
    closeOnClick("Button_close");
    const pb::DseBattleStart& record = BattleManager::get()._dseBattleStart.message;
    // Only an attacking player reads "ours" and "the enemy's"; a defender or onlooker gets the
    // neutral attacker and defender labels.
    const bool own = record.atkplayer().uid() == PlayerData::get().userid;
    text("Text_des_1").setString(getLang(own ? "我方伤害" : "进攻方伤害"));
    text("Text_des_2").setString(getLang(own ? "敌方伤害" : "防守方伤害"));

    // Without a damage list the ships are still shown, all with 0.
    const std::vector<Row> rows = pairUp(record, BattleLogic::get()._damageList.value_or(DamageList{}));
    std::vector<Row> opening = rows;
    for (std::size_t i = 0; i < std::min(kAnimatedRows, rows.size()); ++i) opening[i].countUp = true;
    auto list =
        make<TableViewLogic<Row, BattleStatisticItem>>(*this, "Panel_list", ListSettings{.emptyNote = "txt_empty"});
    list->reloadData(opening);
    // Rows that scroll into view later show their figures at once.
    list->setItems(rows);
    list_ = list;
}

}  // namespace zorvy
