/*
 * Builds the stack of layers that screens are put on, one node the size of the window for each
 * layer number, all children of the running scene. Screens enter through addChild, which picks the
 * layer by its number. The layers follow the window's size, and a debug configuration adds labels
 * in the corners.
 */
#include "ui/screen/SceneHelper.h"

#include <fmt/format.h>

#include "core/AppControl.h"
#include "core/Config.h"
#include "core/Platform.h"
#include "engine/input/Clickable.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace zorvy {

namespace {

constexpr Vec2 kOffScreen{-200, -200};

Label& addCornerLabel(Node& scene, const std::string& text, float fontSize, Vec2 corner, int zOrder) {
    Label& label = scene.add<Label>(text, fontSize, Color{255, 0, 0});
    label.setOutline(Color{128, 128, 128});
    label.setAnchorPoint(corner);
    // The corner is both the anchor and the fraction of the window: {1, 0} in a window of 1280 by
    // 720 pins the label's lower right corner to (1280, 0), which keeps the text inside.
    label.setPosition({corner.x * winSize().width, corner.y * winSize().height});
    label.setZOrder(zOrder);
    return label;
}

}  // namespace

SceneHelper::SceneHelper() {
    for (int number = TEMP_SCENE; number <= TIPS_LYAER_II; ++number) {
        Node& layer = getRunningScene().add();
        // The number is also the drawing order, so reordering the layer constants changes what
        // covers what.
        layer.setZOrder(number);
        layer.setTag(number);
        layer.setContentSize(winSize());
        layers_.emplace_back(layer);
    }
    resizing_ = Director::get().winSizeChanged.connect([this](Size size) {
        // Only the layers are resized here; the screens on them and the debug labels are not
        // touched.
        for (const Ref<Node>& layer : layers_) layer->setContentSize(size);
    });
    if (Config::get().Debug) addDebugLabels();
}

SceneHelper::~SceneHelper() = default;

Node& SceneHelper::getRunningScene() const {
    return Director::get().getScene();
}

void SceneHelper::addChild(Ref<Node> node, LAYER_TYPE layer) {
    // What goes on this layer is moved to negative coordinates, whatever position it had before.
    if (layer == TEMP_SCENE) node->setPosition(kOffScreen);
    getLayer(layer).addChild(std::move(node));
}

void SceneHelper::addDebugLabels() {
    constexpr int kFaint = 100;
    Node& scene = getRunningScene();
    // Formatted once, so the text keeps the size the window had at the start.
    const std::string size = fmt::format("Win Size: {} X {}", winSize().width, winSize().height);
    addCornerLabel(scene, size, 30, {1, 1}, 999).setOpacity(kFaint);
    addCornerLabel(scene, "Version: " + Platform::get().getAppVersion(), 30, {0, 1}, 1001).setOpacity(kFaint);

    Label& restart = addCornerLabel(scene, "Restart", 20, {1, 0}, 1000);
    setOnClick(restart, restartGame);
    setOnTouch(restart, [&restart](TouchPhase phase, const Touch&) {
        // Any phase other than these two, such as the finger lifting, restores the normal size.
        restart.setScale(phase == TouchPhase::Began || phase == TouchPhase::Moved ? 1.1f : 1);
    });
}

Size winSize() {
    return Director::get().getWinSize();
}

Vec2 winCenter() {
    return winSize().center();
}

}  // namespace zorvy
