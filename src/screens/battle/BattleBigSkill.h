#pragma once

#include "screens/battle/SkillScreen.h"

namespace zorvy {

/// A rage skill: the sea goes dark, and the attacker crosses the screen in close-up, firing.
class BattleBigSkill : public SkillScreen {
public:
    using SkillScreen::SkillScreen;

    void clear() override;

protected:
    void start() override;
    void onCue(Cue cue) override;
    void onSalvoOver() override;

private:
    void skillPlay();

    bool maskLeaving_ = false;
};

}  // namespace zorvy
