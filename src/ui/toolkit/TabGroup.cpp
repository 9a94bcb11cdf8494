/*
 * Keeps one of a screen's buttons selected and reports changes. Taps pass through mayEnter, while
 * a direct select() does not ask it.
 */
#include "ui/toolkit/TabGroup.h"

namespace zorvy {

TabGroup::TabGroup(ViewBaseLogic& screen, const std::vector<std::string>& names, std::function<void(int)> onSelected)
    : onSelected_(std::move(onSelected)) {
    for (const std::string& name : names) {
        const int index = static_cast<int>(tabs_.size());
        screen.onClick(*tabs_.emplace_back(screen.button(name)), [this, index] {
            if ((retap || index != selected_) && (!mayEnter || mayEnter(index))) return select(index);
            // A refused or repeated tap still sets every button's state again, to match the
            // present tab.
            show(selected_);
        });
    }
    show(0);
    // This keeps the group alive for as long as its buttons can call it.
    screen.whenClosed([self = Ref<TabGroup>(this)] {});
}

void TabGroup::select(int index) {
    if (index < 0 || index >= std::ssize(tabs_)) return;
    // Comes first, so that the callback already sees the new index in getSelected().
    show(index);
    onSelected_(index);
}

void TabGroup::show(int index) {
    selected_ = index;
    for (int i = 0; i < std::ssize(tabs_); ++i) tabs_[i]->setSelected(i == index);
}

}  // namespace zorvy
