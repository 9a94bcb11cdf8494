#pragma once

#include <vector>

#include "engine/render/Sprite.h"

namespace zorvy {

/// The confetti and the chasing lights of the lucky cat's panel: `panel.add<EffectLuckCat>(panel.getContentSize(),
/// places)`.
class EffectLuckCat : public Node {
public:
    /// There is a light at each of the places, which are those of the result's digits; they light up from the left.
    EffectLuckCat(Size panel, const std::vector<Vec2>& places);

    /// Starts the chase, from the first light.
    void effectStart();
    /// Ends it with one flash of all the lights.
    void effectEnd();

private:
    std::vector<Ref<Sprite>> lights_;
    bool started_ = false;
};

}  // namespace zorvy
