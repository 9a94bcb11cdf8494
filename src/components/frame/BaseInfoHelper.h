// The frame that full-screen pages share: the top bar, and up to four tabs in a strip under it.
//
//     BaseInfoHelper::showTopBar(*this, "邮 件");  // title, gold, diamonds, oil and a close button
//
// The bar lays itself over the 56 units that the `page` template leaves free, and keeps its counters up to date.
// Tabs need a `<pagetabs slot="tabs"/>` in the page's layout, and count from 0.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvy {

class ViewBaseLogic;

namespace BaseInfoHelper {

/// What the bar counts beside gold and diamonds. `JUNGONG` and `WORKSHOP` have two counters, and no diamonds.
enum Resource { OIL, TRAIN, SKILL_BOOK, TECH_POINT, TECH_BOOK, TALENT, JUNGONG, WORKSHOP, HONOUR, NO_EXTRA };

/// The usual bar, in one call. Without a resource it has no counters at all.
void showTopBar(ViewBaseLogic& page, const std::string& title, std::optional<Resource> resource = OIL);

// The bar's parts one by one; each is hidden until it is asked for.

struct TopLeft {
    std::string title{};  ///< A text key.
    bool home = false;
    /// What the home button does, if more than closing every screen.
    std::function<void()> func{};
};
void showTopLeft(ViewBaseLogic& page, const TopLeft& left);
void showTopMiddle(ViewBaseLogic& page, std::optional<Resource> resource = OIL);
/// Without a function the button closes the page.
void showTopRight(ViewBaseLogic& page, std::function<void()> func = {});

/// Needed only after changing the player's record or bag without their events.
void updateInfo(ViewBaseLogic& page);
/// Sets the counters that only the page knows: `TECH_BOOK` and `TALENT` to `value2`, and the two of `JUNGONG` or
/// `WORKSHOP` to both values.
void updateTechInfo(ViewBaseLogic& page, Resource type, std::int64_t value1 = 0, std::int64_t value2 = 0);

struct Tab {
    std::string name;  ///< A text key.
    /// Shows the tab's content. After a tap, false keeps the previous tab.
    std::function<bool()> func;
};
/// With a default, that tab is selected and its function runs.
void showTabs(ViewBaseLogic& page, std::vector<Tab> tabs, std::optional<int> defaultIdx = {});
/// Selects the tab and runs its function.
void setTabIndex(ViewBaseLogic& page, int index);
/// Only selects it.
void setTabStateIndex(ViewBaseLogic& page, int index);
void setTabsTouchState(ViewBaseLogic& page, bool enabled);
void showTabTip(ViewBaseLogic& page, int index, bool isShow);
void showTab(ViewBaseLogic& page, int index, bool isShow);

}  // namespace BaseInfoHelper

}  // namespace zorvy
