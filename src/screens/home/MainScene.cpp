/*
 * Opens the harbour with the menu over it, once, and replays the red dots that were announced too
 * early. Until show() runs, the listener from init() keeps the latest notice of each name;
 * afterwards the views receive them directly.
 */
#include "screens/home/MainScene.h"

#include "components/popups/FightingCapacityNode.h"
#include "core/AudioManager.h"
#include "model/fleet/ExploitsData.h"
#include "model/gear/WorkShopManager.h"
#include "protocol/player.pb.h"
#include "screens/home/BaseScene1ViewLogic.h"
#include "screens/home/MainViewLogic.h"

namespace zorvy {

namespace {

constexpr int kRecordsBetweenChecks = 5;

}  // namespace

MainScene::MainScene() = default;
MainScene::~MainScene() = default;

void MainScene::init() {
    registerEventListener<event::Notice_MainUI_Update>([this](const event::Notice_MainUI_Update& notice) {
        if (!baseSceneLogic) earlyNotices_[notice.name] = notice;
    });
}

void MainScene::show() {
    if (baseSceneLogic) return;
    baseSceneLogic = openScreen<BaseScene1ViewLogic>();
    baseSceneLogic->setIsScroll(true);
    openScreen<MainViewLogic>(*baseSceneLogic);
    openScreen<FightingCapacityNode>();
    AudioManager::get().playBackgroud();
    registerNetListener<pb::DseUserData>([this](const pb::DseUserData&) { countPlayerRecord(); });

    // The replay waits until the views are open to listen. As baseSceneLogic is set by now, the
    // listener does not store these notices again.
    for (const auto& [name, notice] : std::exchange(earlyNotices_, {})) postEvent(notice);
    postEvent(event::Notice_MainUI_Check{});
    postEvent(event::BaseScene_Done{});
}

// The tech centre's dots depend on the player's gold, but checking them may cost a request.
void MainScene::countPlayerRecord() {
    // The count starts at 1, so the sixth record makes the first check. It then goes on from 2,
    // which puts the next checks at records 11 and 16.
    if (playerRecords_ > kRecordsBetweenChecks) {
        playerRecords_ = 1;
        ExploitsData::get().reqExploitsData();
        WorkShopManager::get().refreshRedFlag();
    }
    ++playerRecords_;
}

}  // namespace zorvy
