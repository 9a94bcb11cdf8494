#pragma once

#include <vector>

#include "base/Run.h"
#include "base/Signal.h"
#include "engine/scene/FrameScheduler.h"
#include "engine/scene/Node.h"

namespace zorvy {

/// Holds the one scene and moves game time on.
class Director : public Service<Director> {
public:
    Director();
    ~Director();

    Node& getScene() const { return *scene_; }
    FrameScheduler& getScheduler() { return scheduler_; }

    /// The visible area in design units.
    Size getWinSize() const { return scene_->getContentSize(); }
    void setWinSize(Size size);
    /// Pixels to a design unit; pictures and text are rasterised at this scale.
    float getPixelScale() const { return pixelScale_; }
    void setPixelScale(float scale) { pixelScale_ = scale; }

    /// Scales the time of timers, actions, timelines, armatures and particles.
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// One frame of `dt` real seconds: timers, then nodes, then the destruction of what was let go.
    void update(float dt);
    /// How many nodes have an action or an update running.
    std::size_t countMovingNodes() const;

    /// At the start of every frame, with its real seconds.
    Signal<float> frameStarted;
    /// After timers and nodes have moved on, and before the frame is drawn.
    Signal<> frameFinishing;
    Signal<Size> winSizeChanged;

private:
    friend class Node;

    Ref<Node> scene_;
    FrameScheduler scheduler_;
    std::vector<Ref<Node>> ticking_;
    float timeScale_ = 1;
    float pixelScale_ = 1;
};

}  // namespace zorvy
