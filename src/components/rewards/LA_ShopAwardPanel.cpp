/*
 * Previews either a chest's loot or the limited shop's goods, on the same layout as the tabbed
 * reward page. getAwardData() picks the source by isLoot() and cuts it into lines, and Update()
 * turns these into pool rows for the list, which onOpen() must have made before.
 */
#include "components/rewards/LA_ShopAwardPanel.h"

#include "components/frame/BaseInfoHelper.h"
#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"
#include "model/modes/ExpeditionData.h"
#include "tables/LimitShopTables.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {
constexpr int kTabs = 4;
}  // namespace

LA_ShopAwardPanel::LA_ShopAwardPanel(route::ShopAward preview)
    : ViewBaseLogic("activity/Activity_GiftShowView"), preview_(std::move(preview)) {
    // A page of its own on the bottom layer, without a popup's frame, in front of whatever opened it.
    fullScene = true;
}

std::vector<std::vector<Reward>> LA_ShopAwardPanel::getAwardData() const {
    std::vector<Reward> rewards;
    if (isLoot()) {
        // A chest's loot shows no counts.
        for (const DropDataTemplate* row : ExpeditionData::get().getPreviewRewards())
            rewards.push_back({row->type, row->item, 0});
    } else {
        for (const LimitShopViewTemplate& row : LimitShopViewTemplate::all())
            rewards.push_back({row.type, row.item, row.count});
    }
    return inRowsOf(kPerRow, rewards);
}

void LA_ShopAwardPanel::onOpen() {
    BaseInfoHelper::showTopLeft(*this, {.title = "奖励一览"});
    BaseInfoHelper::showTopRight(*this);
    node("panel_featured").setVisible(false);
    // The layout brings four tabs; the first stays, selected, as a heading for the one list, and
    // the others are hidden.
    for (int tab = 1; tab <= kTabs; ++tab) {
        Button& shown = button(fmt::format("tab_{}", tab));
        shown.setVisible(tab == 1);
        shown.setSelected(tab == 1);
    }
    setButtonName("tab_1", isLoot() ? "战利品预览" : "商品预览");
    text("txt_desc").setString(isLoot() ? getLang("开启战利品宝箱可能获得下列道具：") : "");
    // The rows here have no rank, so of this look only the caption kinds matter: nuclear fuel
    // keeps its count plate.
    list_ = make<GeneralRewardHelper>(*this, "list", ListSettings{.emptyNote = "txt_empty"}, contestRewardLook());
    reflow(getView());
    Update();
}

void LA_ShopAwardPanel::Update() {
    std::vector<GeneralRewardRow> rows;
    // With neither id nor desc set, a row is drawn as a line of a prize pool.
    for (std::vector<Reward>& line : getAwardData()) rows.push_back({.itemList = std::move(line)});
    list_->reloadData(std::move(rows));
}

}  // namespace zorvy
