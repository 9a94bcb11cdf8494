/*
 * Flies an emitter along a straight line by an action and then takes it out of its parent.
 * createMoveParticle makes the emitter and hands it to moveParticle, so both kinds of flight end
 * alike.
 */
#include "components/effects/ParticleMove.h"

#include "engine/action/Actions.h"

namespace zorvy::ParticleMove {

void moveParticle(ParticleSystem& particle, Vec2 startPos, Vec2 endPos, float flyTime, std::function<void()> callback) {
    particle.setPosition(startPos);
    particle.runAction(act::sequence(act::moveTo(flyTime, endPos), act::call([&particle, callback] {
                                         particle.removeFromParent();
                                         if (callback) callback();
                                     })));
}

ParticleSystem& createMoveParticle(Node& parent, std::string_view file, Vec2 startPos, Vec2 endPos, float flyTime,
                                   std::optional<float> duration, std::function<void()> callback) {
    ParticleSystem& particle = parent.add<ParticleSystem>(file);
    // Without a duration the emitter keeps the one it was loaded with.
    if (duration) particle.setDuration(*duration);
    moveParticle(particle, startPos, endPos, flyTime, std::move(callback));
    // The emitter leaves its parent on arrival, so the reference is meant for use during the
    // flight.
    return particle;
}

}  // namespace zorvy::ParticleMove
