#include "app/Features.h"

#include "components/Install.h"
#include "screens/battle/Install.h"
#include "screens/campaign/Install.h"
#include "screens/expedition/Install.h"
#include "screens/home/Install.h"
#include "screens/login/Install.h"
#include "screens/results/Install.h"

namespace zorvy {

void installFeatures() {
    // Features do not depend on each other, so their order does not matter.
    installComponents();
    installBattle();
    installCampaign();
    installExpedition();
    installHome();
    installLogin();
    installResults();
}

}  // namespace zorvy
