/*
 * Plays a ship's hit and death effects and turns their named events into callbacks. Each kind's
 * effect is created on first use, placed at the shell or torpedo point, and kept in a map for
 * replay. The points therefore have to be set before the first effect of a kind is needed, as
 * later changes do not move it.
 */
#include "screens/battle/TankEffectLogic.h"

#include "core/AudioManager.h"
#include "screens/battle/EffectLayout.h"

namespace zorvy {

namespace {

struct HitLook {
    const char* layout;
    /// Heard with a ship's first hit of the kind only.
    const char* sound;
};

/// By Kind.
constexpr std::array<HitLook, 7> kLooks{{
    {"fx/Effect_daodan", ResConfig::AUDIO_BATTLE_HIT},
    {"fx/Effect_huopao", ResConfig::AUDIO_BATTLE_HIT},
    {"fx/Effect_plane", ResConfig::AUDIO_BATTLE_HIT},
    {"fx/Effect_yulei", ResConfig::AUDIO_BATTLE_TORPEDO_HIT},
    {"fx/TankEffectSkill_2", ResConfig::AUDIO_BATTLE_HIT},
    {"fx/Effect_miss", nullptr},
    {"fx/TankEffectDead", ResConfig::AUDIO_BATTLE_DEAD},
}};

}  // namespace

std::optional<TankEffectLogic::Kind> TankEffectLogic::kindOfHitBy(ShipType attacker) {
    switch (attacker) {
        case ShipType::None:
        case ShipType::Cruiser: return Kind::Missile;
        case ShipType::Submarine: return Kind::Torpedo;
        case ShipType::Carrier: return Kind::Bomb;
        case ShipType::Battleship:
        case ShipType::Destroyer: return Kind::Gun;
    }
    // Reached only by a value outside the listed types; None itself counts as a missile hit.
    return std::nullopt;
}

void TankEffectLogic::setPoints(Vec2 hit, Vec2 torpedoHit) {
    hitPoint_ = hit;
    torpedoHitPoint_ = torpedoHit;
}

// A hit that sinks its ship is cut short, so that the death starts sooner. A missile of a salvo never reports itself:
// the salvo says when it is over.
void TankEffectLogic::playHit(Kind kind, bool fatal, std::function<void()> onHitAnimEnd) {
    EffectLayout& effect = effectOf(kind);
    if (kind == Kind::MissileSkill) onHitAnimEnd = nullptr;
    effect.play([&effect, fatal, onHitAnimEnd = std::move(onHitAnimEnd)](const std::string& event) {
        if (fatal && event == "CanNxt") {
            // Copied first, so that the callback outlives this lambda should stopping the effect
            // release it.
            const auto report = onHitAnimEnd;
            effect.stop();
            if (report) report();
        } else if (!fatal && event == "done" && onHitAnimEnd) {
            onHitAnimEnd();
        }
    });
}

void TankEffectLogic::playDead(std::function<void()> deadHide, std::function<void()> onBangEnd,
                               std::function<void()> onBurntOut) {
    effectOf(Kind::Dead)
        .play([deadHide = std::move(deadHide), onBangEnd = std::move(onBangEnd),
               onBurntOut = std::move(onBurntOut)](const auto& event) {
            // The three callbacks are called without a check, so none may be empty, unlike the one
            // given to a hit.
            if (event == "tank_hide") deadHide();
            if (event == "done") onBangEnd();
            if (event == EffectLayout::kOver) onBurntOut();
        });
}

void TankEffectLogic::stop() {
    // The effects stay in the map, ready to be played again.
    for (const auto& [kind, effect] : effects_) effect->stop();
}

EffectLayout& TankEffectLogic::effectOf(Kind kind) {
    // A new kind is inserted as null, and the assignment below fills the map entry through this
    // reference.
    EffectLayout*& effect = effects_[kind];
    if (effect) return *effect;
    // Kind's order must match the table's: Missile reads entry 0 and Dead entry 6, the last.
    const HitLook& look = kLooks[static_cast<std::size_t>(kind)];
    effect = &add<EffectLayout>(look.layout);
    effect->setPosition(kind == Kind::Torpedo ? torpedoHitPoint_ : hitPoint_);
    if (look.sound) AudioManager::get().play(look.sound);
    return *effect;
}

}  // namespace zorvy
