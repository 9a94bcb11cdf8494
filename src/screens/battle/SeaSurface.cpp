/*
 * Scatters the marks once, at construction, and afterwards animates them from the time alone. Each
 * kind fills `marks_` with random places, sizes, periods and phases; `update` advances `time_`,
 * and `draw` works out each mark's age from it without changing the mark. A default-made surface
 * has no marks and draws nothing.
 */
#include "screens/battle/SeaSurface.h"

#include "base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace zorvy {

namespace {

/// From the horizon to just below the window.
constexpr float kDepth = 490;
constexpr int kWaveRows = 34;
constexpr int kWaveShapes = 3;
constexpr int kGlints = 70;
constexpr float kCloudSpacing = 130;

}  // namespace

SeaSurface::SeaSurface(Kind kind, float width) : kind_(kind) {
    switch (kind) {
        case Kind::Waves: scatterWaves(width); break;
        case Kind::Glitter: scatterGlitter(); break;
        case Kind::Clouds: scatterClouds(width); break;
    }
    setUpdating(true);
}

// `pictures_` owns the picture and the marks only borrow it. Growing the list moves the shared
// pointers, not the pictures, so a pointer handed out earlier stays good.
SpriteFrame* SeaSurface::keep(std::string_view picture) {
    return pictures_.emplace_back(TextureCache::get().getFrame(picture)).get();
}

// Rows lie closer, and their waves are smaller and slower, the farther away they are.
void SeaSurface::scatterWaves(float width) {
    for (int shape = 0; shape < kWaveShapes; ++shape) keep(fmt::format("battle/wave_{}", shape));
    Random& random = Random::get();
    for (int row = 1; row <= kWaveRows; ++row) {
        // The power crowds the far rows together: row 17 of 34 gives .5 to the power 1.7, about
        // .31, so half the rows fill less than a third of the depth.
        const float nearness = std::pow(static_cast<float>(row) / kWaveRows, 1.7f);
        const float length = 46 + 150 * nearness;
        const float spacing = length * .6f + 36;
        // Begins one spacing outside the window, because each wave is then pushed right by up to a
        // spacing.
        for (float x = -width / 2 - spacing; x < width / 2 + spacing; x += spacing) {
            const float stretch = random.real(.7f, 1.3f);
            marks_.push_back({pictures_[random.integer(0, kWaveShapes - 1)].get(),
                              {x + random.real(0, spacing), -kDepth * nearness + random.real(-12, 12) * nearness},
                              {length * stretch, (7 + 30 * nearness) * stretch},
                              -length * .45f,
                              random.real(3.2f, 5.5f),
                              random.real(),
                              random.real(.25f, .62f)});
        }
    }
}

// The path of light beneath the sun widens towards the viewer.
void SeaSurface::scatterGlitter() {
    SpriteFrame* glow = keep("kit/glow");
    Random& random = Random::get();
    for (int glint = 0; glint < kGlints; ++glint) {
        // Squaring gathers the glints near the horizon: a random .5 becomes .25 * .7 = .175.
        const float nearness = std::pow(random.real(), 2.f) * .7f;
        // The sum of two random values favours the middle, so the path thins out towards its
        // edges.
        const float spread = (random.real(-1, 1) + random.real(-1, 1)) * (46 + 260 * nearness);
        marks_.push_back({glow,
                          {spread, -3 - kDepth * nearness},
                          {random.real(30, 70) * (1 + 2 * nearness), 4 + 7 * nearness},
                          -10,
                          random.real(.9f, 2),
                          random.real(),
                          1 - nearness});
    }
}

void SeaSurface::scatterClouds(float width) {
    SpriteFrame* cloud = keep("battle/cloud");
    Random& random = Random::get();
    for (float x = -width / 2; x < width / 2; x += kCloudSpacing) {
        const float height = random.real();
        marks_.push_back({cloud,
                          {x + random.real(0, kCloudSpacing), 62 + 90 * height},
                          Size{300, 70} * (.6f + .7f * height),
                          -260,
                          random.real(40, 70),
                          random.real(),
                          .7f});
    }
}

void SeaSurface::draw(DrawList& list, const DrawState& state) {
    Paint paint{state.color, kind_ == Kind::Glitter ? kBlendAdditive : kBlendNormal, state.grey};
    for (const Mark& mark : marks_) {
        if (!mark.picture) continue;
        // At 10 seconds, a period of 4 and a phase of .25 give 2.75: the mark is three quarters
        // through its third life, and its age is .75.
        const double lives = time_ / mark.period + mark.phase;
        const auto age = static_cast<float>(lives - static_cast<double>(static_cast<std::int64_t>(lives)));
        // Is 0 at both ends of a life and 1 in the middle, so the mark is invisible when it jumps
        // back to the start of its drift.
        const float swell = 4 * age * (1 - age);
        const float height = kind_ == Kind::Waves ? mark.size.height * (.5f + .6f * swell) : mark.size.height;
        paint.color.a = static_cast<std::uint8_t>(static_cast<float>(state.color.a) * mark.strength * swell * swell);
        // The edge at `y` is taken from the full height, so a wave swells away from that edge and
        // not about its centre.
        const Rect box{mark.home.x + mark.drift * (age - .5f) - mark.size.width / 2, mark.home.y - mark.size.height / 2,
                       mark.size.width, height};
        list.addFrame(*mark.picture, state.transform, box, paint);
    }
}

}  // namespace zorvy
