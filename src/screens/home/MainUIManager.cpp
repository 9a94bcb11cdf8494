/*
 * Turns menu, jump and activity events into entries of one table, and opens an entry's destination
 * if it exists and the player's level is high enough. The opening events all end in enter(), which
 * shares its lookup with exists() and isUnlocked(). init() also provides a MenuDirectory, through
 * which other code can ask whether a jump target exists.
 */
#include "screens/home/MainUIManager.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/ActivityEvents.h"
#include "core/events/ViewEvents.h"
#include "model/player/PlayerData.h"
#include "routes/MenuDirectory.h"

namespace zorvy {

namespace {

class TableDirectory : public MenuDirectory {
public:
    bool exists(MenuJump target) const override { return MainUIManager::get().exists(target); }
};

}  // namespace

void MainUIManager::init() {
    Run::current().provide<MenuDirectory>(std::make_unique<TableDirectory>());
    registerEventListener<event::MenuOpt_OpenView>(
        [this](const event::MenuOpt_OpenView& request) { enter(request.name, request); });
    registerEventListener<event::MenuOpt_JumpView>([this](const event::MenuOpt_JumpView& jump) {
        // A jump to None is ignored silently, where enter() might show a tip.
        if (jump.target != MenuJump::None) enter(jump.target);
    });
    registerEventListener<event::MenuOpt_BackHome>([] {
        postEvent(event::MenuOpt_ClearVO{});
        postEvent(event::Menu_Show{});
    });
    registerEventListener<event::Activity_OpenView>([this](const event::Activity_OpenView& activity) {
        enter(MenuView::welfare, {.id = activity.id.value_or(0)});
    });
    registerEventListener<event::Contend_Open>([this] { enter(MenuView::contend); });
    registerEventListener<event::GoldAndTech_Open>([this] { enter(MenuView::dailyEvents); });
    registerEventListener<event::Tech_Open>([this] { enter(MenuView::tech); });
    registerEventListener<event::Military_Open>([this] { enter(MenuJump::Military); });
}

bool MainUIManager::isUnlocked(MenuName name) const {
    const MenuEntry* entry = find(name);
    // The level itself is enough: an entry of level 10 opens at 10. A feature that does not exist
    // counts as locked.
    return entry && PlayerData::get().level >= entry->level;
}

void MainUIManager::enter(MenuName name, const event::MenuOpt_OpenView& request) const {
    const MenuEntry* entry = find(name);
    // This check comes first because isUnlocked is false for a missing entry too, and the tip
    // after it reads the entry's level.
    if (!entry) return showTips(getLang("功能暂未开放"));
    if (!isUnlocked(name)) return showTips(getLang("该功能%s级开启", entry->level));
    entry->destination.open(request);
}

const MenuEntry* MainUIManager::find(MenuName name) const {
    for (const MenuEntry& entry : table_) {
        // The first entry with the name decides: if its destination does not exist, later entries
        // are not tried. The pointer leads into table_, so the table must not change while it is
        // in use.
        if (std::ranges::count(entry.names, name) > 0) return entry.destination.exists() ? &entry : nullptr;
    }
    return nullptr;
}

}  // namespace zorvy
