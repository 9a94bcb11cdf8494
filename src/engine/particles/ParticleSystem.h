#pragma once

#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "engine/particles/ParticleSettings.h"
#include "engine/scene/Node.h"

namespace zorvy {

class SpriteFrame;

/// Emits small pictures from its position, from the moment that it is in the scene.
class ParticleSystem : public Node {
public:
    ParticleSystem();
    /// A system of the ParticleLibrary. An unknown name is a programming error, and emits nothing.
    explicit ParticleSystem(std::string_view name);
    explicit ParticleSystem(ParticleSettings settings);
    ~ParticleSystem() override;

    /// This system's own copy. Everything but the picture may be changed at any time.
    ParticleSettings& settings() { return settings_; }
    int getTotalParticles() const { return settings_.count; }
    void setTotalParticles(int count) { settings_.count = std::clamp(count, 0, ParticleSettings::kMostParticles); }
    void setDuration(float seconds) { settings_.duration = seconds; }
    void setPositionType(ParticlePositionType type);
    void setBlend(Blend blend) { settings_.blend = blend; }
    /// Removes the node once it has stopped emitting and its last particle has died.
    void setAutoRemoveOnFinish(bool remove) { removesItself_ = remove; }

    /// Drops all particles and starts from the beginning.
    void resetSystem();
    /// Stops emitting; the particles live out their lives.
    void stopSystem() { active_ = false; }
    bool isActive() const { return active_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

protected:
    void draw(DrawList& list, const DrawState& state) override;
    void update(float dt) override;

private:
    /// All is fixed at birth; where it is and how it looks follow from its age.
    struct Particle {
        /// Where the emitter was, in the space of the position type.
        Vec2 source;
        Vec2 offset;
        Vec2 velocity;
        float age;
        float life;
        float startSize;
        float endSize;
        float rotation;
        float spin;
    };

    void emitStream(float dt, Vec2 source);
    void emit(Vec2 source, float age);
    float pick(ParticleSettings::Range range);
    /// From the node's own space to that of the position type.
    Transform toSourceSpace() const;
    Transform place(const Particle& particle, const Transform& fromSourceSpace) const;

    ParticleSettings settings_;
    std::shared_ptr<SpriteFrame> picture_;
    std::vector<Particle> particles_;
    /// Its own, so that the frame rate has no bearing on the game's other chances.
    std::minstd_rand chance_;
    Vec2 lastSource_;
    float elapsed_ = 0;
    /// The part of a particle that the stream has yet to emit.
    float owed_ = 0;
    bool active_ = true;
    bool removesItself_ = false;
};

}  // namespace zorvy
