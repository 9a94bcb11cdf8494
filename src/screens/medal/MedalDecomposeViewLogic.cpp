/*
 * Lets the player tick spare medals and sells them in one request. The ticks live in MedalData's
 * decomposition selection, not in this screen, so it is emptied on opening and on closing. Cells
 * and the quality chooser change the selection and call refreshView(), and onRefresh() drops what
 * is no longer spare before it counts and prices the rest. Selling asks for confirmation first;
 * the medal events then bring the new list.
 */
#include "screens/medal/MedalDecomposeViewLogic.h"

#include <algorithm>

#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/MedalEvents.h"
#include "model/gear/MedalRules.h"
#include "protocol/medal.pb.h"
#include "routes/CommonRoutes.h"
#include "routes/FleetRoutes.h"
#include "routes/Router.h"
#include "screens/medal/MedalLook.h"

namespace zorvy {
namespace {

constexpr auto kDecompose = MedalData::SelectList::Decompose;

}  // namespace

MedalDecomposeViewLogic::MedalDecomposeViewLogic(const route::MedalDecompose&)
    : ViewBaseLogic("medal/MedalDecompose", THIRD_LYAER) {}

void MedalDecomposeViewLogic::initEventListener() {
    registerEventListener<event::MedalListUpdate>([this] { refreshView(); });
    registerEventListener<event::MedalUpdate>([this] { refreshView(); });
}

void MedalDecomposeViewLogic::onOpen() {
    closeOnClick();
    // Done before the list is built, so no cell shows a tick left from earlier.
    MedalData::get().resetSelectList(kDecompose);
    medals_ = make<TableViewLogic<const pb::MedalData*>>(
        *this, "list", std::string("medal/MedalCell"),
        [this](ViewBaseLogic& cell, const pb::MedalData* medal, int) {
            showMedalCell(cell, *medal, MedalData::get().getListDataByID(kDecompose, medal->id()));
            cell.onClick("btn_pick", [this, sid = medal->id()] {
                MedalData& data = MedalData::get();
                // Flips the tick in the model; the refresh then updates the cell, the count and
                // the points together.
                data.setSelectListDataByID(kDecompose, sid, !data.getListDataByID(kDecompose, sid));
                refreshView();
            });
        },
        // The medals' names are nearly as wide as their cells: a wider gap keeps neighbouring names apart.
        ListSettings{.slots = 0, .gap = 24, .emptyNote = "txt_empty"});
    onClick("btn_quality", [this] {
        open(route::ChooseByQuality{
            guard([this](const std::vector<int>&, const std::vector<int>& ticked) { pickQualities(ticked); })});
    });
    onClick("btn_sell", [this] { sell(); });
    refreshView();
}

void MedalDecomposeViewLogic::onClose() {
    MedalData::get().resetSelectList(kDecompose);
}

// Sorted by quality, then level, then template: quality 1 at level 5 comes before quality 2 at
// level 1. The stable sort leaves medals equal in all three in the order MedalData gave them, so
// they don't jump about between refreshes.
MedalData::List MedalDecomposeViewLogic::spares() const {
    MedalData::List list = MedalData::get().GetFilterList({.excludeLocked = true});
    std::ranges::stable_sort(list, {}, [](const pb::MedalData* medal) {
        return std::tuple(MedalRules::getQuality(*medal), medal->level(), medal->medalid());
    });
    return list;
}

// An id whose medal is no longer found adds nothing to the sum.
std::int64_t MedalDecomposeViewLogic::pickedPoints() const {
    std::int64_t points = 0;
    for (const std::string& sid : MedalData::get().getSelectIDList(kDecompose)) {
        if (const pb::MedalData* medal = MedalData::get().GetDataByID(sid))
            points += MedalRules::getDecomposePoints(*medal);
    }
    return points;
}

// Replaces the whole selection, hand-made ticks included. With qualities {1, 2}, a raised medal of
// quality 2 is left out and can only be ticked by hand.
void MedalDecomposeViewLogic::pickQualities(const std::vector<int>& qualities) {
    MedalData& data = MedalData::get();
    data.resetSelectList(kDecompose);
    MedalData::List picked;
    for (const pb::MedalData* medal : spares()) {
        if (!MedalRules::isRaised(*medal) && std::ranges::count(qualities, MedalRules::getQuality(*medal)) > 0) {
            picked.push_back(medal);
        }
    }
    data.selectAllData(picked, kDecompose);
    refreshView();
}

void MedalDecomposeViewLogic::sell() {
    MedalData& data = MedalData::get();
    // A copy of the ids, which the confirmation keeps as well: what is sold is exactly what the
    // question counted, even if the selection changes meanwhile.
    const std::vector<std::string> sids = data.getSelectIDList(kDecompose);
    if (sids.empty()) return showTips(getLang("请先选择要出售的勋章"));
    // One raised medal among those picked is enough for the warning that its experience is lost.
    bool raised = false;
    for (const std::string& sid : sids) {
        const pb::MedalData* medal = data.GetDataByID(sid);
        raised = raised || (medal && MedalRules::isRaised(*medal));
    }
    std::vector<Reward> returns;
    // The reward is added only above 0 points, and the empty list then also picks the ending of
    // the question.
    if (const std::int64_t points = pickedPoints(); points > 0) returns.push_back({RewardKind::Exploit, 0, points});
    std::string question =
        raised ? getLang("选中的勋章中有升级过的勋章，出售后其经验不返还。确定出售选中的%d枚吗？", sids.size())
               : getLang("确定出售选中的%d枚勋章吗？", sids.size());
    // Experience medals and the lower qualities fetch nothing.
    question += returns.empty() ? getLang("出售不会获得功勋点。") : getLang("你将获得：");
    const auto sellThem = [sids] {
        pb::DceDecomposeMedal request;
        request.mutable_medalidlist()->Assign(sids.begin(), sids.end());
        sendRequest(request);
    };
    open(route::PopTankOptConfirm{
        .title = getLang("出售确认"), .question = question, .ret = returns, .cbYes = guard(sellThem)});
}

// A medal that was locked or put on since it was ticked loses its tick too, because spares() no
// longer lists it.
void MedalDecomposeViewLogic::onRefresh() {
    MedalData& data = MedalData::get();
    MedalData::List list = spares();
    // Sold medals leave the selection with the list.
    for (const std::string& sid : data.getSelectIDList(kDecompose)) {
        if (std::ranges::none_of(list, [&sid](const pb::MedalData* medal) { return medal->id() == sid; })) {
            data.setSelectListDataByID(kDecompose, sid, false);
        }
    }
    // The list is handed over only after the loop that searches it. The count and the points
    // follow, so that they speak of the remaining ticks.
    medals_->reloadData(std::move(list), true);
    text("txt_picked").setString(getLang("已选择 %d", data.getListLen(kDecompose)));
    const std::int64_t points = pickedPoints();
    showRewards(node("returns"),
                points > 0 ? std::vector<Reward>{{RewardKind::Exploit, 0, points}} : std::vector<Reward>{},
                {.align = RewardRowOptions::Align::Left, .names = false, .gap = 8});
}

}  // namespace zorvy
