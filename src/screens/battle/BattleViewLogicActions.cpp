// The scene's part in each action. A record may name ships that are not there, and must still play to its end.
#include "model/battle/BattleTimer.h"
#include "screens/battle/BattleViewLogic.h"
#include "screens/battle/TankLogic.h"

namespace zorvy {

namespace {

constexpr double kReserveInterval = .5;
constexpr double kReserveNoticeDelay = .6;

const pb::BattleTank* findShip(const pb::BattlePlayer& side, const std::string& id) {
    const auto found = std::ranges::find(side.tanklist(), id, &pb::BattleTank::id);
    return found != side.tanklist().end() && holdsShip(*found) ? &*found : nullptr;
}

void reportTargetDone() {
    postEvent(event::Battle_Play_Attack_End{});
}

}  // namespace

void BattleViewLogic::activeTank(const pb::BattleAction& action, bool active) {
    if (TankLogic* actor = findUnit(action.tankid())) actor->active(active, true);
    for (const pb::BattleUnit& target : action.targetlist()) {
        if (TankLogic* unit = findUnit(target.id())) unit->active(active);
    }
}

void BattleViewLogic::playAttack(const pb::BattleAction& action) {
    // A ship that has left the sea, as a reserve that came in does at the battle's end, is not there for a record that
    // still names it.
    const auto isAfloat = [](TankLogic* unit) {
        return unit && unit->isOnSea() && !unit->isDead() && unit->isVisible();
    };
    AttackData data{action.skillid(), {}, &getView(), &bullets_, reportTargetDone};
    for (const pb::BattleUnit& target : action.targetlist()) {
        TankLogic* unit = findUnit(target.id());
        const auto isSame = [unit](const AttackTarget& earlier) { return earlier.unit == unit; };
        if (!isAfloat(unit)) {
            reportTargetDone();
        } else if (const auto earlier = std::ranges::find_if(data.targets, isSame); earlier != data.targets.end()) {
            // A ship shows one hit at a time: the last that struck it tells how it is left.
            if (target.hit()) earlier->battleUnit = target;
            reportTargetDone();
        } else {
            data.targets.push_back({unit, target});
        }
    }
    if (data.targets.empty()) return;

    if (TankLogic* actor = findUnit(action.tankid()); isAfloat(actor)) return actor->attack(std::move(data));
    for (const AttackTarget& target : data.targets) {
        target.unit->preHit(reportTargetDone);
        target.unit->beHit({}, target.battleUnit);
    }
}

void BattleViewLogic::playReserveUp(const pb::BattleAction& action) {
    const bool right = findShip(battleInfo_.atkplayer(), action.tankid()) != nullptr;
    int count = 0;
    for (int index = 0; index < std::min(action.enemylist_size(), kFieldSlots); ++index) {
        const pb::BattleTank* ship = findShip(playerOf(right), action.enemylist(index).id());
        if (!ship || findUnit(ship->id())) continue;
        const Ref<TankLogic> reserve = createTankData(*ship, right, index, BossKind::None);
        reserve->tankEnterReservePre();
        reserves_.push_back(reserve);
        afterBattleDelay(kReserveInterval * count++, [reserve] { reserve->tankEnterReserve(); });
    }
    postAfterBattleDelay(kReserveNoticeDelay, event::Tank_Resever_Up{!right, count});
    reserveUpNum_ = count;
    reserveCompleteNum_ = 0;
    if (count == 0) playReserveUpEnd();
}

void BattleViewLogic::playReserveUpEnd() {
    // Only the arrival that completes the step goes on: one more would start a second action beside the next one.
    if (++reserveCompleteNum_ != std::max(reserveUpNum_, 1)) return;
    afterBattleDelay(kNextMoment, [] {
        postEvent(event::Battle_Resever_Up_All_End{});
        postEvent(event::Battle_Play_Action{});
    });
}

}  // namespace zorvy
