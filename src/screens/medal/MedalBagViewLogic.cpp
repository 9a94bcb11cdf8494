/*
 * Lists the medals of one kind and shows the chosen one in a panel beside its actions. Taps, tabs,
 * the filter and medal events change a little state and then call refreshView(); onRefresh() reads
 * the list from MedalData again and redraws everything from it. The choice is kept as an id and
 * looked up each time it is needed. With a socket the screen serves to fill one slot: it hides
 * worn and experience medals at first, offers the wear button and closes when the equipping is
 * accepted.
 */
#include "screens/medal/MedalBagViewLogic.h"

#include <utility>

#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/MedalEvents.h"
#include "engine/widgets/CheckBox.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/MedalRules.h"
#include "model/player/PlayerData.h"
#include "protocol/medal.pb.h"
#include "protocol/ship.pb.h"
#include "routes/Router.h"
#include "screens/medal/MedalLook.h"
#include "tables/MedalTables.h"
#include "tables/ShipKinds.h"
#include "tables/ShipTables.h"

namespace zorvy {
namespace {

/// All, attack, defence, life and the rest.
constexpr int kTabs = 5;

}  // namespace

// The wanted tab is brought into 1 to 5, so 0 opens the first tab and 9 the last, and showTab()
// always has a button to mark.
MedalBagViewLogic::MedalBagViewLogic(const route::MedalBag& wanted)
    : ViewBaseLogic("medal/MedalBag", BASE_II_LYAER),
      tab_(MedalTab{std::clamp(wanted.tab, 1, kTabs)}),
      socket_(wanted.socket),
      // Choosing for a slot offers the medals that no ship wears.
      showWorn_(!wanted.socket) {}

void MedalBagViewLogic::initEventListener() {
    registerEventListener<event::MedalListUpdate>([this] { refreshView(); });
    registerEventListener<event::MedalUpdate>([this] { refreshView(); });
    // The slot has its medal: back to the ship.
    registerEventListener<event::MedalEquip_AcceptMSG>([this] {
        // Opened without a slot, the screen stays open.
        if (socket_) closeView();
    });
}

void MedalBagViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "勋 章");
    medals_ = make<TableViewLogic<const pb::MedalData*>>(
        *this, "list", std::string("medal/MedalCell"),
        [this](ViewBaseLogic& cell, const pb::MedalData* medal, int) {
            showMedalCell(cell, *medal, medal->id() == chosenSid_);
            // The handler keeps the medal's id instead of the pointer, since the list can be
            // replaced between the drawing and the press.
            cell.onClick("btn_pick", [this, sid = medal->id()] {
                chosenSid_ = sid;
                refreshView();
            });
        },
        ListSettings{.slots = 0, .emptyNote = "txt_empty"});
    CheckBox& worn = node<CheckBox>("check_worn");
    worn.setSelected(showWorn_);
    worn.onChanged = [this](bool on) {
        showWorn_ = on;
        fromTheTop_ = true;
        refreshView();
    };
    onClick("btn_explore", [] { open(route::MedalExplore{}); });
    onClick("btn_decompose", [] { open(route::MedalDecompose{}); });
    onClick("btn_info", [this] { openInfo(); });
    onClick("btn_upgrade", [this] {
        const pb::MedalData* medal = chosen();
        if (!medal) return;
        // The same limit of 2 hides the button in onRefresh(); the two must change together.
        if (MedalRules::getQuality(*medal) < 2) return showTips(getLang("经验勋章无法升级"));
        if (medal->level() >= MedalRules::getMedalMaxLv()) return showTips(getLang("等级已满"));
        open(route::MedalUpgrade{medal->id()});
    });
    onClick("btn_wear", [this] {
        const pb::MedalData* medal = chosen();
        if (!medal || !socket_) return;
        // The screen does not close here: it waits for the accepting event.
        MedalData::get().sendEquip(medal->id(), socket_->position, socket_->slot);
    });
    onClick("btn_lock", [this] {
        const pb::MedalData* medal = chosen();
        if (medal) MedalData::get().reqLockMedal(medal->id(), !medal->lock());
    });
    for (int index = 1; index <= kTabs; ++index) {
        onClick(fmt::format("tab_{}", index), [this, index] { showTab(MedalTab{index}); });
    }
    showTab(tab_);
}

