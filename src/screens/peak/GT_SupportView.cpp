/*
 * Asks the player to confirm backing the player with the given uid, showing the price in gold and
 * one reward for a correct guess. Confirming checks the gold, closes the popup and sends the
 * guess; news of a successful guess closes it as well. Price and rewards come from the
 * tournament's base settings.
 */
#include "screens/peak/GT_SupportView.h"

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

GT_SupportView::GT_SupportView(std::string uid)
    : ViewBaseLogic("tournament/legendSupportView", SECOND_LYAER), _uid(std::move(uid)) {}

void GT_SupportView::initEventListener() {
    registerEventListener<event::GT_refreshView>([this](const event::GT_refreshView& news) {
        if (news.name == Name::guessSuc) closeView();
    });
}

void GT_SupportView::onOpen() {
    closeOnClick("Button_close");
    closeOnClick("Button_cancel");
    onClick("Button_sure", [this] {
        // Too little gold opens the gold dialog and returns, so nothing is sent and this popup is
        // not closed here.
        if (PlayerData::get().gold < costGold) return showGoldDlg();
        // The uid is copied into the callback, which therefore needs nothing from the view once it
        // closes.
        closeView([uid = _uid] { model().sendMessage(Manager::REQUEST::GUESS, {.uid = uid}); });
    });
    UpdateInfo();
}

void GT_SupportView::UpdateInfo() {
    const PeakArenaBaseDataTemplate& settings = GlobalTournamentData::getBaseTemplateData();
    costGold = settings.predictioncash;
    Label& cost = text("Text_1_Copy");
    // The pattern is the label's own text and is lost here, so UpdateInfo suits one call per
    // opening.
    cost.setString(formatLang(cost.getString(), costGold));
    const int gift =
        Manager::get().getCurStep() < 15 ? settings.sever_predictionsuccess : settings.all_predictionsuccess;
    const std::vector<Reward> rewards = giftRewards(gift);
    // Without any reward the icon is left as the layout has it.
    if (!rewards.empty()) itemIcon(node("ProjectNode_1")).UpdateInfo({rewards.front().type, 0, rewards.front().count});
    // Only one reward is shown; the empty second place gives up its room, so that the one stands in the middle.
    node("ProjectNode_2").setVisible(false);
}

}  // namespace zorvy
