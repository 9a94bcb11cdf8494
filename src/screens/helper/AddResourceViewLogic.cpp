/*
 * Shows a helper with two tabs, a list of categories on the left and the chosen category's rows on
 * the right, each leading to another screen. Everything goes through update, which stores the tab
 * and category, sums up the battle line and reloads both lists. Tab and category presses call it
 * directly, while refreshes repeat it with the stored choice. The cell callbacks read that choice
 * and the sums, so both must be set before the lists reload.
 */
#include "screens/helper/AddResourceViewLogic.h"

#include "base/Random.h"
#include "components/frame/BaseInfoHelper.h"
#include "components/items/HelperJumps.h"
#include "core/events/FleetEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/action/Actions.h"
#include "engine/widgets/ProgressBar.h"
#include "model/fleet/ExploitsData.h"
#include "model/fleet/IllustratedData.h"
#include "model/player/PlayerData.h"
#include "protocol/exploits.pb.h"
#include "routes/MenuDirectory.h"
#include "tables/HomeTables.h"
#include "tables/TextTables.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

// These numbers are compared with the tab of the table's rows, so they must agree with the table.
constexpr int kPowerTab = 1;
constexpr int kResourceTab = 2;
constexpr int kMostStars = 5;
constexpr float kTalkSeconds = 1.5f;
constexpr float kTalkFadeSeconds = 1;

bool leadsSomewhere(const HelpTemplate& row) {
    return MenuDirectory::get().exists(getSwitchType(row.uiType));
}

}  // namespace

// Any tab other than the resource tab opens the power tab.
AddResourceViewLogic::AddResourceViewLogic(const route::AddResource& route)
    : ViewBaseLogic("helper/Assist", BASE_II_LYAER),
      chooseIndex_(route.tab == kResourceTab ? kResourceTab : kPowerTab) {}

void AddResourceViewLogic::initEventListener() {
    registerEventListener<event::View_State>([this](const event::View_State& state) {
        // When another view closes, the player may have changed what is shown here. The refresh is
        // skipped while this view is itself closing or lies deeper in the stack.
        if (!state.entered && !isExiting() && ViewStack::get().getLogicLv(*this) <= 1) refreshView();
    });
    registerEventListener<event::IllustratedTankUpdate>([this] { refreshView(); });
}

void AddResourceViewLogic::initNetListener() {
    registerNetListener<pb::DseExploitsData>([this](const pb::DseExploitsData&) { refreshView(); });
}

void AddResourceViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "秘 书");
    left_ = make<TableViewLogic<Category>>(
        *this, "Panel_left", "helper/Assistnode",
        [this](ViewBaseLogic& cell, const Category& category, int) { showCategory(cell, category); });
    right_ = make<TableViewLogic<const HelpTemplate*>>(
        *this, "Panel_right", "helper/Assistnode2",
        [this](ViewBaseLogic& cell, const HelpTemplate* row, int) { showRow(cell, *row); },
        ListSettings{.emptyNote = "txt_empty"});

    tabs_ = make<TabGroup>(*this, std::vector<std::string>{"CheckBox_1", "CheckBox_2"}, [this](int index) {
        // The tab group counts from 0 and the table from 1. A new tab starts at its first
        // category.
        update(index + 1, 1);
        if (++nClickTimes_ == 1) setTalkData();
    });
    tabs_->select(chooseIndex_ - 1);
    // Counting starts anew after the opening selection, so the player's first tab change brings a
    // tip and later ones do not.
    nClickTimes_ = 0;
    onClick("Sprite_6", [this] { setTalkData(); });

    // The progress bars draw on the exploits and the codex, so both are requested on opening.
    ExploitsData::get().reqExploitsData();
    IllustratedData::get().reqInitData();
}

