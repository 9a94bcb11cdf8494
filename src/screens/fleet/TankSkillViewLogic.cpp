/*
 * Spends skill books on the skill in one of a ship's three slots. The tabs set slot_, skill()
 * looks up what the ship has there, and showShip() and upgrade() both start from that lookup,
 * which may be null. upgrade() notes the ship and skill it spends on, so that the reply listener
 * can drop replies about another ship and tell a new level from mere proficiency.
 */
#include "screens/fleet/TankSkillViewLogic.h"

#include "components/effects/UpgradeFlash.h"
#include "components/fleet/ShipLook.h"
#include "components/items/CostRow.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "engine/widgets/ProgressBar.h"
#include "model/player/PropertyKey.h"
#include "net/NetMessageSystem.h"
#include "routes/RewardRoutes.h"
#include "routes/Router.h"

namespace zorvy {

namespace {

constexpr const char* kAtLimit = "技能已达到最高等级";

Cost booksFor(const SkillDataTemplate& skill) {
    return costOf({RewardKind::Item, skill.upgradeCostItem, skill.upgradeCostCount});
}

// Accepts null, so callers can pass skill() unchecked. A skill whose upLevel has no table row is
// at its highest level.
bool canRise(const SkillDataTemplate* skill) {
    return skill && SkillDataTemplate::find(skill->upLevel);
}

}  // namespace

TankSkillViewLogic::TankSkillViewLogic(const route::TankSkill& wanted)
    : ShipPage("fleet/TankSkillView", wanted.from, wanted.sid),
      slot_(std::clamp(SkillSlot{wanted.slot}, SkillSlot::Normal, SkillSlot::Passive)) {}

void TankSkillViewLogic::initNetListener() {
    registerNetListener<pb::DseUpgradeSkill>([this](const pb::DseUpgradeSkill& reply) {
        if (reply.has_tankid() && reply.tankid() != askedSid_) return;
        // Each level is a skill of its own with its own id. If books went into skill 101 and the
        // slot now holds 102, the level rose; if it still holds 101, just the proficiency grew.
        // This needs the ship's data to be updated before the listener runs.
        const bool risen = skill() && skill()->id != (reply.has_skillid() ? reply.skillid() : asked_);
        report(reply.res(), risen ? "技能升级成功" : "技能熟练度提升", {"战舰不存在", kAtLimit, "技能手册不足"});
    });
}

void TankSkillViewLogic::bindControls() {
    showTopBar("战舰技能", BaseInfoHelper::SKILL_BOOK);
    slots_ = make<TabGroup>(*this, std::vector<std::string>{"skill_1", "skill_2", "skill_3"}, [this](int index) {
        slot_ = TankAttribute::kSkillSlots[index];
        refreshView();
    });
    // Slots count from 1 and tabs from 0, so slot 2 opens the second tab, index 1.
    slots_->select(static_cast<int>(slot_) - 1);
    openChild<UpgradeFlash>(node("chosen"), UpgradeFlash::EffectSkillUpgradeViewLogic);
    onGuidedClick(node("btn_upgrade"), [this] { upgrade(false); });
    onClick("btn_auto", [this] { upgrade(true); });
}

const SkillDataTemplate* TankSkillViewLogic::skill() const {
    return SkillDataTemplate::find(TankAttribute::getSkillId(ship(), slot_));
}

void TankSkillViewLogic::showShip() {
    for (const SkillSlot slot : TankAttribute::kSkillSlots) {
        showSkillIcon(slots_->getTab(static_cast<int>(slot) - 1), ship(), slot);
    }
    showSkillIcon(node("chosen"), ship(), slot_);
    const SkillDataTemplate* shown = skill();
    const bool rises = canRise(shown);
    text("txt_skill")
        .setString(shown ? fmt::format("{}  Lv.{}", shown->name, shown->level) : getLang("这艘战舰没有该技能"));
    text("txt_skill").setColor(shown ? PropertyKey::getColor(shown->quality) : palette::muted);
    text("txt_effect").setString(shown ? TankAttribute::getSkillDesc(shown->id) : "");
    text("txt_next").setString(rises ? getLang("下一级：%s", TankAttribute::getSkillDesc(shown->upLevel)) : "");

    const SkillProficiency progress = TankAttribute::getSkillProfByIdx(ship(), slot_);
    // Three cases: a skill that can rise shows its progress, one at its highest level a full bar,
    // and an empty slot an empty bar.
    node<ProgressBar>("bar").setPercent(rises ? static_cast<float>(progress.percent) : shown ? 100 : 0);
    text("txt_bar").setString(rises ? getLang("熟练度 %d/%d", progress.prof, progress.profMax) : "");
    showCosts(node("costs"), rises ? std::vector{booksFor(*shown)} : std::vector<Cost>{});
    button("btn_upgrade").setBright(rises);
    button("btn_auto").setBright(rises);
}

std::vector<GuidedViewLogic::Target> TankSkillViewLogic::guideTargets() {
    using namespace GuideType;
    return {{{TankSkillView_Upgrade_1, TankSkillView_Upgrade_2, TankSkillView_Upgrade_3}, &node("btn_upgrade")},
            {{ViewCtrl_CloseView_7}, homeButton()}};
}

void TankSkillViewLogic::upgrade(bool automatic) {
    // The tip separates the two reasons why nothing can rise: a skill at its limit, or no skill in
    // this slot. Past this line skill() is not null, which the dereferences below rely on.
    if (!canRise(skill())) return showTips(getLang(skill() ? kAtLimit : "这艘战舰没有该技能"));
    if (!booksFor(*skill()).isCovered()) return open(route::PopJump{route::PopJump::JUMP_Skill});
    pb::DceUpgradeSkill request;
    request.set_tankid(ship().id());
    request.set_skillid(skill()->id);
    // Noted before sending, since the reply may leave out the skill and is then judged by this id.
    asked_ = skill()->id;
    askedSid_ = ship().id();
    if (automatic) request.set_isauto(true);
    sendRequest(request);
}

}  // namespace zorvy
