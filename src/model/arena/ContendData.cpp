/*
 * Builds the list of player-versus-player modes from the player's level and tokens, and leads into
 * the chosen mode. The entries are a snapshot: they are rebuilt when the player's data changes, on
 * a level-up and on refresh. Only refresh and a level-up that opens a mode announce the list; a
 * plain data update rebuilds it silently.
 */
#include "model/arena/ContendData.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/ContestEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/arena/ArenaManage.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/arena/MineData.h"
#include "model/arena/MineManager.h"
#include "model/player/PlayerData.h"
#include "routes/ArenaRoutes.h"
#include "routes/Router.h"
#include "tables/CampWarTables.h"

namespace zorvy {

// The list's opening level is written out a second time in the header; this stops the build if the
// two drift apart.
static_assert(ContendData::_OPEN_PVP == GrabTreasureManager::LIMIT_LEVEL);

void ContendData::init() {
    registerEventListener<event::UserDataUpdate>([this] { setData(); });
    registerEventListener<event::UserLevelUp>(
        [this](const event::UserLevelUp& up) { checkCriticalSec(up.previousLevel, up.level); });
}

// Nothing sorts the entries, so the add calls must stay in order of opening level. The first two
// modes draw on the same tokens, player.rob.
void ContendData::setData() {
    const PlayerData& player = PlayerData::get();
    const auto add = [&](STATE_PVP id, int openLevel, int tokens, int maxTokens) {
        entries_.push_back({id, openLevel, player.level >= openLevel, tokens, maxTokens});
    };

    entries_.clear();
    if (canOpen<route::GrabMain>()) {
        add(STATE_PVP::_PVP_2, GrabTreasureManager::LIMIT_LEVEL, player.rob, GrabTreasureManager::_max_rob_num);
    }
    if (canOpen<route::Arena>()) {
        add(STATE_PVP::_PVP_1, ArenaManage::kOpenLevel, player.rob, GrabTreasureManager::_max_rob_num);
    }
    if (canOpen<route::Mine>()) {
        add(STATE_PVP::_PVP_3, MineManager::openLevel, player.mineral, MineManager::_CONST_VALUE::TYPE_2);
    }
}

void ContendData::refresh() {
    setData();
    postEvent(event::Update_Contend{});
}

void ContendData::checkCriticalSec(int previousLevel, int level) {
    setData();
    const auto hasJustOpened = [&](const Entry& entry) {
        // True only when the level-up crosses the threshold, even by a jump: for level 15, going
        // from 14 to 16 counts, from 15 to 16 does not.
        return previousLevel < entry.openLevel && entry.openLevel <= level;
    };
    if (std::ranges::any_of(entries_, hasJustOpened)) postEvent(event::Update_Contend{});
}

void ContendData::openViewByID(STATE_PVP id) {
    const int level = PlayerData::get().level;
    switch (id) {
        case STATE_PVP::_PVP_1:
            if (level < ArenaManage::kOpenLevel) return showTips(getLang("需要15级开启"));
            return ArenaManage::get().openView();
        // Unlike its neighbours, this case checks no level here and leaves the entry to
        // OpenMainView.
        case STATE_PVP::_PVP_2: return GrabTreasureManager::OpenMainView();
        case STATE_PVP::_PVP_3:
            if (level < MineManager::openLevel) return showTips(getLang("金矿争夺28级开启"));
            return MineData::get().openIsland();
    }
}

bool ContendData::isGlobalCampWarOpen() {
    const GlobalCampBattleBaseDataTemplate& settings = GlobalCampBattleBaseDataTemplate::findOrBlank(1);
    const PlayerData& player = PlayerData::get();
    return player.level >= settings.reqLevel && player.getServerStartDays() >= settings.beginDay;
}

}  // namespace zorvy
