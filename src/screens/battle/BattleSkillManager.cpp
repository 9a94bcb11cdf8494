#include "screens/battle/BattleSkillManager.h"

#include "screens/battle/BattleBigSkill.h"
#include "screens/battle/BattleSkill_2_front.h"
#include "screens/battle/BattleViewLogic.h"

namespace zorvy {

BattleSkillManager::BattleSkillManager(BattleViewLogic& scene) : scene_(scene) {
    registerEventListener<event::Battle_Skill_Play>(
        [this](const event::Battle_Skill_Play& news) { play(*news.skill); });
    registerEventListener<event::Battle_Skill_End>([this](const event::Battle_Skill_End& news) { end(news.clear); });
}

BattleSkillManager::~BattleSkillManager() = default;

void BattleSkillManager::play(const SkillRecord& skill) {
    Ref<SkillScreen>& screen = skill.fullScreen ? fullScreen_ : multiTarget_;
    if (!screen) {
        screen = skill.fullScreen ? Ref<SkillScreen>(make<BattleBigSkill>(scene_)) : make<BattleSkill_2_front>(scene_);
        screen->openView(&SceneHelper::get().getLayer(BATTLE_EFFECT_LYAER), &scene_);
    }
    heldAttack_ = skill.salvo ? nullptr : skill.fire;
    if (screen->reset(skill)) return;
    // Nothing announces the skill of a ship that has left the sea, and its attack goes on at once, so that the battle
    // does not wait for it: its targets are shown their hits without its shots.
    heldAttack_ = skill.fire;
    end(false);
}

void BattleSkillManager::end(bool dropAttack) {
    for (SkillScreen* screen : {fullScreen_.get(), multiTarget_.get()}) {
        if (screen) screen->clear();
    }
    scene_.setAllOpacity(255);
    const auto attack = std::exchange(heldAttack_, nullptr);
    if (attack && !dropAttack) attack();
}

void BattleSkillManager::closeScreens() {
    heldAttack_ = nullptr;
    if (fullScreen_) std::exchange(fullScreen_, nullptr)->closeAtOnce();
    if (multiTarget_) std::exchange(multiTarget_, nullptr)->closeAtOnce();
}

}  // namespace zorvy
