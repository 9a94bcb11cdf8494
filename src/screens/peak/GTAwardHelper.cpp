/*
 * Previews the gifts of each placing, one tab at a time. A tap on a tab's area or check box goes
 * to select(), which gathers the table rows of that tab's type into _tmpData and reloads the list.
 * Each GT_AwardNode then shows one row's placing and the items of its gift.
 */
#include "screens/peak/GTAwardHelper.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "components/frame/BaseInfoHelper.h"
#include "components/items/Comp_ItemIconNode.h"
#include "components/items/RewardRow.h"
#include "core/EventSystem.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "core/Wallet.h"
#include "core/events/ContestEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/CheckBox.h"
#include "model/modes/GlobalTournamentData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "tables/PeakTables.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

constexpr std::size_t kShownItems = 5;

}  // namespace

GT_AwardNode::GT_AwardNode() : ViewBaseLogic("MaxDuel/MaxDuel_awardNode") {}

void GT_AwardNode::UpdateInfo(const GT_AwardRow& row, int /*index*/) {
    Label& placing = text("Text_1");
    placing.setString(row.dest);
    placing.setColor(Color{255, 203, 139});
    std::vector<Reward> rewards = giftRewards(row.giftid);
    // A placing shows at most five of its gift's items.
    if (rewards.size() > kShownItems) rewards.resize(kShownItems);
    showRewards(node("rewards"), rewards);
}

GTAwardHelper::GTAwardHelper() : ViewBaseLogic("MaxDuel/MaxDuel_awardView", BASE_II_LYAER) {
    fullScene = true;
}

void GTAwardHelper::onOpen() {
    BaseInfoHelper::showTopBar(*this, "奖励预览", std::nullopt);
    for (int tab = 1; tab <= 4; ++tab) {
        const std::string area = fmt::format("touch_{}", tab);
        onClick(area, [this, tab] { select(tab); });
        // The check box lies over its area, and answers for it.
        onClick(fmt::format("CheckBox_{}", tab), [this, tab] { select(tab); });
        // Only the first two areas are shown, though all four get a handler and a title.
        node(area).setVisible(tab <= 2);
        text(fmt::format("Text_{}", tab)).setString(getLang(fmt::format("rewardTitle_gt_{}", tab)));
    }
    list_ = make<TableViewLogic<GT_AwardRow, GT_AwardNode>>(*this, "Panel_2", ListSettings{.gap = 4});
    // _switchType starts at 2, so the second tab opens first. It is set to 0, which matches no
    // tab, or select(2) would take the tab as already shown and return with the list empty.
    const int first = std::exchange(_switchType, 0);
    select(first);
}

void GTAwardHelper::select(int tab) {
    // Set even for the tab on show, or the tapped box would flip itself off.
    for (int box = 1; box <= 4; ++box) node<CheckBox>(fmt::format("CheckBox_{}", box)).setSelected(box == tab);
    // A tap on the tab already shown ends here, after its box is set again, and the list is not
    // reloaded.
    if (tab == _switchType) return;
    _switchType = tab;
    _tmpData.clear();
    // Tab 1 takes the rows of type 1, and every other tab those of type 2.
    const int type = tab == 1 ? 1 : 2;
    for (const PeakArenaAwarShowTemplate& row : PeakArenaAwarShowTemplate::all()) {
        if (row.type == type) {
            // Ids count from 1 within the tab: the first match is added while the vector is empty
            // and gets 0 + 1.
            _tmpData.push_back({.id = static_cast<int>(_tmpData.size()) + 1, .giftid = row.giftid, .dest = row.dest});
        }
    }
    list_->reloadData(_tmpData);
}

}  // namespace zorvy
