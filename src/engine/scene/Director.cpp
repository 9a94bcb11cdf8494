/*
 * Moves one frame on in a fixed order, from timers to nodes to clean-up. Nodes put themselves on
 * the ticking list through requestTicks; update ticks them and drops those that no longer want it.
 */
#include "engine/scene/Director.h"

namespace zorvy {

namespace {
constexpr Size kDesignSize{960, 640};
}

Director::Director() : scene_(make<Node>()) {
    scene_->setName("scene");
    scene_->setContentSize(kDesignSize);
    scene_->enterScene();
}

Director::~Director() {
    scene_->exitScene();
}

void Director::setWinSize(Size size) {
    if (size == getWinSize()) return;
    scene_->setContentSize(size);
    winSizeChanged.emit(size);
}

void Director::update(float dt) {
    frameStarted.emit(dt);
    const float gameTime = dt * timeScale_;
    scheduler_.update(gameTime);
    // A tick may lengthen the list, so its count is taken first and entries are reached by index;
    // newcomers wait a frame.
    for (std::size_t i = 0, count = ticking_.size(); i < count; ++i) {
        if (Node& node = *ticking_[i]; node.wantsTicks()) node.tick(gameTime);
    }
    // Clearing ticking_ lets requestTicks list the node again.
    std::erase_if(ticking_, [](const Ref<Node>& node) { return !(node->ticking_ = node->wantsTicks()); });
    frameFinishing.emit();
    Run::current().collect();
}

std::size_t Director::countMovingNodes() const {
    return std::ranges::count_if(ticking_, [](const Ref<Node>& node) { return node->wantsTicks(); });
}

}  // namespace zorvy