// Takes the most slots among the rows already reached, and the first row not yet reached. With
// rows of slots and level {1, 10}, {2, 25}, {3, 40} and a player at level 30, two slots are open
// and the third comes at 40. The next slot is right only while the rows run in rising level.
void MedalBagViewLogic::showSlots() {
    // The player level at which a ship gets its next medal slot.
    const int level = PlayerData::get().level;
    int open = 0;
    std::optional<std::pair<int, int>> next;
    for (const auto& [slots, from] : MedalData::get()._unlockData) {
        if (from <= level) {
            open = std::max(open, slots);
        } else if (!next) {
            next = {slots, from};
        }
    }
    text("txt_slots")
        .setString(next ? getLang("勋章槽位：%d（%d级开启第%d个）", open, next->second, next->first)
                        : getLang("勋章槽位：%d", open));
}

void MedalBagViewLogic::showTab(MedalTab tab) {
    tab_ = tab;
    for (int index = 1; index <= kTabs; ++index) {
        button(fmt::format("tab_{}", index)).setSelected(index == static_cast<int>(tab));
    }
    // With no choice left, onRefresh() takes the first medal of the new tab.
    chosenSid_.clear();
    fromTheTop_ = true;
    refreshView();
}

void MedalBagViewLogic::openInfo() {
    const pb::MedalData* medal = chosen();
    if (!medal) return;
    // The detail pages through the medals of the tab.
    std::vector<std::string>& pages = MedalData::get()._medalDetailData;
    // The vector belongs to MedalData and keeps the ids of the previous visit. It is refilled from
    // the list on view, so the pages follow the order and filter the player sees.
    pages.clear();
    for (const pb::MedalData* shown : medals_->getItems()) pages.push_back(shown->id());
    open(route::MedalInfo{medal->id()});
}

// Null while nothing is chosen or the id finds no medal, so each caller tests the result.
const pb::MedalData* MedalBagViewLogic::chosen() const {
    return chosenSid_.empty() ? nullptr : MedalData::get().GetDataByID(chosenSid_);
}

void MedalBagViewLogic::onRefresh() {
    const MedalData& data = MedalData::get();
    // For a slot, experience medals are left out: they only feed others.
    const std::vector<int> hidden = socket_ ? std::vector<int>{Quality::White} : std::vector<int>{};
    MedalData::List list = data.GetListByType(tab_, {.hiddenQualities = hidden, .showEquipped = showWorn_});
    // This must come before the reload: the cells compare their ids with chosenSid_ to mark the
    // choice, and the reload takes the list away. The test asks MedalData and not the list, so a
    // medal that the filter has just hidden stays chosen. An empty list leaves the choice as it
    // was.
    if (!chosen() && !list.empty()) chosenSid_ = list.front()->id();
    // Another tab or filter is another list, shown from its start; the same list keeps the reader's place.
    medals_->reloadData(std::move(list), !std::exchange(fromTheTop_, false));
    text("txt_count").setString(getLang("勋章：%d/%d", data.GetMaxNum(), MedalManager::MEDAL_NUMBER_MAX));
    showSlots();

    const pb::MedalData* medal = chosen();
    node("panel_medal").setVisible(medal != nullptr);
    // Everything below describes the chosen medal and needs one; the count and the slots above are
    // drawn without it.
    if (!medal) return;
    showMedalPanel(*this, *medal);
    const MedalDataTemplate& row = MedalDataTemplate::findOrBlank(medal->medalid());
    text("txt_bonus").setString(bonusText(*medal, medal->level()));
    text("txt_remould")
        .setString(medal->remouldlevel() > 0
                       ? getLang("改造+%d：%s +%s", medal->remouldlevel(), MedalRules::getBuffName(row.remouldType),
                                 MedalRules::getRemouldValueString(medal->medalid(), medal->remouldlevel()))
                       : "");
    // Both "0" and an empty id mean that no ship wears the medal. If the wearing ship is not
    // found, its name is shown as a dash.
    const bool worn = medal->equipedtankid() != "0" && !medal->equipedtankid().empty();
    const auto ship = worn ? TankInfo::get().getTankByID(medal->equipedtankid()) : nullptr;
    text("txt_ship")
        .setString(worn ? getLang("装备于：%s", ship ? TankDataTemplate::findOrBlank(ship->tankid()).name : "-")
                        : getLang("未装备"));
    text("txt_desc").setString(row.desc);
    setButtonName("btn_lock", medal->lock() ? "解锁" : "锁定");
    node("btn_upgrade").setVisible(MedalRules::getQuality(*medal) >= 2);
    // The button needs both a slot to fill and a medal above the experience quality.
    node("btn_wear").setVisible(socket_ && MedalRules::getQuality(*medal) > Quality::White);
}

}  // namespace zorvy
