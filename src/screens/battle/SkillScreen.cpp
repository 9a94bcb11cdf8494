#include "screens/battle/SkillScreen.h"

#include <algorithm>

#include "base/Random.h"
#include "core/AudioManager.h"
#include "engine/render/Blend.h"
#include "engine/render/Sprite.h"
#include "engine/timeline/Timeline.h"
#include "model/battle/BattleTimer.h"
#include "screens/battle/BattleViewLogic.h"
#include "screens/battle/EffectLayout.h"
#include "screens/battle/TankLogic.h"

namespace zorvy {

namespace {

constexpr FrameRange kTitleIn{0, 66};
constexpr FrameRange kTitleOut{90, 135};
constexpr int kGlyphs = 4;
constexpr int kDimmedOpacity = 50;
constexpr double kLaunchInterval = .3;
constexpr double kDiveLead = .2;
constexpr double kDiveInterval = .2;
constexpr double kExitDelay = 1.5;
constexpr event::Battle_Shake kImpactShake{7, .2f};
/// A missile dives on its target from behind it, out of the sky beyond.
constexpr int kBehindTarget = -1;
/// The power gathers over the ship's slot, on this screen's layer, below the title.
constexpr Vec2 kPowerAboveSlot{0, 50};
constexpr int kBelowTitle = -1;
/// A missile's flash rises behind and above the muzzle, in the ship's own space, which its slot mirrors on the right.
constexpr Vec2 kLaunchBehindMuzzle{-40, 40};

/// Turns an effect's "nextFx" into a cue for the screen.
EffectLayout::EventHandler cueOnNextFx(event::Battle_Skill_2_NextFx cue) {
    return [cue](const std::string& name) {
        if (name == "nextFx") postEvent(cue);
    };
}

}  // namespace

SkillScreen::SkillScreen(BattleViewLogic& scene)
    : ViewBaseLogic("battle/BattleSkillEffect", BATTLE_EFFECT_LYAER), scene_(scene) {}

SkillScreen::~SkillScreen() = default;

void SkillScreen::initEventListener() {
    registerEventListener(&SkillScreen::handleCue);
    registerEventListener<event::Battle_Bullet>([this](const event::Battle_Bullet& news) {
        if (!skill_) return;
        bullets_.push_back(*news.bullet);
        struck_.push_back(false);
        launchWhenReady();
    });
}

void SkillScreen::onOpen() {
    setFrameEventCallFunc([this](const std::string& name) { handleTitleEvent(name); });
}

bool SkillScreen::reset(const SkillRecord& skill) {
    clear();
    // A ship that is no longer on the sea has nothing to light and no place to announce it from.
    if (!skill.from->getView().getParent()) return false;
    skill_ = skill;
    setVisible(true);
    scene_.setAllOpacity(kDimmedOpacity);
    skill.from->getView().getParent()->setOpacity(255);
    for (const Ref<TankLogic>& target : skill.targets) target->getView().getParent()->setOpacity(255);
    showTitle();
    start();
    return true;
}

void SkillScreen::clear() {
    ++run_;
    skill_.reset();
    bullets_.clear();
    struck_.clear();
    impacts_ = 0;
    launchWanted_ = waveStarted_ = false;
    for (const Ref<Node>& piece : std::exchange(pieces_, {})) piece->removeFromParent();
    timeline().gotoFrameAndPause(0);
    setVisible(false);
}

// For the right side the whole title turns, so that its characters come in from that side; each character is turned
// back and the word is laid from the far end, so that it still reads the right way.
void SkillScreen::showTitle() {
    const bool mirrored = skill_->from->isFlipped();
    node("Node_8").setScaleX(mirrored ? -1 : 1);
    node("Panel_28").setScaleX(mirrored ? -1 : 1);
    const std::vector<std::string>& word = skill_->row->skillname;
    const std::size_t length = std::min<std::size_t>(word.size(), kGlyphs);
    for (std::size_t slot = 0; slot < kGlyphs; ++slot) {
        const std::size_t entry = mirrored && slot < length ? length - 1 - slot : slot;
        const bool used = entry < word.size() && !word[entry].empty();
        Sprite& glyph = image(fmt::format("word1_{}", slot + 1));
        Sprite& glow = image(fmt::format("word2_{}", slot + 1));
        glyph.setPicture(used ? word[entry] + ".png" : "");
        glow.setPicture(used ? "light_" + word[entry] + ".png" : "");
        glyph.setFlippedX(mirrored);
        glow.setFlippedX(mirrored);
    }
    // The bar and its spark glow over what lies below.
    image("bg_bar").setBlend(kBlendAdditive);
    image("electric_01").setBlend(kBlendAdditive);
}

void SkillScreen::playTitle() {
    playByName(kTitleIn);
}

void SkillScreen::later(double seconds, std::function<void()> step) {
    afterBattleDelay(seconds, guard([this, run = run_, step = std::move(step)] {
                         if (run == run_) step();
                     }));
}

EffectLayout& SkillScreen::pushEffect(Node& parent, std::string_view layout, Vec2 position) {
    auto& effect = parent.add<EffectLayout>(layout);
    effect.setPosition(position);
    pieces_.push_back(effect);
    return effect;
}

// The burst still plays for a ship that has left the sea since its skill began, with nowhere to gather over: its cue
// carries the skill on to its end.
void SkillScreen::burstPower() {
    Node& layer = *getView().getParent();
    EffectLayout& burst = pushEffect(layer, "fx/skill_power");
    if (const Node* slot = skill_->from->getView().getParent()) {
        burst.setPosition(layer.convertToNodeSpace(slot->convertToWorldSpace(kPowerAboveSlot)));
    }
    burst.setZOrder(kBelowTitle);
    burst.play(cueOnNextFx({Cue::power}));
}

void SkillScreen::handleTitleEvent(const std::string& name) {
    if (!skill_) return;
    if (name == "start" && skill_->salvo) return skill_->fire();
    if (name == "preOut") return postEvent(event::Battle_Skill_Bg{});
    if (name == "end") return endSalvo();
    onTitleEvent(name);
}

void SkillScreen::handleCue(const event::Battle_Skill_2_NextFx& cue) {
    if (!skill_) return;
    if (cue.from == Cue::proj) return onImpact(cue.bullet);
    if (cue.from != Cue::fire) return onCue(cue.from);
    if (!std::exchange(waveStarted_, true)) later(kDiveLead, [this] { dive(); });
}

void SkillScreen::release() {
    if (!skill_->salvo) return postEvent(event::Battle_Skill_End{});
    launchWanted_ = true;
    launchWhenReady();
    watchLaunch();
}

// The ship announces its missiles one by one, and a salvo without all of them would never end.
void SkillScreen::launchWhenReady() {
    if (!launchWanted_) return;
    // A ship that has left the sea announces no more of them.
    if (!skill_->from->isOnSea()) {
        launchWanted_ = false;
        return strikeUnlaunched();
    }
    if (!allAimed()) return;
    launchWanted_ = false;
    if (bullets_.empty()) return strikeUnlaunched();
    for (std::size_t number = 1; number <= bullets_.size(); ++number) {
        later(kLaunchInterval * static_cast<double>(number), [this] {
            TankLogic& attacker = *skill_->from;
            if (!attacker.isOnSea()) return strikeUnlaunched();
            AudioManager::get().play(ResConfig::AUDIO_BATTLE_SKILL_2_FIRE);
            Node& hull = *attacker.node("attack_effect").getParent();
            pushEffect(hull, "fx/fightingskill_fire", attacker.getGunPos() + kLaunchBehindMuzzle)
                .play(cueOnNextFx({Cue::fire}));
            attacker.playAttackMovement();
            attacker.playRecoil();
        });
    }
}

// A target that has left the sea before its missile was aimed is shown its hit without one, and is owed none.
bool SkillScreen::allAimed() const {
    return std::ranges::all_of(skill_->targets, [this](const Ref<TankLogic>& target) {
        return !target->isOnSea() || std::ranges::any_of(bullets_, [&](const BulletRecord& bullet) {
            return bullet.targetLogic.get() == target.get();
        });
    });
}

// The salvo waits for the ship to announce its missiles, or for the targets still owed one to leave the sea, and the
// flash of a launch cues the dive only while it plays on the ship: should the ship leave the sea before the dive, the
// missiles strike without it.
void SkillScreen::watchLaunch() {
    if (waveStarted_) return;
    if (!skill_->from->isOnSea()) {
        launchWanted_ = false;
        return strikeUnlaunched();
    }
    launchWhenReady();
    later(kLaunchInterval, [this] { watchLaunch(); });
}

// The missiles of a ship that has left the sea before they flew strike their targets where they stand, and the salvo
// goes on to its end; the targets that it never aimed at have had their hits without them.
void SkillScreen::strikeUnlaunched() {
    if (std::exchange(waveStarted_, true)) return;
    if (bullets_.empty()) {
        return later(kExitDelay, [this] {
            onSalvoOver();
            playByName(kTitleOut);
        });
    }
    for (int bullet = 0; bullet < std::ssize(bullets_); ++bullet) onImpact(bullet);
}

void SkillScreen::dive() {
    for (int bullet = 0; bullet < std::ssize(bullets_); ++bullet) {
        later(Random::get().real(0, .1f) + kDiveInterval * (bullet + 1), [this, bullet] {
            TankLogic& target = *bullets_[bullet].targetLogic;
            // A target that has left the sea has its hit without a missile to dive on it.
            if (!target.isOnSea()) return onImpact(bullet);
            AudioManager::get().play(ResConfig::AUDIO_BATTLE_SKILL_2_BOOM);
            EffectLayout& missile = pushEffect(target.getView(), "fx/fightingskill_proj", target.getCenterPos());
            missile.setZOrder(kBehindTarget);
            missile.play(cueOnNextFx({Cue::proj, bullet}));
            watchDive(bullet);
        });
    }
}

// The missile dives in its target's own space, and goes with a target that leaves the sea before it strikes: the hit
// comes without it.
void SkillScreen::watchDive(int bullet) {
    if (struck_[bullet]) return;
    if (!bullets_[bullet].targetLogic->isOnSea()) return onImpact(bullet);
    later(kDiveInterval, [this, bullet] { watchDive(bullet); });
}

void SkillScreen::onImpact(int bullet) {
    if (struck_[bullet]) return;
    struck_[bullet] = true;
    bullets_[bullet].cb();
    postEvent(kImpactShake);
    if (++impacts_ < bullets_.size()) return;
    later(kExitDelay, [this] {
        onSalvoOver();
        playByName(kTitleOut);
    });
}

void SkillScreen::endSalvo() {
    const std::vector<BulletRecord> struck = bullets_;
    postEvent(event::Battle_Skill_End{});
    for (const BulletRecord& bullet : struck) bullet.targetLogic->onSkillEffectEnd();
}

}  // namespace zorvy
