#pragma once

#include "base/Run.h"
#include "base/Signal.h"
#include "engine/scene/Node.h"

namespace zorvy {

/// The layers of the one scene, from the bottom up. A layer's number is its z-order and its tag.
enum LAYER_TYPE {
    TEMP_SCENE = 1,  ///< Nodes that must run without being seen.
    BASE_SCENE,
    BASE_SCENE_UI,
    BASE_LYAER,
    LEVEL_BASE_II_LYAER,
    BASE_II_LYAER,  ///< A full-screen page; it opens in a frame on the layer below.
    BASE_III_LYAER,
    BATTLE_LYAER,
    BATTLE_EFFECT_LYAER,
    CHAT_LYAER,
    LEVEL_X_LYAER,
    SECOND_LYAER,  ///< A popup; it opens in a frame on the layer below.
    LEVEL_X_II_LYAER,
    THIRD_LYAER,  ///< A popup over popups; it opens in a frame on the layer below.
    DIALOG_LYAER,
    GUIDE_LYAER,
    VIDEO_LYAER,
    LOADING_LYAER,
    NET_LOADING_LYAER,
    TIPS_LYAER,
    TIPS_LYAER_II,
};

/// Fills the scene with its layers, each as large as the window.
class SceneHelper : public Service<SceneHelper> {
public:
    SceneHelper();
    ~SceneHelper();

    Node& getRunningScene() const;
    Node& getLayer(LAYER_TYPE layer) const { return *layers_[layer - TEMP_SCENE]; }
    void addChild(Ref<Node> node, LAYER_TYPE layer = BASE_SCENE);

private:
    void addDebugLabels();

    std::vector<Ref<Node>> layers_;
    Subscription resizing_;
};

/// The window in design units: 640 high, and 960 or more wide.
Size winSize();
Vec2 winCenter();

}  // namespace zorvy
