/*
 * Connects the routes of login, accounts and role creation to the screens that answer them. Plain
 * screens are registered by type, the others with a function that runs when the route is opened.
 */
#include "screens/login/Install.h"

#include "core/Config.h"
#include "model/player/PlayerData.h"
#include "screens/login/AccountViewLogic.h"
#include "screens/login/BenameView.h"
#include "screens/login/CampChooseView.h"
#include "screens/login/LoginViewLogic.h"
#include "screens/login/RenameViewlogic.h"
#include "screens/login/ServicePopups.h"
#include "screens/login/UserSetting.h"

namespace zorvy {

void installLogin() {
    Router& router = Router::get();
    router.add<route::Login>(LoginViewLogic::show);
    addRoute<route::TXLoginSelect, TXLoginSelectViewLogic>();
    addRoute<route::OwnAccount, AccountViewLogic>();
    addRoute<route::AccountSettings, UserSetting>();
    addRoute<route::ServiceNotice, SystemNoticeViewLogic>();
    addRoute<route::OpeningVideo, CgVideoViewLogic>();
    addRoute<route::Rename, RenameViewlogic>();
    addRoute<route::RenamePlayer, RenameViewlogic>();
    // The camp is read when the route opens, not at installation, when the player's data may not
    // have been loaded yet.
    router.add<route::ChangeHead>([] { openScreen<BenameView>(PlayerData::get().camp, true); });
    router.add<route::RoleCreation>([] {
        // The configuration picks the order of role creation: name first or camp first.
        if (Config::get().roleCreation == Config::RoleCreation::NameFirst) {
            openScreen<ENBenameView>();
        } else {
            openScreen<CampChooseView>();
        }
    });
}

}  // namespace zorvy
