/*
 * Shows the ships one agent may bring back and dispatches that agent. The grade is fixed on
 * construction, so the ship list is built once in onOpen(), while the prices are renewed whenever
 * agent data, player data or the bag changes. Both buttons hand over to AgentDraw, and no result
 * is handled here.
 */
#include "screens/shop/AgentSelectViewLogic.h"

#include <algorithm>

#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShopEvents.h"
#include "protocol/engineer.pb.h"
#include "screens/shop/AgentPrice.h"
#include "tables/DrawWeightTables.h"
#include "tables/ShipTables.h"

namespace zorvy {
namespace {

// A grade has its own weight column, and a value outside the four gives 0, which shipsOf() takes
// as not in the pool.
int weightOf(const EngineerRndDataTemplate& row, EngineerGrade grade) {
    switch (grade) {
        case EngineerGrade::Junior: return row.itemRnd1;
        case EngineerGrade::Middle: return row.creditRnd2;
        case EngineerGrade::Senior: return row.creditRnd3One;
        case EngineerGrade::Ace: return row.itemRnd4;
    }
    return 0;
}

// Brings a page number from a route into the range of grades: anything below Junior becomes Junior
// and anything above Ace becomes Ace.
EngineerGrade gradeOf(int view) {
    return static_cast<EngineerGrade>(
        std::clamp(view, static_cast<int>(EngineerGrade::Junior), static_cast<int>(EngineerGrade::Ace)));
}

}  // namespace

AgentSelectViewLogic::AgentSelectViewLogic(const route::AgentSelect& wanted)
    : ViewBaseLogic("shop/AgentSelectView", SECOND_LYAER), grade_(gradeOf(wanted.view)) {}

std::vector<int> AgentSelectViewLogic::shipsOf(EngineerGrade grade) {
    std::vector<int> ships;
    for (const EngineerRndDataTemplate& row : EngineerRndDataTemplate::all()) {
        // The lookup also protects the sort below, which uses the result of find() without a
        // check.
        if (weightOf(row, grade) > 0 && TankDataTemplate::find(row.id)) ships.push_back(row.id);
    }
    // Stable, so ships of equal quality stay in table order: qualities 3, 5, 3 become 5, then the
    // first 3, then the second.
    std::ranges::stable_sort(ships, [](int left, int right) {
        return TankDataTemplate::find(left)->quality > TankDataTemplate::find(right)->quality;
    });
    return ships;
}

void AgentSelectViewLogic::initNetListener() {
    registerNetListener<pb::DseEngineerData>([this](const pb::DseEngineerData&) { refreshView(); });
}

void AgentSelectViewLogic::initEventListener() {
    registerEventListener<event::UserDataUpdate>([this] { refreshView(); });
    registerEventListener<event::BagListRefresh>([this] { refreshView(); });
}

void AgentSelectViewLogic::onOpen() {
    const std::string& name = EngineerDataTemplate::findOrBlank(static_cast<int>(grade_)).name;
    text("txt_title").setString(name);
    Label& pool = text("txt_pool");
    // The label's own text is the format, so this may run just once per opening; afterwards the
    // placeholder is gone.
    pool.setString(getLang(pool.getString(), name));
    closeOnClick("btn_close");
    onClick("btn_dispatch", [this] { AgentDraw::dispatch(grade_, false); });
    onClick("btn_ten", [this] { AgentDraw::dispatch(grade_, true); });
    node("panel_ten").setVisible(grade_ == EngineerGrade::Senior);

    std::vector<Reward> ships;
    for (const int ship : shipsOf(grade_)) ships.push_back({RewardKind::Tank, ship, 1});
    rows_ = make<TableViewLogic<std::vector<Reward>>>(
        *this, "list", "awardCenter/AwardCenter_ListItem",
        [](ViewBaseLogic& cell, const std::vector<Reward>& line, int) {
            const auto icons = showRewards(cell.node("Panel_1"), line, {.align = RewardRowOptions::Align::Left});
            for (const auto& icon : icons) icon->setNumBGVisible(false);
        },
        ListSettings{.emptyNote = "txt_empty"});
    // A list cell holds a row of ships, so 12 ships take three cells of 5, 5 and 2.
    rows_->reloadData(inRowsOf(kShipsARow, ships));
    onRefresh();
}

void AgentSelectViewLogic::onRefresh() {
    showAgentPrice(node("price"), AgentDraw::offerOf(grade_, false));
    // The price for ten lies in the panel that onOpen() shows for the senior agent alone.
    if (grade_ == EngineerGrade::Senior) showAgentPrice(node("price_ten"), AgentDraw::offerOf(grade_, true));
}

}  // namespace zorvy
