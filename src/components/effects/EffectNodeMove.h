#pragma once

#include "engine/scene/Node.h"

namespace zorvy {

/// Drives a cart away into the distance and back again loaded, with a rest after each run. Its owner keeps it.
class EffectNodeMove : public Object {
public:
    /// A run's clock `t` grows by `step` each tick until it passes `last`.
    struct Timing {
        float step = 0;
        float last = 1;
        /// The cart fades out after this `t` on its way out, and fades in before it on its way back.
        float fadeThreshold = 0;
        int fadeAmount = 0;
    };

    struct End {
        Vec2 position;
        Vec2 scalePercent{100, 100};
        int opacity = 255;
        /// Of the run that starts here.
        Timing timing;
    };

    /// `load` is the part of the cart that shows only on the way back. `pending` is the ticks before the first run.
    EffectNodeMove(Node& cart, Node& load, End near, End far, int pending = 0);

    void start();
    /// Without `force` the present run is finished first.
    void stop(bool force = false);

private:
    void tick();
    void reset();
    void drive();
    void halt();

    Ref<Node> cart_;
    Ref<Node> load_;
    End near_;
    End far_;
    int pending_;
    float t_ = 0;
    bool outward_ = false;
    bool stopped_ = true;
};

}  // namespace zorvy
