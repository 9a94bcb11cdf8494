/*
 * Emits particles, ages them and draws them. Each update drops the dead and then emits, either all
 * at once or as a stream, while draw works out every particle's place, size and color afresh from
 * its age. A particle remembers its source in the space that toSourceSpace leads to, and draw goes
 * back through the inverse, which is how particles stay behind when the emitter moves. Without a
 * picture the system never becomes active, so no particle exists and draw never touches the null
 * picture.
 */
#include "engine/particles/ParticleSystem.h"

#include "base/Log.h"
#include "base/Random.h"
#include "engine/action/Mix.h"
#include "engine/particles/ParticleLibrary.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace zorvy {

namespace {

ParticleSettings findOrEmpty(std::string_view name) {
    if (const ParticleSettings* settings = ParticleLibrary::get().find(name)) return *settings;
    programmingError("there is no particle system \"{}\"", name);
    return {};
}

}  // namespace

ParticleSystem::ParticleSystem() : ParticleSystem(ParticleSettings()) {}

ParticleSystem::ParticleSystem(std::string_view name) : ParticleSystem(findOrEmpty(name)) {}

// The parameter has been moved from by the time the body runs, so the body reads settings_
// instead.
ParticleSystem::ParticleSystem(ParticleSettings settings)
    : settings_(std::move(settings)), chance_(Random::get().bits()) {
    if (!settings_.picture.empty()) picture_ = TextureCache::get().getFrame(settings_.picture);
    active_ = picture_ != nullptr;
    setUpdating(true);
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::setPositionType(ParticlePositionType type) {
    // Has to be taken before the type changes, since toSourceSpace depends on it. The conversion
    // leads from the old space through the node's own to the new one, so living particles don't
    // jump. Offsets and velocities are in the node's own space and need none.
    const Transform toOwnSpace = toSourceSpace().inverse();
    settings_.positionType = type;
    const Transform convert = toSourceSpace() * toOwnSpace;
    lastSource_ = convert.apply(lastSource_);
    for (Particle& particle : particles_) particle.source = convert.apply(particle.source);
}

// The random sequence runs on, so a second run differs from the first.
void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    owed_ = 0;
    active_ = picture_ != nullptr;
}

