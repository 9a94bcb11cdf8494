/*
 * Chains the last steps of the start: `startCore` hands the load steps to `RequireAll`, which
 * calls `realStartCore` when they and the web server's data are done.
 */
#include "app/startup/StartCore.h"

#include "app/Features.h"
#include "app/Models.h"
#include "app/debug/TestTools.h"
#include "app/startup/GameStartLoadingViewLogic.h"
#include "app/startup/RequireAll.h"
#include "app/update/DownloadViewLogic.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/SDKManager.h"
#include "routes/LoginRoutes.h"
#include "tables/AllTables.h"
#include "ui/prompts/TipsManager.h"
#include "ui/screen/KeypadListener.h"

namespace zorvy {
namespace {

std::vector<RequireAll::Step> loadSteps() {
    // Texts load first, then the tables in the order of `allTables`, as `RequireAll` keeps the
    // order of the list.
    std::vector<RequireAll::Step> steps{[] { Lang::get().load(); }};
    for (const TableEntry& table : allTables()) steps.emplace_back(table.load);
    return steps;
}

void realStartCore() {
    DownloadViewLogic::hide();
    initModels();
    installFeatures();
    TipsManager::get().gameReady();
    TestTools::get().init();
    GameStartLoadingViewLogic::show();
    KeypadListener::get().init();
    // Without a channel helper the program's own account screen opens; otherwise the SDK does the
    // login.
    if (Config::get().channelHelper.empty()) return open(route::OwnAccount{});
    SDKManager::get().login([] {});
}

}  // namespace

void startCore() {
    RequireAll::get().requireAll(loadSteps(), realStartCore);
}

}  // namespace zorvy
