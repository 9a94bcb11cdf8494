/*
 * Runs the features' installers one after another, in a fixed order that is part of the behaviour.
 * What they register through Feature.h ends up in the GameServer: publications in a vector that is
 * walked front to back, hooks as listeners of its signals, and handlers in a map by request name.
 * Moving a call therefore changes when data goes out, but not which handler a request finds, as
 * long as no request has two.
 */
#include "tools/sandbox/Features.h"

namespace zorvy::sandbox {

// Each is defined in the file of its name in features/.
void installSession();
void installPlayer();
void installRole();
void installBag();
void installShips();
void installParts();
void installMedals();
void installCaptains();
void installCrews();
void installLineUp();
void installShipyard();
void installShipTrade();
void installOutfitting();
void installCatalogue();
void installResearch();
void installWorkshops();
void installTasks();
void installSupplies();
void installMilitaryRank();
void installRecharge();
void installActivities();
void installRechargeActivities();
void installLimitedEvents();
void installDraws();
void installActivityShops();
void installLuck();
void installWelfare();
void installAwards();
void installMail();
void installShop();
void installRandomShop();
void installModes();
void installQuiz();
void installEscort();
void installGlobalArena();
void installCast();
void installPlunder();
void installGuild();
void installGuildEvents();
void installGuildWar();
void installRankings();
void installBattles();
void installBattleFixtures();
void installChat();
void installFriends();
void installLetters();
void installSharedBattles();
void installStages();
void installStageExtras();
void installDailyEvents();
void installGuard();
void installExpedition();
void installArena();
void installHunt();
void installPointExchanges();

// Data messages are pushed, and hooks run, in this order. The client needs the player's record first, and the line-up
// after the ships and gear that it names.
void installFeatures() {
    // Sandbox::start calls this before it loads the player, because creatingPlayer and
    // creatingVeteran reach only the hooks that are connected by then. A second call in the same
    // Run would have its handlers and publications refused as duplicates, but would connect the
    // hooks again.
    installSession();
    installPlayer();
    installRole();
    installBag();
    installShips();
    installParts();
    installMedals();
    installCaptains();
    installCrews();
    installLineUp();
    installShipyard();
    installShipTrade();
    installOutfitting();
    installCatalogue();
    installResearch();
    installWorkshops();
    installTasks();
    installSupplies();
    installMilitaryRank();
    installRecharge();
    installActivities();
    installRechargeActivities();
    installLimitedEvents();
    installDraws();
    installActivityShops();
    installLuck();
    installWelfare();
    installAwards();
    installMail();
    installShop();
    installRandomShop();
    installModes();
    installQuiz();
    installEscort();
    installGlobalArena();
    installCast();
    installPlunder();
    installGuild();
    installGuildEvents();
    installGuildWar();
    installRankings();
    installBattles();
    installBattleFixtures();
    installChat();
    installFriends();
    installLetters();
    installSharedBattles();
    installStages();
    installStageExtras();
    installDailyEvents();
    installGuard();
    installExpedition();
    installArena();
    installHunt();
    // Data published from the end of the list goes out after all the rest; a feature whose data
    // others refer to belongs further up.
    installPointExchanges();
}

}  // namespace zorvy::sandbox
