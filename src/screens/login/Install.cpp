#include "screens/login/Install.h"

#include "core/Config.h"
#include "core/Tutorial.h"
#include "model/player/PlayerData.h"
#include "routes/HomeRoutes.h"
#include "screens/login/AccountViewLogic.h"
#include "screens/login/BenameView.h"
#include "screens/login/CampChooseView.h"
#include "screens/login/LoginViewLogic.h"
#include "screens/login/RenameViewlogic.h"
#include "screens/login/ServicePopups.h"
#include "screens/login/UserSetting.h"

namespace zorvy {

namespace {

/// Shows the harbour, and leads a player without a role to its creation.
class EntryWithoutTutorial : public Tutorial {
    void JudgeStep() override {
        if (std::exchange(entered_, true)) return;
        if (canOpen<route::Home>()) open(route::Home{});
        if (!PlayerData::get().createrole) open(route::RoleCreation{});
    }

    bool entered_ = false;
};

}  // namespace

void installLogin() {
    if (!Run::current().find<Tutorial>()) Run::current().provide<Tutorial>(std::make_unique<EntryWithoutTutorial>());
    Router& router = Router::get();
    router.add<route::Login>(LoginViewLogic::show);
    addRoute<route::TXLoginSelect, TXLoginSelectViewLogic>();
    addRoute<route::OwnAccount, AccountViewLogic>();
    addRoute<route::AccountSettings, UserSetting>();
    addRoute<route::ServiceNotice, SystemNoticeViewLogic>();
    addRoute<route::OpeningVideo, CgVideoViewLogic>();
    addRoute<route::Rename, RenameViewlogic>();
    addRoute<route::RenamePlayer, RenameViewlogic>();
    router.add<route::ChangeHead>([] { openScreen<BenameView>(PlayerData::get().camp, true); });
    router.add<route::RoleCreation>([] {
        if (Config::get().roleCreation == Config::RoleCreation::NameFirst) {
            openScreen<ENBenameView>();
        } else {
            openScreen<CampChooseView>();
        }
    });
}

}  // namespace zorvy
