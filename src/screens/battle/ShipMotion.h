#pragma once

#include "base/Geometry.h"
#include "engine/scene/Action.h"

namespace zorvy {

/// Keeps a ship's holder alive on the water for as long as it runs: a slow drift, a shake when hit, and recoil.
class ShipMotion : public Action {
public:
    void shake();
    /// Throws the ship back, from where it returns over that many seconds.
    void recoil(float distance, float seconds);

    void start(Node& target) override;
    bool step(Node& target, float dt) override;

private:
    static constexpr int FLOATFRAME = 30;
    static constexpr int SHAKEFRAME = 3;
    static constexpr float SHAKELENGTH = 3;
    static constexpr int kTicksPerShakeStep = 3;

    void drift(float dt);
    Vec2 nextShakeOffset();

    Vec2 rest_;
    Vec2 drift_;
    Vec2 driftSpeed_;
    int floatFrame_ = FLOATFRAME;
    int shakeTicks_ = 0;
    float recoil_ = 0;
    float recoilSpeed_ = 0;
};

}  // namespace zorvy
