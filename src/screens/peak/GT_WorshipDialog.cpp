/*
 * Fills two worship offers from the tables and heads them with the first player in the model's
 * worship data. A tap on an offer goes to worship(), which compares cash with the cost and sends
 * the request. The dialog stays open after sending and closes when the worship news arrives.
 */
#include "screens/peak/GT_WorshipDialog.h"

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
#include "screens/peak/PeakModel.h"
#include "tables/PeakTables.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

using Manager = GlobalTournamentManager;
using Name = event::GT_refreshView::Name;

}  // namespace

GT_WorshipDialog::GT_WorshipDialog() : ViewBaseLogic("Energywar/EnergywarWorshipdetail", SECOND_LYAER) {}

void GT_WorshipDialog::initEventListener() {
    registerEventListener<event::GT_refreshView>([this](const event::GT_refreshView& news) {
        if (news.name == Name::worship) closeView();
    });
}

void GT_WorshipDialog::onOpen() {
    closeOnClick("Button_close");
    for (int kind = 1; kind <= 2; ++kind) {
        onClick(fmt::format("Button_buy_{}", kind), [this, kind] { worship(kind); });
        const PeakArenaWorshipTemplate& row = PeakArenaWorshipTemplate::findOrBlank(kind);
        const std::vector<Reward> gift = giftRewards(row.giftid);
        // The first gift fills the left number and the second the right one. A gift list that is
        // shorter leaves its label blank, so no placeholder from the layout shows.
        text(fmt::format("Text_num_1_{}", kind)).setString(!gift.empty() ? fmt::format("+{}", gift[0].count) : "");
        text(fmt::format("Text_num_2_{}", kind)).setString(gift.size() > 1 ? fmt::format("+{}", gift[1].count) : "");
        text(fmt::format("Text_cost_{}", kind)).setString(std::to_string(row.costValue));
    }
    const pb::DseGlobalContestWorshipData& data = model().getWorshipData();
    // With no champion known the offers are already filled, and only the portrait and name lines
    // keep their layout text.
    if (data.playerlist_size() == 0) return;
    const pb::GlobalContestPlayerData& champion = data.playerlist(0);
    text("Text_name").setString(champion.name());
    Label& region = text("Text_lv_num");
    // The label's own text serves as the format, so it has to be read before it is overwritten. A
    // champion without a region counts as region 1.
    region.setString(formatLang(region.getString(), champion.has_region() ? champion.region() : 1));
    text("Text_contri_num").setString(std::to_string(champion.level()));
    image("head").setPicture(IconInfo::getGlobalRolePortrait(champion.head()));
}

void GT_WorshipDialog::worship(int kind) {
    const PeakArenaWorshipTemplate& row = PeakArenaWorshipTemplate::findOrBlank(kind);
    // Cash equal to the cost is enough; anything less opens the pay dialog and sends nothing.
    if (PlayerData::get().cash < row.costValue) return showPayDlg();
    model().sendMessage(Manager::REQUEST::WORSHIP, {.type = row.id});
}

}  // namespace zorvy
