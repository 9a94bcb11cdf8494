#pragma once

#include "net/Model.h"
#include "screens/home/MenuTable.h"

namespace zorvy {

/// Opens features by their name or jump target, behind their level locks, and leads back to the harbour.
class MainUIManager : public Model<MainUIManager> {
public:
    void init();

    /// Whether this build has the feature at all.
    bool exists(MenuName name) const { return find(name) != nullptr; }
    /// Whether the player may enter it now.
    bool isUnlocked(MenuName name) const;
    /// Enters it, or says why not.
    void enter(MenuName name, const event::MenuOpt_OpenView& request = {}) const;

private:
    const MenuEntry* find(MenuName name) const;

    std::vector<MenuEntry> table_ = makeMenuTable();
};

}  // namespace zorvy
