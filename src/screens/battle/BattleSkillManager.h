#pragma once

#include <functional>

#include "base/Object.h"
#include "net/Listener.h"

namespace zorvy {

class BattleViewLogic;
class SkillScreen;
struct SkillRecord;

/// Hands each skill of a battle scene to the screen that plays it, and lets the attack go on afterwards.
class BattleSkillManager : private Listener {
public:
    explicit BattleSkillManager(BattleViewLogic& scene);
    ~BattleSkillManager();

    /// Closes the screens; the next skill opens them again.
    void closeScreens();

private:
    void play(const SkillRecord& skill);
    void end(bool dropAttack);

    BattleViewLogic& scene_;
    Ref<SkillScreen> fullScreen_;
    Ref<SkillScreen> multiTarget_;
    std::function<void()> heldAttack_;
};

}  // namespace zorvy
