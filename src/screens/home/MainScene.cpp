#include "screens/home/MainScene.h"

#include "core/AudioManager.h"
#include "screens/home/BaseScene1ViewLogic.h"
#include "screens/home/MainViewLogic.h"

namespace zorvy {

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
    AudioManager::get().playBackgroud();

    for (const auto& [name, notice] : std::exchange(earlyNotices_, {})) postEvent(notice);
    postEvent(event::Notice_MainUI_Check{});
    postEvent(event::BaseScene_Done{});
}

}  // namespace zorvy
