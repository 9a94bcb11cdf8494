/*
 * Shows a ranking under tabs in one table, together with the player's own place and score.
 * Choosing a tab runs `request`, which empties the table, records the chosen list and asks the
 * server for it; `onDseRankList` fills the rows and the player's own line when the reply comes.
 * `RankData::_curRankIndex` decides which tab opens first, which reply is accepted and how a row
 * is drawn.
 */
#include "screens/ranking/RankViewLogic.h"

#include <algorithm>

#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/Utils.h"

namespace zorvy {
namespace {

struct StandingList {
    RankData::List list;
    const char* name;
};

constexpr StandingList kStandingLists[] = {
    {RankData::_CONST_POWER, "战力榜"},
    {RankData::_CONST_COMMON, "普通战役"},
    {RankData::_CONST_CREAM, "精英战役"},
    {RankData::_CONST_PVP, "竞技场"},
};

}  // namespace

RankViewLogic::RankViewLogic() : ViewBaseLogic("rank/RankView", BASE_II_LYAER) {}

void RankViewLogic::initNetListener() {
    registerNetListener(&RankViewLogic::onDseRankList);
}

void RankViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "排行榜");
    rows_ = make<TableViewLogic<pb::RankPlayer, Row>>(*this, "list", ListSettings{.emptyNote = "txt_empty"});

    const RankData::List first = RankData::get()._curRankIndex;
    // The position in `kStandingLists` is also the tab number, so the arena opens tab 3. A list
    // that is missing there gets a single tab of its own.
    const auto* standing = std::ranges::find(kStandingLists, first, &StandingList::list);
    if (standing == std::end(kStandingLists)) {
        return BaseInfoHelper::showTabs(*this, {{"排行榜", [this, first] { return request(first); }}}, 0);
    }
    std::vector<BaseInfoHelper::Tab> tabs;
    for (const StandingList& tab : kStandingLists)
        tabs.push_back({tab.name, [this, tab] { return request(tab.list); }});
    BaseInfoHelper::showTabs(*this, std::move(tabs), static_cast<int>(standing - kStandingLists));
}

void RankViewLogic::onClose() {
    RankData::get().setRankCurLabel(RankData::_CONST_POWER);
}

bool RankViewLogic::request(RankData::List list) {
    rows_->reloadData({});
    // Hidden after the reload, because an empty table here means that the reply is still awaited.
    node("txt_empty").setVisible(false);
    RankData::get().setRankCurLabel(list);
    RankData::requestList(list);
    return true;
}

void RankViewLogic::onDseRankList(const pb::DseRankList& ranking) {
    // A late reply for a tab already left would put its rows under the wrong heading.
    if (ranking.type() != RankData::get()._curRankIndex) return;
    RankData::get().setSelfRankData({ranking.type(), ranking.rank(), ranking.score()});
    rows_->reloadData({ranking.data().list().begin(), ranking.data().list().end()});
    text("txt_own_rank").setString(ranking.rank() > 0 ? std::to_string(ranking.rank()) : getLang("未上榜"));
    // The arena is ordered by place alone.
    node("panel_own_score").setVisible(ranking.type() != RankData::_CONST_PVP);
    text("txt_own_score_name").setString(RankNode::scoreName(ranking.type()));
    text("txt_own_score").setString(formatNum(ranking.score()));
}

}  // namespace zorvy
