/*
 * Plays an upgrade effect over a picture each time the server confirms an upgrade. The kind given
 * at construction picks both the layout and the reply types that are listened for. The view opens
 * hidden; a successful reply shows it and replays its timeline, and the last frame hides it again.
 */
#include "components/effects/UpgradeFlash.h"

#include "engine/timeline/Timeline.h"
#include "protocol/captain.pb.h"
#include "protocol/crew.pb.h"
#include "protocol/medal.pb.h"
#include "protocol/parts.pb.h"
#include "protocol/player.pb.h"
#include "protocol/ship.pb.h"

namespace zorvy {
namespace {

constexpr float kMedalStretch = 1.2f;
constexpr float kShipSpeed = .5f;

// Parts and medals share the default layout; `onOpen` stretches it for medals.
const char* layoutOf(UpgradeFlash::Kind kind) {
    switch (kind) {
        case UpgradeFlash::EffectSkillUpgradeViewLogic: return "effect/frame_EffectSkillUpgrade";
        case UpgradeFlash::EffectTankUpgradeViewLogic: return "effect/frame_EffectShipUpgrade";
        default: return "effect/frame_EffectPartsUpgrade";
    }
}

}  // namespace

UpgradeFlash::UpgradeFlash(Kind kind) : EffectView(layoutOf(kind)), kind_(kind) {}

template <class... Replies>
void UpgradeFlash::flashOn() {
    // An absent protobuf field reads as 0, so without `has_res()` a reply that carries no result
    // would flash as a success.
    const auto onReply = [this](const auto& reply) {
        if (reply.has_res() && reply.res() == 0) flash();
    };
    (registerNetListener<Replies>(onReply), ...);
}

void UpgradeFlash::initNetListener() {
    using namespace pb;
    // `DseUpgradeSkill` stands under two kinds, so one skill upgrade flashes both a skill view and
    // a ship view.
    switch (kind_) {
        case EffectPartsUpgradeViewLogic:
            return flashOn<DseUpgradeParts, DseRemouldParts, DseAdvancePart, DseUpgradeMilitaryRank, DseUpgradeCaptain,
                           DseCrewLevelUp, DseCrewPromote>();
        case EffectMedalUpOrRefromViewLogic: return flashOn<DseRemouldMedal, DseMedalEat>();
        case EffectSkillUpgradeViewLogic: return flashOn<DseUpgradeSkill>();
        case EffectTankUpgradeViewLogic: return flashOn<DseUpgradeTank, DseRemouldTank, DseTrain, DseUpgradeSkill>();
    }
}

void UpgradeFlash::onOpen() {
    EffectView::onOpen();
    setVisible(false);
    setLastFrameCallFunc([this] { setVisible(false); });
    if (kind_ == EffectMedalUpOrRefromViewLogic) getView().setScaleY(kMedalStretch);
    if (kind_ == EffectTankUpgradeViewLogic) timeline().setTimeSpeed(kShipSpeed);
}

void UpgradeFlash::flash() {
    setVisible(true);
    replay();
}

}  // namespace zorvy
