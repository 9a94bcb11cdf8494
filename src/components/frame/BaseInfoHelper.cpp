/*
 * Sets up the top bar and the tab strip for a page. The bar calls pass through to the page's
 * `TopBar`, while the tabs are handled here, with their list stored on the page's `p_left` node. A
 * tap looks up the tab in that list, runs its function and moves the selection only if the
 * function agrees.
 */
#include "components/frame/BaseInfoHelper.h"

#include <fmt/format.h>

#include "components/frame/TopBar.h"
#include "core/Lang.h"

namespace zorvy::BaseInfoHelper {
namespace {

constexpr int kTabCount = 4;

/// The page's tab list, kept on its tab column.
struct TabsData : Object {
    std::vector<Tab> tabs;
};

std::vector<Tab>& tabsOf(ViewBaseLogic& page) {
    return page.node("p_left").component<TabsData>().tabs;
}

Button& tabButton(ViewBaseLogic& page, int index) {
    // Tabs count from 0 and buttons from 1, so tab 0 is `btn_1`.
    return page.node("p_left").child<Button>(fmt::format("btn_{}", index + 1));
}

/// The function is copied, since it may set the tabs up anew.
bool enterTab(ViewBaseLogic& page, int index) {
    const std::vector<Tab>& tabs = tabsOf(page);
    if (index < 0 || index >= std::ssize(tabs)) return false;
    const std::function<bool()> func = tabs[index].func;
    // A tab without a function always accepts.
    return !func || func();
}

void onTabTapped(ViewBaseLogic& page, int index) {
    if (tabButton(page, index).isSelected()) return;
    // The function may have closed the page, hence the `isOpen` check before its buttons are
    // touched.
    if (enterTab(page, index) && page.isOpen()) setTabStateIndex(page, index);
}

}  // namespace

void showTopBar(ViewBaseLogic& page, const std::string& title, std::optional<Resource> resource) {
    showTopLeft(page, {.title = title});
    showTopMiddle(page, resource);
    showTopRight(page);
}

void showTopLeft(ViewBaseLogic& page, const TopLeft& left) {
    TopBar::of(page).showLeft(left);
}

void showTopMiddle(ViewBaseLogic& page, std::optional<Resource> resource) {
    TopBar::of(page).showCounters(resource);
}

void showTopRight(ViewBaseLogic& page, std::function<void()> func) {
    // The default handler holds the page by reference, so it must not run after the page is gone.
    if (!func) func = [&page] { page.closeView(); };
    TopBar::of(page).showClose(std::move(func));
}

void updateInfo(ViewBaseLogic& page) {
    TopBar::of(page).refreshView();
}

void updateTechInfo(ViewBaseLogic& page, Resource type, std::int64_t value1, std::int64_t value2) {
    TopBar::of(page).setPageCounters(type, value1, value2);
}

void showTabs(ViewBaseLogic& page, std::vector<Tab> tabs, std::optional<int> defaultIdx) {
    // Tabs past the fourth are dropped, as the strip has no buttons for them.
    if (tabs.size() > kTabCount) tabs.resize(kTabCount);
    for (int i = 0; i < kTabCount; ++i) {
        const bool listed = i < std::ssize(tabs);
        showTab(page, i, listed);
        showTabTip(page, i, false);
        Button& tab = tabButton(page, i);
        tab.setSelected(false);
        if (!listed) continue;
        tab.setCaption(getLang(tabs[i].name));
        // The handler keeps the index and not the tab, so a tap uses whatever list is stored at
        // that time.
        page.onClick(tab, [&page, i] { onTabTapped(page, i); });
    }
    // Must come before `setTabIndex`, which finds the default tab's function through the stored
    // list.
    tabsOf(page) = std::move(tabs);
    if (defaultIdx) setTabIndex(page, *defaultIdx);
}

void setTabIndex(ViewBaseLogic& page, int index) {
    // Selecting first lets the function choose another tab without being overruled. Unlike after a
    // tap, its result is ignored.
    setTabStateIndex(page, index);
    enterTab(page, index);
}

void setTabStateIndex(ViewBaseLogic& page, int index) {
    // An index that matches no button leaves every tab unselected.
    for (int i = 0; i < kTabCount; ++i) tabButton(page, i).setSelected(i == index);
}

void setTabsTouchState(ViewBaseLogic& page, bool enabled) {
    // Goes over the listed tabs only, so the buttons that `showTabs` hid stay disabled.
    for (int i = 0; i < std::ssize(tabsOf(page)); ++i) tabButton(page, i).setEnabled(enabled);
}

void showTabTip(ViewBaseLogic& page, int index, bool isShow) {
    tabButton(page, index).child("tip").setVisible(isShow);
}

void showTab(ViewBaseLogic& page, int index, bool isShow) {
    tabButton(page, index).setVisible(isShow);
    tabButton(page, index).setEnabled(isShow);
}

}  // namespace zorvy::BaseInfoHelper