void ParticleSystem::update(float dt) {
    // Ageing comes before emitting, because newborns already get their age within this step.
    // Dropping the dead first also makes room under the count.
    for (Particle& particle : particles_) particle.age += dt;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (active_) {
        const Vec2 source = toSourceSpace().apply(Vec2());
        // On the first step there is no earlier place; without this the births would be strewn
        // along a way from a stale point.
        if (elapsed_ == 0) lastSource_ = source;
        if (settings_.duration == 0) {
            for (int i = 0; i < settings_.count; ++i) emit(source, 0);
        } else {
            emitStream(dt, source);
        }
        lastSource_ = source;
        elapsed_ += dt;
        // Any negative duration is endless. With 0, this ends the emitting after a single step.
        active_ = settings_.duration < 0 || elapsed_ < settings_.duration;
    }
    // Comes last, so that no member is used after the node has left its parent.
    if (removesItself_ && !active_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::emitStream(float dt, Vec2 source) {
    // A full count is born per mean life, which balances births and deaths: 30 particles living 1
    // to 2 seconds make 20 births a second. A duration shorter than that life becomes the period
    // instead, so that the count is still reached.
    const float meanLife = (settings_.life.low + settings_.life.high) / 2;
    const float period = settings_.duration < 0 ? meanLife : std::min(meanLife, settings_.duration);
    if (period <= 0) return;
    // The last step counts only up to the end of the duration: with 0.05 seconds left and a dt of
    // 0.1, it emits for 0.05.
    const float emitting = settings_.duration < 0 ? dt : std::clamp(settings_.duration - elapsed_, 0.f, dt);
    // However long the step, it adds at most one full count. The fraction is carried over: 2.6
    // owed gives 2 births and leaves 0.6.
    owed_ += static_cast<float>(settings_.count) * std::min(1.f, emitting / period);
    const int births = static_cast<int>(owed_);
    owed_ -= static_cast<float>(births);
    // Births are spread over the step and the emitter's way, so that a fast emitter leaves an even trail.
    for (int i = 1; i <= births; ++i) {
        // With 2 births in an endless stream and a dt of 0.1, the first starts halfway along with
        // an age of 0.05, the second at the source with age 0.
        const float share = static_cast<float>(i) / static_cast<float>(births);
        emit(mix(lastSource_, source, share), dt - emitting * share);
    }
}

void ParticleSystem::emit(Vec2 source, float age) {
    const float life = pick(settings_.life);
    // Skips a birth that would already be over. So every stored age is below its life, and the
    // divisions by life in place and draw are never by 0.
    if (age >= life || getParticleCount() >= settings_.count) return;
    const float angle = toRadians(pick(settings_.angle));
    particles_.push_back({
        .source = source,
        .offset = {settings_.area.x * pick({-0.5, 0.5}), settings_.area.y * pick({-0.5, 0.5})},
        .velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(settings_.speed),
        .age = age,
        .life = life,
        .startSize = pick(settings_.startSize),
        .endSize = pick(settings_.endSize),
        .rotation = pick(settings_.rotation),
        .spin = pick(settings_.spin),
    });
}

float ParticleSystem::pick(ParticleSettings::Range range) {
    return mix(range.low, range.high, static_cast<float>(chance_()) / static_cast<float>(std::minstd_rand::max()));
}

// Grouped gives the identity: the source is then the node's own origin, and the particles follow
// it.
Transform ParticleSystem::toSourceSpace() const {
    switch (settings_.positionType) {
        case ParticlePositionType::Free: return getWorldTransform();
        case ParticlePositionType::Relative: return getTransform();
        case ParticlePositionType::Grouped: break;
    }
    return {};
}

Transform ParticleSystem::place(const Particle& particle, const Transform& fromSourceSpace) const {
    const float age = particle.age;
    const float speedLeft = settings_.drag > 0 ? std::exp(-settings_.drag * age) : 1;
    // The seconds at full speed that would cover the same way, from integrating the decaying
    // speed. With a drag of 2 and an age of 1, about 0.43; it never passes 1 / drag. Gravity is
    // not slowed by drag.
    const float coasted = settings_.drag > 0 ? (1 - speedLeft) / settings_.drag : age;
    const Vec2 position = fromSourceSpace.apply(particle.source) + particle.offset + particle.velocity * coasted +
                          settings_.gravity * (age * age / 2);

    const bool aligned = settings_.stretch > 0;
    const Vec2 heading = particle.velocity * speedLeft + settings_.gravity * age;
    // An aligned picture ignores rotation and spin. Otherwise the angle is negated, as the
    // settings count clockwise and the sine and cosine counter-clockwise.
    const float angle =
        aligned ? std::atan2(heading.y, heading.x) : -toRadians(particle.rotation + particle.spin * age);
    const float size = mix(particle.startSize, particle.endSize, age / particle.life);
    const float length = aligned ? size * settings_.stretch : size;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    // Stretch lengthens only the axis along the heading; the one across it keeps the plain size.
    return {cosine * length, sine * length, -sine * size, cosine * size, position.x, position.y};
}

void ParticleSystem::draw(DrawList& list, const DrawState& state) {
    if (particles_.empty()) return;
    const Transform fromSourceSpace = toSourceSpace().inverse();
    // Height for a width of 1: a 32 by 16 picture gives 0.5, so a size of 10 draws it 10 by 5.
    const float height = picture_->getSize().height / picture_->getSize().width;
    const Rect unitBox{-0.5f, -height / 2, 1, height};
    for (const Particle& particle : particles_) {
        const float lived = particle.age / particle.life;
        Color color = mix(settings_.startColor, settings_.endColor, lived);
        // With a fadeIn of 0.2, a particle at 0.1 of its life has half its alpha. A fadeIn of 0
        // never gets here, so it is never divided by.
        if (lived < settings_.fadeIn) color = mix(color.withAlpha(0), color, lived / settings_.fadeIn);
        list.addFrame(*picture_, state.transform * place(particle, fromSourceSpace), unitBox,
                      {state.color * color, settings_.blend, state.grey});
    }
}

}  // namespace zorvy
