#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Buttons of which one is selected at a time.
class TabGroup : public Object {
public:
    /// A tap on another tab selects it and calls `onSelected` with its index. The first starts selected, without a
    /// call.
    TabGroup(ViewBaseLogic& screen, const std::vector<std::string>& names, std::function<void(int)> onSelected);

    int getSelected() const { return selected_; }
    /// As a tap does, but also for the tab that is selected already.
    void select(int index);
    Button& getTab(int index) const { return *tabs_.at(index); }

    /// Asked before a tap switches; false keeps the present tab.
    std::function<bool(int)> mayEnter;
    /// Whether a tap on the selected tab calls `onSelected` again, as for a list that a tap fetches anew.
    bool retap = false;

private:
    void show(int index);

    std::vector<Ref<Button>> tabs_;
    std::function<void(int)> onSelected_;
    int selected_ = 0;
};

}  // namespace zorvy
