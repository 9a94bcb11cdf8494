/*
 * Runs the reward page for one activity type: it shows the tabs that the type has, the featured
 * ship or commander, and a list that follows the chosen tab. onOpen() builds the list and the tabs
 * and selects the first usable tab; showTab() then sets the description and reloads the list from
 * generalRewardRows(). Tabs count from 1 here and in the rows, but from 0 in the TabGroup.
 */
#include "components/rewards/GeneralRewardViewLogic.h"

#include <fmt/format.h>

#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/events/MenuEvents.h"
#include "engine/layout/Layout.h"
#include "model/player/IconInfo.h"
#include "model/player/Lookup.h"
#include "tables/CaptainTables.h"
#include "tables/ShipTables.h"

namespace zorvy {
namespace {

using enum RewardListType;

constexpr int kTabs = 4;

// The tabs allowed here must agree with those generalRewardRows() understands. The guild war has
// all four, the gun salute 2 and 3, the limited ship and commander only the first, and the wishing
// tree none.
bool hasTab(RewardListType type, int tab) {
    if (type == WishingTree) return false;
    switch (tab) {
        case 1: return type != GunSalute;
        case 2: return !isOneOf(type, {LimitTank, LimitCaptain});
        case 3: return isOneOf(type, {SlotMachine, Arsenal, GuildWar, GunSalute});
        default: return type == GuildWar;
    }
}

/// The text of the first of the keys that has one.
std::string firstText(std::initializer_list<std::string> keys) {
    const auto* found = std::ranges::find_if(keys, [](const std::string& key) { return hasLang(key); });
    return found != keys.end() ? getLang(*found) : "";
}

}  // namespace

GeneralRewardViewLogic::GeneralRewardViewLogic(RewardListType type, int param)
    : ViewBaseLogic("activity/Activity_GiftShowView", BASE_II_LYAER), type_(type), param_(param) {}

void GeneralRewardViewLogic::onOpen() {
    BaseInfoHelper::showTopLeft(*this, {.title = "奖励一览", .home = type_ == GuildWar});
    BaseInfoHelper::showTopRight(*this);
    // The list has to exist before a tab is shown, because showTab() fills it.
    list_ = make<GeneralRewardHelper>(*this, "list", ListSettings{.emptyNote = "txt_empty"});
    tabs_ = make<TabGroup>(*this, std::vector<std::string>{"tab_1", "tab_2", "tab_3", "tab_4"},
                           [this](int index) { showTab(index + 1); });
    for (int tab = 1; tab <= kTabs; ++tab) {
        Button& button = tabs_->getTab(tab - 1);
        button.setVisible(hasTab(type_, tab));
        button.setCaption(firstText({fmt::format("rewardTitle_{}_{}", static_cast<int>(type_), tab)}));
    }
    showFeatured();
    reflow(getView());
    // Index 1 is tab 2, the gun salute's first. The wishing tree shows no tab button, and its rows
    // are the same for any tab.
    tabs_->select(isOneOf(type_, {WishingTree, GunSalute}) ? 1 : 0);
}

void GeneralRewardViewLogic::showFeatured() {
    // An id that its table does not know hides the panel, so the picture and the tap below work
    // with a known one.
    const bool ship = isOneOf(type_, {LimitTank, WolfDen}) && TankDataTemplate::find(param_);
    const bool captain = isOneOf(type_, {LimitCaptain, GeneralsGlory}) && CaptainDataTemplate::find(param_);
    node("panel_featured").setVisible(ship || captain);
    if (!ship && !captain) return;

    image("img_featured").setPicture(ship ? IconInfo::getTankImage(param_) : IconInfo::getCaptainImage(param_));
    const event::MenuOpt_OpenView showShip{.name = MenuView::tank_showOne, .id = param_};
    const event::MenuOpt_OpenView showCaptain{
        .name = MenuView::captain_showOne, .id = param_, .openType = 3, .showBottomType = 4};
    // The handler keeps its own copy of the chosen event, as both events are locals.
    onClick("panel_featured", [details = ship ? showShip : showCaptain] { postEvent(details); });
}

void GeneralRewardViewLogic::showTab(int tab) {
    const std::string key = fmt::format("rewardRankDesc_{}", static_cast<int>(type_));
    // The most specific text comes first. For type 8 on tab 3 the keys are rewardRankDesc_8_3,
    // rewardRankDesc_8 and rewardRankDesc_8_1, and with none of them the text is empty.
    text("txt_desc").setString(firstText({fmt::format("{}_{}", key, tab), key, key + "_1"}));
    list_->reloadData(generalRewardRows(type_, tab, param_));
}

}  // namespace zorvy
