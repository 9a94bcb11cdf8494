#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace zorvy {

class SpriteFrame;

/// What moves over the still picture of a sea: one layer of marks that drift, swell and fade. Its origin lies on the
/// horizon, and its tint gives the marks their colour.
class SeaSurface : public Node {
public:
    enum class Kind { Waves, Glitter, Clouds };

    SeaSurface() = default;
    SeaSurface(Kind kind, float width);

protected:
    void update(float dt) override { time_ += dt; }
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Mark {
        SpriteFrame* picture = nullptr;
        Vec2 home;
        Size size;
        float drift = 0;   ///< How far it travels in one life.
        float period = 1;  ///< Seconds of one life.
        float phase = 0;
        float strength = 1;
    };

    SpriteFrame* keep(std::string_view picture);
    void scatterWaves(float width);
    void scatterGlitter();
    void scatterClouds(float width);

    std::vector<std::shared_ptr<SpriteFrame>> pictures_;
    std::vector<Mark> marks_;
    Kind kind_ = Kind::Waves;
    double time_ = 0;
};

}  // namespace zorvy
