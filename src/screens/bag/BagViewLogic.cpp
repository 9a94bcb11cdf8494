/*
 * Shows the bag as a list under tabs. Opening builds the list, then the tabs, and then lists
 * everything. A tab's index picks a filter, Switch stores it, and UpdateList fetches the stacks
 * that match. Refresh events enter at that last step, so they keep the chosen tab.
 */
#include "screens/bag/BagViewLogic.h"

#include "components/frame/BaseInfoHelper.h"
#include "core/events/MenuEvents.h"
#include "core/events/ShopEvents.h"

namespace zorvy {
namespace {

// Indexed by tab, so the order must match the check box names given to the TabGroup in onOpen.
constexpr BagData::Filter kTabFilters[] = {BagData::PROP_All, BagData::PROP_Box, BagData::PROP_Mat};

void clearMenuDot() {
    postEvent(event::Notice_MainUI_Update{MenuNotice::bag, false});
}

}  // namespace

BagViewLogic::BagViewLogic() : ViewBaseLogic("bag/BagView", BASE_II_LYAER) {
    mainMenuEvent = true;
}

void BagViewLogic::initEventListener() {
    registerEventListener<event::BagListRefresh>(
        [this](const event::BagListRefresh& refresh) { UpdateList(refresh.keepOffset); });
    registerEventListener<event::Bag_Close>([this] { closeView(); });
}

void BagViewLogic::onOpen() {
    clearMenuDot();
    BaseInfoHelper::showTopBar(*this, "仓库", std::nullopt);
    // A use that empties a row leaves those above it where they stood.
    list_ = make<TableViewLogic<Prop, BagViewItem>>(
        *this, "Panel_2", ListSettings{.gap = 10, .emptyNote = "txt_empty", .growth = CCX::Growth::AtTail});
    tabs_ = make<TabGroup>(*this, std::vector<std::string>{"cb_all", "cb_box", "cb_cailiao"},
                           [this](int tab) { Switch(kTabFilters[tab]); });
    // The chosen tab too lists its items again from the top.
    tabs_->retap = true;
    Switch(BagData::PROP_All);
}

void BagViewLogic::onClose() {
    // Also clears a mark that was set while the bag was open.
    clearMenuDot();
}

void BagViewLogic::Switch(BagData::Filter filter) {
    _viewType = filter;
    // The old scroll offset belongs to another list, so a new filter starts at the top.
    UpdateList(false);
}

void BagViewLogic::UpdateList(bool holdpos) {
    list_->reloadData(BagData::get().getPropListFromComp(_viewType), holdpos);
}

}  // namespace zorvy
