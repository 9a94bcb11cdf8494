#include "screens/battle/BattleSkill_2_front.h"

#include "engine/timeline/Timeline.h"
#include "screens/battle/BattleViewLogic.h"
#include "screens/battle/EffectLayout.h"
#include "screens/battle/TankLogic.h"

namespace zorvy {

namespace {

constexpr FrameRange kBackgroundIn{0, 65};
constexpr FrameRange kBackgroundOut{90, 135};
constexpr int kBackgroundZOrder = 2;

}  // namespace

void BattleSkill_2_front::initEventListener() {
    SkillScreen::initEventListener();
    registerEventListener<event::Battle_Skill_Bg>([this] {
        if (background_) background_->timeline().play(kBackgroundOut);
    });
}

void BattleSkill_2_front::start() {
    // Above the other pieces of the sea's backdrop. It sweeps the same way whichever side attacks: only the title
    // bar turns.
    background_ = pushEffect(scene().node("node_bg"), "fx/skill_bg");
    background_->setZOrder(kBackgroundZOrder);
    background_->playAndStay(kBackgroundIn);
    playTitle();
}

void BattleSkill_2_front::onTitleEvent(const std::string& name) {
    if (name == "power") burstPower();
    if (name == "fire") release();
}

}  // namespace zorvy
