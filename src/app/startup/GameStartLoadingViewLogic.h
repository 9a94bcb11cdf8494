#pragma once

#include <fmt/format.h>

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
        play();
        image("loading").setPicture(loadingPicture());
        // An edition's layout may carry sparks of its own; this screen shows only the picture.
        for (int i = 1; i <= kParticleNodes; ++i) {
            if (Node* particles = getChildByName(fmt::format("Particle_{}", i))) particles->setVisible(false);
        }
    }

    static constexpr int kParticleNodes = 12;
};

}  // namespace zorvy
