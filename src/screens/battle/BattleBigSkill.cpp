/*
 * Plays a full-screen skill over a darkened scene. The mask fades in and the power bursts; a later
 * cue brings the title and then the close-up, whose end posts the big_skill cue, on which the
 * attack is released. Once the salvo is over the mask lifts by itself.
 */
#include "screens/battle/BattleBigSkill.h"

#include "core/AudioManager.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/layout/Layout.h"
#include "model/battle/BattleLogic.h"
#include "screens/battle/BattleViewLogic.h"
#include "screens/battle/EffectLayout.h"
#include "screens/battle/TankLogic.h"

namespace zorvy {

namespace {

constexpr float DELAY_BLACK = .2f;
constexpr double DELAY_POWER = .01;
constexpr double DELAY_SKILL = .1;
constexpr double kMovementLead = .1;

}  // namespace

void BattleBigSkill::start() {
    Node& mask = scene().getMask();
    maskLeaving_ = false;
    // The last skill's mask may still be lifting; its pending hide would otherwise end the new
    // darkness.
    mask.stopAllActions();
    mask.setVisible(true);
    mask.setOpacity(0);
    mask.runAction(act::fadeIn(DELAY_BLACK));
    // Comes at .21, just after the fade of .2 has finished.
    later(DELAY_BLACK + DELAY_POWER, [this] { burstPower(); });
}

// A salvo ends while the dark is still lifting, which goes on to its end.
void BattleBigSkill::clear() {
    SkillScreen::clear();
    // Going on would cut the fade short and brighten the sea at a jump.
    if (maskLeaving_) return;
    scene().getMask().stopAllActions();
    scene().getMask().setVisible(false);
}

void BattleBigSkill::onCue(Cue cue) {
    if (cue == Cue::big_skill) return release();
    later(DELAY_SKILL, [this] { playTitle(); });
    // The title starts at .1 and the close-up at .2.
    later(DELAY_SKILL + kMovementLead, [this] { skillPlay(); });
}

void BattleBigSkill::skillPlay() {
    const SkillDataTemplate& row = *skill().row;
    const std::string layout = "skill/" + row.action_new;
    // Without a close-up nothing would post the cue that releases the attack, so it is released
    // here.
    if (!Layouts::get().exists("battle/" + layout)) return release();

    EffectLayout& closeUp = pushEffect(node("Panel_29"), layout);
    closeUp.setScaleX(skill().from->isFlipped() ? -1 : 1);
    auto& ship = closeUp.child("ship").add<Armature>(fmt::format("ship/{}", skill().from->getModelId()));
    closeUp.child("muzzle").setPosition(skill().from->getGunPos());

    // It runs faster than the battle around it, to keep pace with its sound, of which there is one for each speed.
    const int speedLevel = BattleLogic::get().getSpeedLevel();
    Timeline& movements = closeUp.timeline();
    movements.setTimeSpeed(BattleLogic::speedFactor(speedLevel));
    AudioManager::get().play(fmt::format("{}skill/{}{}.mp3", ResConfig::AUDIO_SOUND_ROOT, row.mp3, speedLevel));
    const auto movement = movements.findRange(fmt::format("skill{}", row.actiontype));
    // A layout with no range for this action type plays from its start to its full length.
    closeUp.play(movement.value_or(FrameRange{0, movements.getDuration()}), [&ship](const std::string& name) {
        if (name == "fire") ship.animation().play("attack");
        if (name == EffectLayout::kOver) postEvent(event::Battle_Skill_2_NextFx{Cue::big_skill});
    });
}

void BattleBigSkill::onSalvoOver() {
    // Tells clear to leave the mask alone during the .7 of delay and fade that follow.
    maskLeaving_ = true;
    scene().getMask().runAction(act::sequence(act::delay(.2f), act::fadeOut(.5f), act::hide()));
    scene().setAllOpacity(255);
}

}  // namespace zorvy
