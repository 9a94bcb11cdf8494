// Particles that fly from one point to another.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/particles/ParticleSystem.h"

namespace zorvy::ParticleMove {

/// On arrival the emitter is removed and the callback runs; neither happens when its parent has gone first.
void moveParticle(ParticleSystem& particle, Vec2 startPos, Vec2 endPos, float flyTime = 1,
                  std::function<void()> callback = {});
/// The same for a new emitter in `parent`, which emits for `duration` if that is given.
ParticleSystem& createMoveParticle(Node& parent, std::string_view file, Vec2 startPos, Vec2 endPos, float flyTime = 1,
                                   std::optional<float> duration = {}, std::function<void()> callback = {});

}  // namespace zorvy::ParticleMove
