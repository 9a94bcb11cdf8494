#pragma once

#include "app/SoleScreen.h"
#include "app/startup/ChannelArt.h"
#include "core/events/MenuEvents.h"
#include "ui/screen/ChannelLayout.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The edition's picture behind the login screens. It lies at the bottom of the scene until the harbour covers it.
class GameStartLoadingViewLogic : public ViewBaseLogic, public SoleScreen<GameStartLoadingViewLogic> {
public:
    GameStartLoadingViewLogic() : ViewBaseLogic(channelLayout("loading", "LoadingView"), BASE_SCENE) {}

private:
    void initEventListener() override {
        registerEventListener<event::BaseScene_Done>([this] { setVisible(false); });
    }
    void onOpen() override {
        image("loading").setPicture(loadingPicture());
        play();
    }
};

}  // namespace zorvy
