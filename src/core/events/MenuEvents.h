#pragma once

// Events about the home scene and the main menu.

#include "core/events/MenuJump.h"
#include "core/events/MenuNotice.h"
#include "core/events/MenuView.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvy {
class BaseLogic;
struct Reward;
}  // namespace zorvy

namespace zorvy::event {

/// What the many-result popup shows, and what its buttons do.
struct RewardMoreRequest {
    const std::vector<Reward>* list = nullptr;
    int mode = 0;
    std::function<void()> cbL;  ///< The "again" button.
    std::function<void()> cbR;
    std::string strL;
    std::string strR;
};

/// The player whom the player-options popup is about.
struct PlayerOptRequest {
    int mode = 3;  ///< 3 for a player of this server, 4 for one of another.
    std::string uid;
    std::string name;
    int camp = 0;
    int level = 0;
    int head = 0;
    std::int64_t power = 0;
};

struct MainUI_FadeAction {
    bool fade = false;
};

/// The last page open has begun to fade out, and what it will uncover shows through it as it goes.
struct MainUI_PageLeaving {
    const BaseLogic* page = nullptr;
};

struct BaseScene_Done {};
struct Menu_Show {};
struct Menu_Hide {};
struct MenuBackHome_Show {};

struct MenuOpt_BackHome {
    bool home = false;
};

/// Asks the main menu to open a feature; the menu applies any level or switch lock.
struct MenuOpt_OpenView {
    MenuView name = MenuView::tank;
    int id = 0;           ///< The ship, commander, part or item to show.
    int type = 0;         ///< The page of the shop or recharge screen.
    bool bExist = false;  ///< The player owns the ship.
    bool isBook = false;
    int openType = 0;
    int showBottomType = 0;
    bool bQuick = false;
    bool notEnterFx = false;
    const RewardMoreRequest* rewards = nullptr;  ///< For RewardMore.
    const PlayerOptRequest* player = nullptr;    ///< For playerOpt.
};

/// Asks the main menu to lead the player to a jump target.
struct MenuOpt_JumpView {
    MenuJump target = MenuJump::None;
};

struct CharClicked {};
struct MenuOpt_BackToPartView {};
struct ArmyCredit_Open {};
struct Contend_Open {};
struct Tech_Open {};
struct Military_Open {};
struct GoldAndTech_Open {};

struct RewardMoreViewData {
    const std::vector<Reward>* list = nullptr;
};

/// Sets a red dot of the main menu.
struct Notice_MainUI_Update {
    MenuNotice name = MenuNotice::bag;
    std::optional<bool> visible{};  ///< Absent: shown while the number is above 0.
    std::optional<int> number{};
};

/// Asks the models to send their red dots again.
struct Notice_MainUI_Check {};

struct Answer_Icon_Show {};
struct Tournament_Icon_Show {};
struct Tournament_Icon_Hide {};
struct Campwar_Icon_Show {};
struct GuildWar_Icon_Show {};
struct GuildWar_Icon_Hide {};

struct Activity_Icon_Show {
    int activityType = 0;
};

struct Activity_Icon_Hide {
    int activityType = 0;
};

struct Activity_Icon_Redpoint {
    int activityType = 0;
    bool visible = false;
};

struct GlobalAcitiviy_Icon_Toggle {};
struct GlobalAcitiviy_Icon_Hide {};
struct SpecialActivityButtonInited {};
struct LimitAcitiviy_Icon_Hide {};
struct ShowTaskBtn {};
struct CloseVip {};

struct ResourceChangeType {
    int nIndex = 1;
};

struct GlobalCampwar_Icon_Show {};
struct WorldBoss_Icon_Show {};
struct WorldBoss_Icon_Hide {};
struct UpdateNextFunction {};
struct Peak_Icon_Show {};
struct Peak_Icon_Hide {};

struct Peak_Icon_RedPoint {
    bool visible = false;
};

struct UpdateTeamRedNotice {};
struct MainViewTeamRedCheckBegin {};
struct MainViewTeamRedCheck {};

}  // namespace zorvy::event
