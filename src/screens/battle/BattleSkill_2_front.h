#pragma once

#include "screens/battle/SkillScreen.h"

namespace zorvy {

/// Any other attack on several ships: its title over a darkened sea.
class BattleSkill_2_front : public SkillScreen {
public:
    using SkillScreen::SkillScreen;

protected:
    void initEventListener() override;
    void start() override;
    void onTitleEvent(const std::string& name) override;

private:
    Weak<EffectLayout> background_;
};

}  // namespace zorvy
