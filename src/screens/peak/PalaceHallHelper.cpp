/*
 * Shows the past champions as a list with one cell per champion. Creating the page sends the
 * request for the worship data, and a palaceHall refresh event later brings the list in through
 * UpdateList, which turns the message into rows. The table view hands each row to a cell, which
 * draws it. onOpen has to run before the first UpdateList, since it makes the list.
 */
#include "screens/peak/PalaceHallHelper.h"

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

PalaceHallNode::PalaceHallNode() : ViewBaseLogic("MaxDuel/MaxDuel_historyNode") {}

// The labels and pictures hold their laid-out values just until the first UpdateInfo, so both
// formats and both picture names are read here.
void PalaceHallNode::onOpen() {
    periodFormat_ = text("Text_1").getString();
    laidOutFrame_ = image("Sprite_1").getPictureName();
    laidOutHead_ = image("mbquanguang").getPictureName();
    serverFormat_ = text("Text_2").getString();
}

void PalaceHallNode::UpdateInfo(const PalaceHallRow& row, int /*index*/) {
    const pb::GlobalContestPlayerData& champion = row.champion;
    // A champion without a head code shows the laid-out pictures, also in a cell that showed another champion.
    const bool head = champion.head() > 0;
    // The frame's code is the head code without its last digit: head 35 takes frame 3 and picture
    // 35.
    image("Sprite_1").setPicture(head ? IconInfo::getHeadFrameByCamp(champion.head() / 10) : laidOutFrame_);
    image("mbquanguang").setPicture(head ? IconInfo::getHeadImage(champion.head()) : laidOutHead_);
    text("Text_1").setString(formatLang(periodFormat_, row.id));
    text("Text_2").setString(formatLang(serverFormat_, champion.region(), champion.name()));
}

PalaceHallHelper::PalaceHallHelper() : ViewBaseLogic("MaxDuel/MaxDuel_historyLayer", BASE_II_LYAER) {
    fullScene = true;
    model().sendMessage(Manager::REQUEST::WORSHIPDATA, {.version = 0});
}

void PalaceHallHelper::initEventListener() {
    registerEventListener<event::GT_refreshView>([this](const event::GT_refreshView& news) {
        if (news.name == Name::palaceHall) UpdateList(model().getHallOfFame());
    });
}

void PalaceHallHelper::onOpen() {
    node("Text_7").setVisible(false);
    list_ = make<TableViewLogic<PalaceHallRow, PalaceHallNode>>(*this, "Panel_2", ListSettings{.gap = 4});
    BaseInfoHelper::showTopLeft(*this, {.home = true, .func = [] { postEvent(event::MenuOpt_ClearVO{}); }});
    BaseInfoHelper::showTopRight(*this);
}

void PalaceHallHelper::UpdateList(const pb::DseGlobalContestWorshipData& data) {
    std::vector<PalaceHallRow> rows;
    // Walks backwards, so the last entry of the message becomes the top row. With 5 champions and
    // 4 versions the top row gets id 0, as index 4 has no version, and the next row takes
    // versionlist(3).
    for (int i = data.playerlist_size() - 1; i >= 0; --i) {
        rows.push_back({.champion = data.playerlist(i), .id = i < data.versionlist_size() ? data.versionlist(i) : 0});
    }
    // Emptiness is read before the rows are moved into the list.
    node("Text_7").setVisible(rows.empty());
    list_->reloadData(std::move(rows), true);
}

}  // namespace zorvy
