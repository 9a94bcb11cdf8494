/*
 * Shows the season's rewards in three tabs: mining rates in one table, grade and rank rewards
 * sharing another. onSwitch records the tab and Update fills its table, scrolls it near the
 * player's row, sets the description and shows only the list in use. The player's row in the rate
 * table travels through the static selfIndex, which must be set before the table loads because the
 * row nodes read it as they are filled.
 */
#include "screens/crossarena/GlobalArenaReward.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Lang.h"
#include "core/events/GlobalArenaEvents.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/modes/GlobalArenaData.h"
#include "model/player/IconInfo.h"

namespace zorvy {
namespace {

constexpr int kTabs = 3;
/// About the width of a grade's card; the list shares its view out so that only whole cards show.
constexpr float kRateCardWidth = 262;

}  // namespace

GlobalArenaMineRewardNode::GlobalArenaMineRewardNode() : ViewBaseLogic("Energywar/EnergywarResspeedNode") {}

void GlobalArenaMineRewardNode::UpdateInfo(const GlobalArenaMineRate& data, int idx) {
    image("name").setPicture(IconInfo::getEnergywarDanImg(data.gradeid));
    image("icon").setPicture(data.icon);
    text("txt_resnum").setString(GlobalArenaManager::getMineSpeedRangeString(data.speed2, data.speed1));
    // idx counts from 0 and selfIndex from 1, so row 2 is the player's when selfIndex is 3. A
    // selfIndex of 0 matches no row.
    const bool own = idx + 1 == selfIndex;
    node("bg").setVisible(own);
    node("bg2").setVisible(!own);
}

GlobalArenaRewardLogic::GlobalArenaRewardLogic() : ViewBaseLogic("Energywar/EnergywarReward") {
    fullScene = true;
}

void GlobalArenaRewardLogic::onOpen() {
    for (const char* name : {"Panel_1", "Button_home", "panel_tank", "panel_captain"}) node(name).setVisible(false);
    text("Text_desc_2").setString("");
    onClick("Button_1", [this] {
        postEvent(event::GlobalArena_CloseReward{});
        closeView();
    });
    // The loop runs one past kTabs, to 4, so that the layout's touch_4 is hidden. That extra round
    // sets no title.
    for (int i = 1; i <= kTabs + 1; ++i) {
        button(fmt::format("CheckBox_{}", i)).setSelected(i == tab_);
        onClick(fmt::format("touch_{}", i), [this, i] { onSwitch(i); });
        onClick(fmt::format("CheckBox_{}", i), [this, i] { onSwitch(i); });
        if (i <= kTabs)
            text(fmt::format("Text_{}", i)).setString(getLang(fmt::format("rewardTitle_{}_{}", kOpenType, i)));
        node(fmt::format("touch_{}", i)).setVisible(i <= kTabs);
    }
    Update();
}

void GlobalArenaRewardLogic::onSwitch(int idx) {
    // The boxes are set even when the tab stays the same, so a click on the open tab leaves it
    // selected.
    for (int i = 1; i <= kTabs; ++i) button(fmt::format("CheckBox_{}", i)).setSelected(i == idx);
    if (idx == tab_) return;
    tab_ = idx;
    Update();
}

void GlobalArenaRewardLogic::Update() {
    const GlobalArenaPlayer* own = GlobalArenaData::get().getPlayerData();
    const int gradeid = own ? own->record.gradeid() : 0;
    const GlobalArenaBand& band = GlobalArenaManager::get().band();
    if (tab_ == 1) {
        // Each table is made when its tab is first shown and then kept, so later switches only
        // reload its rows.
        if (!rates_) {
            rates_ = make<TableViewLogic<GlobalArenaMineRate, GlobalArenaMineRewardNode>>(*this, "list_rate",
                                                                                          ListSettings{.gap = 0});
            rates_->fitWholeLines(kRateCardWidth);
        }
        std::vector<GlobalArenaMineRate> rows = band.getMineRewardData();
        const auto mine = std::ranges::find(rows, gradeid, &GlobalArenaMineRate::gradeid);
        // Found before reloadData, since UpdateInfo compares against it. A grade missing from the
        // rows gives 0, and no row is highlighted.
        GlobalArenaMineRewardNode::selfIndex = mine == rows.end() ? 0 : static_cast<int>(mine - rows.begin()) + 1;
        // The count is taken before the rows are moved into the table, after which the vector can
        // no longer be relied on.
        const int count = static_cast<int>(rows.size());
        rates_->reloadData(std::move(rows));
        // Passing one less than the player's position leaves the row before it in view. With the
        // player in row 3 of 6, the index is 2 and the offset 1, so row 2 comes first. Position 1
        // or 0 gives 0 or -1, which clamps to the first row.
        jumpToIndex(*rates_, GlobalArenaMineRewardNode::selfIndex - 1, count);
        text("Text_desc").setString(getLang("rewardRankDesc_10_1"));
    } else {
        if (!rewards_) rewards_ = make<GeneralRewardHelper>(*this, "list_reward");
        std::vector<GeneralRewardRow> rows = generalRewardRows(RewardListType::GlobalArena, tab_);
        const auto mine = std::ranges::find_if(rows, [](const GeneralRewardRow& row) { return row.isSelf; });
        const int selfRow = mine == rows.end() ? 0 : static_cast<int>(mine - rows.begin()) + 1;
        const int count = static_cast<int>(rows.size());
        rewards_->reloadData(std::move(rows));
        jumpToIndex(*rewards_, selfRow - 1, count);
        if (tab_ == 2) {
            const int highest = own ? own->record.highestgradeid() : 0;
            text("Text_desc").setString(getLang("rewardRankDesc_10_2", band.getGradeInfo(highest).name));
        } else {
            text("Text_desc").setString(getLang("rewardRankDesc_10_3"));
        }
    }
    updatePanelVisible();
}

void GlobalArenaRewardLogic::jumpToIndex(TableViewLogicBase& list, int index, int rows) {
    // An empty list must leave here, because clamp needs its lower bound of 1 to be no greater
    // than the row count.
    if (rows <= 0) return;
    const int first = std::clamp(index, 1, rows);
    list.offsetToIndex(static_cast<float>(first - 1));
}

void GlobalArenaRewardLogic::updatePanelVisible() {
    node("list_rate").setVisible(tab_ == 1);
    node("list_reward").setVisible(tab_ != 1);
}

void GlobalArenaRewardLogic::onClose() {
    // The index is static and outlives the screen, so it is cleared for the next opening.
    GlobalArenaMineRewardNode::selfIndex = 0;
}

}  // namespace zorvy
