#pragma once

#include <optional>

#include "core/events/BattleSkillEvents.h"
#include "screens/battle/SkillRecord.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

class BattleViewLogic;
class EffectLayout;

/// What the two skill animations share: the lit ships, the title, the power burst and the missile salvo. A screen is
/// kept for the whole battle, and ignores everything while it plays no skill.
class SkillScreen : public ViewBaseLogic {
public:
    explicit SkillScreen(BattleViewLogic& scene);
    ~SkillScreen() override;

    /// Plays the skill, and raises Battle_Skill_End when it is over; false, with nothing shown, for a ship that is no
    /// longer on the sea.
    bool reset(const SkillRecord& skill);
    /// Takes away all that it shows, and forgets the skill.
    virtual void clear();

protected:
    using Cue = event::Battle_Skill_2_NextFx::From;

    void initEventListener() override;
    void onOpen() override;
    void onClose() override { clear(); }

    virtual void start() = 0;
    virtual void onTitleEvent(const std::string& /*event*/) {}
    virtual void onCue(Cue /*cue*/) {}
    /// The last missile has struck, and the title is about to leave.
    virtual void onSalvoOver() {}

    const SkillRecord& skill() const { return *skill_; }
    BattleViewLogic& scene() const { return scene_; }
    /// A battle timer that does nothing once this skill is over.
    void later(double seconds, std::function<void()> step);
    /// An effect that goes when the skill is over.
    EffectLayout& pushEffect(Node& parent, std::string_view layout, Vec2 position = {});
    void playTitle();
    void burstPower();
    /// The shots are fired, by a salvo of this screen or by the ship once the screen has gone.
    void release();

private:
    void showTitle();
    void handleTitleEvent(const std::string& name);
    void handleCue(const event::Battle_Skill_2_NextFx& cue);
    void launchWhenReady();
    void strikeUnlaunched();
    bool allAimed() const;
    void watchLaunch();
    void dive();
    void watchDive(int bullet);
    void onImpact(int bullet);
    void endSalvo();

    BattleViewLogic& scene_;
    std::optional<SkillRecord> skill_;
    /// Counts the skills, so that a timer knows whether its own still plays.
    int run_ = 0;
    std::vector<Ref<Node>> pieces_;

    std::vector<BulletRecord> bullets_;
    /// Which of the missiles have struck, by their cue or without it.
    std::vector<bool> struck_;
    std::size_t impacts_ = 0;
    bool launchWanted_ = false;
    bool waveStarted_ = false;
};

}  // namespace zorvy
