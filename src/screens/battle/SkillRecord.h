// What a ship unit tells the skill animations.
#pragma once

#include <functional>
#include <vector>

#include "base/Object.h"

namespace zorvy {

class TankLogic;
struct SkillDataTemplate;

/// A skill that is announced before or around its hits.
struct SkillRecord {
    const SkillDataTemplate* row = nullptr;
    /// A rage skill with an animation of its own, and not just a title.
    bool fullScreen = false;
    /// A missile skill: the animation carries the shots itself.
    bool salvo = false;
    Ref<TankLogic> from{};
    std::vector<Ref<TankLogic>> targets{};
    /// Starts the ship's attack: as the title appears for a salvo, and otherwise when the animation has ended.
    std::function<void()> fire{};
};

/// One missile of a salvo.
struct BulletRecord {
    Ref<TankLogic> targetLogic;
    /// Delivers the hit.
    std::function<void()> cb;
};

}  // namespace zorvy