void AddResourceViewLogic::update(int tab, int category) {
    const bool sameTab = std::exchange(chooseIndex_, tab) == tab;
    leftIndex_ = category;
    sums_ = ResourceHelper::update();
    left_->reloadData(categories(), sameTab);

    std::vector<const HelpTemplate*> rows;
    for (const HelpTemplate& row : HelpTemplate::all()) {
        const bool inCategory = row.tab() == tab && row.group() == category;
        // The list holds pointers into the table rather than copies of its rows.
        if (inCategory && row.level <= PlayerData::get().level && leadsSomewhere(row)) rows.push_back(&row);
    }
    right_->reloadData(std::move(rows));
}

std::vector<AddResourceViewLogic::Category> AddResourceViewLogic::categories() const {
    std::vector<Category> found;
    for (const HelpTemplate& row : HelpTemplate::all()) {
        if (row.tab() != chooseIndex_ || row.limitLevel > PlayerData::get().level) continue;
        // Only the last category found is compared, so rows of one group must stand together in
        // the table: groups 1, 1, 2 give two categories, but 1, 2, 1 would give three.
        if (found.empty() || found.back().nIndex != row.group()) found.push_back({row.group(), "", row.icon});
        // The label comes from the group's first row that has one, the icon from its first row.
        if (found.back().label.empty()) found.back().label = row.type;
        found.back().isBuilt |= leadsSomewhere(row);
    }
    // A category stays if at least one of its rows leads somewhere, even when the player's level
    // still hides that row on the right.
    std::erase_if(found, std::not_fn(&Category::isBuilt));
    return found;
}

void AddResourceViewLogic::showCategory(ViewBaseLogic& cell, const Category& category) {
    Button& entry = cell.button("Panel_1");
    entry.setSelected(category.nIndex == leftIndex_);
    cell.text("txt_name").setString(category.label);
    cell.image("img_icon").setPicture(category.icon);
    // The index is captured by value, since the click comes long after this call has returned.
    cell.onClick(entry, [this, index = category.nIndex] {
        // Pressing the chosen category again does nothing, which spares a reload.
        if (index != leftIndex_) update(chooseIndex_, index);
    });
}

void AddResourceViewLogic::showRow(ViewBaseLogic& cell, const HelpTemplate& row) {
    const bool raisesPower = row.tab() == kPowerTab;
    cell.text("txt_name").setString(row.name);
    cell.setButtonName("btn", raisesPower ? "提   升" : "获   取");
    cell.node("bar_progress").setVisible(raisesPower);
    cell.node("panel_stars").setVisible(!raisesPower);
    if (raisesPower) {
        const int percent = sums_.getProcess(row);
        cell.node<ProgressBar>("bar_progress").setPercent(static_cast<float>(percent));
        cell.text("txt_progress").setString(fmt::format("{}%", percent));
    }
    // A param of 3 lights stars 1 to 3; 0 lights none, and anything above 5 lights all five.
    for (int star = 1; star <= kMostStars; ++star)
        cell.node(fmt::format("star_{}", star)).setVisible(star <= row.param);

    const auto jump = [target = getSwitchType(row.uiType)] { postEvent(event::MenuOpt_JumpView{target}); };
    cell.onClick("btn", jump);
    // The whole cell leads to the same place as its button.
    cell.onClick(cell.getView(), jump);
}

void AddResourceViewLogic::setTalkData() {
    std::vector<const HelpTxtTemplate*> tips;
    for (const HelpTxtTemplate& tip : HelpTxtTemplate::all()) {
        // Tips of type 1 belong to the power tab, and those of every other type to the resource
        // tab.
        if ((tip.type == kPowerTab) == (chooseIndex_ == kPowerTab)) tips.push_back(&tip);
    }
    // Without this the random range would run from 0 to -1.
    if (tips.empty()) return;
    text("Text_6").setString(tips[Random::get().integer(0, static_cast<int>(tips.size()) - 1)]->text);

    Node& bubble = node("Panel_talk");
    // A fade still running from an earlier tip would go on to hide the new one. The bubble then
    // stays for 1.5 seconds and is gone after 2.5.
    bubble.stopAllActions();
    bubble.setOpacity(255);
    bubble.runAction(act::sequence(act::delay(kTalkSeconds), act::fadeOut(kTalkFadeSeconds)));
}

}  // namespace zorvy
