#pragma once

#include "app/SoleScreen.h"
#include "app/startup/ChannelArt.h"
#include "ui/screen/ChannelLayout.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The edition's picture behind the login screens. It stays at the bottom of the scene for the rest of the run.
class GameStartLoadingViewLogic : public ViewBaseLogic, public SoleScreen<GameStartLoadingViewLogic> {
public:
    GameStartLoadingViewLogic() : ViewBaseLogic(channelLayout("loading", "LoadingView"), BASE_SCENE) {}

private:
    void onOpen() override {
        image("loading").setPicture(loadingPicture());
        play();
    }
};

}  // namespace zorvy
