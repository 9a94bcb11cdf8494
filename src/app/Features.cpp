/*
 * Installs the shared components and then each feature's screens, by one plain call for each
 * included Install.h. It holds no state and makes no choices: whatever a feature registers is up
 * to its own install function.
 */
#include "app/Features.h"

#include "components/Install.h"
#include "screens/arena/Install.h"
#include "screens/awards/Install.h"
#include "screens/bag/Install.h"
#include "screens/battle/Install.h"
#include "screens/campaign/Install.h"
#include "screens/campwar/Install.h"
#include "screens/captain/Install.h"
#include "screens/catalogue/Install.h"
#include "screens/chat/Install.h"
#include "screens/crew/Install.h"
#include "screens/crossarena/Install.h"
#include "screens/daily/Install.h"
#include "screens/escort/Install.h"
#include "screens/events/Install.h"
#include "screens/expedition/Install.h"
#include "screens/fleet/Install.h"
#include "screens/friends/Install.h"
#include "screens/guild/Install.h"
#include "screens/guildwar/Install.h"
#include "screens/helper/Install.h"
#include "screens/home/Install.h"
#include "screens/hunt/Install.h"
#include "screens/knockout/Install.h"
#include "screens/limitActivity/Install.h"
#include "screens/limitActivity/exchange/Install.h"
#include "screens/login/Install.h"
#include "screens/mail/Install.h"
#include "screens/medal/Install.h"
#include "screens/mine/Install.h"
#include "screens/missions/Install.h"
#include "screens/parts/Install.h"
#include "screens/peak/Install.h"
#include "screens/quiz/Install.h"
#include "screens/ranking/Install.h"
#include "screens/recharge/Install.h"
#include "screens/results/Install.h"
#include "screens/science/Install.h"
#include "screens/shop/Install.h"
#include "screens/tutorial/Install.h"
#include "screens/welfare/Install.h"
#include "screens/worldboss/Install.h"

namespace zorvy {

// A new feature needs both its include above and its call here. Forgetting the call still
// compiles, but the feature's routes and events are then not registered from here. Nothing is
// caught between the calls, so an exception in one leaves all the later ones uninstalled.
void installFeatures() {
    // Features do not depend on each other, so their order does not matter.
    installComponents();
    // As no feature may count on another being installed already, an install function should only
    // register handlers. Opening a screen or following another feature's route from inside one
    // would make this order matter.
    installBag();
    installBattle();
    installArena();
    installMine();
    installHunt();
    installCampaign();
    installExpedition();
    installFleet();
    installCaptain();
    installParts();
    installCrew();
    installCatalogue();
    installChat();
    installFriends();
    installHome();
    installAwards();
    installHelper();
    installMissions();
    installRanking();
    installLogin();
    installMail();
    installMedal();
    installResults();
    installWelfare();
    installTutorial();
    installShop();
    installScience();
    installDaily();
    installPointExchanges();
    installRechargeActivities();
    installEvents();
    installQuiz();
    installEscort();
    installGuild();
    installGuildWar();
    installLimitActivity();
    installCrossArena();
    installKnockout();
    installWorldBoss();
    installCampWar();
    installPeak();
}

}  // namespace zorvy
