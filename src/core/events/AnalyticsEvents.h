/*
 * Gives each statistics point its own type, so that a listener can tell most points apart by type
 * alone and reads fields only where a point needs detail. Every field has a default, so an event
 * posted without values is still well defined, though it then reports 0, an empty text or the
 * first kind.
 */
#pragma once

// Events about statistics points that analytics bridges may listen to.

#include <string>

namespace zorvy::event {

struct Statistics_Login {};
struct Statistics_GuideFinished {};
struct Statistics_LevelChange {};

struct Statistics_GetShopCash {
    int productId = 0;
};

struct Statistics_CreateRole {};
struct Statistics_registration {};

struct Statistics_upgradeLevel {
    int level = 0;
};

// One type covers three steps, so a listener has to look at `kind`. A poster that leaves it unset
// reports `character_complete`.
struct Statistics_UserFunnel {
    enum class Kind { character_complete, tutorial_complete, join_complete };
    Kind kind = Kind::character_complete;
};

struct Statistics_StageClear {};
struct Statistics_RandomTank {};
struct Adbrix_Statistics_ClearState {};
struct Adbrix_Statistics_ShowPopups {};
struct Adbrix_Statistics_ShowCoupon {};

struct Adbrix_Statistics_EnterBattle {
    // Text here, whereas the campaign events hold their stage ids as int, so passing one to the
    // other needs a conversion.
    std::string stageId{};
    int star = 0;
};

struct Adbrix_Statistics_ResultBattle {
    std::string stageId{};
    int star = 0;
};

struct Adbrix_Statistics_Purchase {};
struct ADJUST_Statistics_Purchase {};
struct Appsflyer_Statistics_registration {};
struct Statistics_VK_Logined {};
struct Statistics_FB_Logined {};

}  // namespace zorvy::event
