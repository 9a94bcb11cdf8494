/*
 * Shows a fleet whose own ships can be dragged to swap places, and in fight mode adds the
 * opponent's side and an attack button. touchHandle moves a ship, and drop finds its place through
 * dropTarget and writes the swap to both _tankList and ExpeditionData. An attack runs from
 * onAttackTapped through confirmAttack to sendAttack, with up to two questions on the way.
 * sendAttack clears _canTouch, which blocks further attacks until an event sets it again.
 */
#include "screens/expedition/ExpeditionFormationViewLogic.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/BattleEvents.h"
#include "core/events/ExpeditionEvents.h"
#include "engine/action/Actions.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"

namespace zorvy {
namespace {

constexpr int kEnemyTab = 1;
constexpr int kLiftedOrder = 100;
constexpr float kDragThreshold = 10;
constexpr float kSettleTime = .2f;

}  // namespace

ExpeditionFormationViewLogic::ExpeditionFormationViewLogic(const route::ExpeditionFormation& route) {
    const pb::ExpeditionEnemy* enemy = ExpeditionData::get().getEnemyData();
    // Kept as a copy and only in fight mode; whether it is set decides everywhere else which mode
    // the view is in.
    if (enemy && route.mode == route::ExpeditionFormation::Mode::Fight) _enemyInfo = *enemy;
}

void ExpeditionFormationViewLogic::initEventListener() {
    ExpeditionLineUp::initEventListener();
    registerEventListener<event::Expedition_Formation_Touch_Flag>([this] { _canTouch = true; });
}

void ExpeditionFormationViewLogic::onOpen() {
    // The drag hint is for the line-up alone, not for the own side of an attack.
    node("Text_middle").setVisible(!_enemyInfo);
    ExpeditionLineUp::onOpen();
    if (!_enemyInfo) return;

    node("Panel_switch").setVisible(true);
    node("Button_Expedition_Fight").setVisible(true);
    onAction("Button_Expedition_Fight", [this] { onAttackTapped(); });
    text("Text_enemy").setString(getLang("%s 的舰队", _enemyInfo->enemyinfo().name()));
    sides_ = make<TabGroup>(*this, std::vector<std::string>{"btn_switch1", "btn_switch2"}, [this](int) { Update(); });
    // Set before the first select below, so that it is in place for that one too.
    sides_->mayEnter = [this](int) { return checkSameDay(); };
    sides_->select(kEnemyTab);
}

bool ExpeditionFormationViewLogic::showsEnemy() const {
    // Without tabs, as in the plain line-up or before onOpen has made them, the own side shows.
    return sides_ && sides_->getSelected() == kEnemyTab;
}

void ExpeditionFormationViewLogic::Update() {
    const ExpeditionData& expedition = ExpeditionData::get();
    showFleet(showsEnemy() ? expedition.getEnemyFormationList() : expedition.getOwnFormationList(), showsEnemy());
    node("Panel_expedition_top").setVisible(showsEnemy());
}

void ExpeditionFormationViewLogic::touchHandle(ExpeditionTankItem& ship, TouchPhase phase, const Touch& touch) {
    if (showsEnemy()) return;
    Node& view = ship.getView();
    if (phase == TouchPhase::Began) {
        lastTouch_ = touch.location;
        dragging_ = false;
        // Stops a settling move still under way, which would pull against the finger.
        view.stopAllActions();
        view.setZOrder(kLiftedOrder);
        return;
    }

    const Vec2 travel = touch.location - lastTouch_;
    // Until the drag starts lastTouch_ stays at the first touch, so small moves add up: 6 across
    // and 5 up make 11 and start it, 5 and 5 do not. The ship then catches up the whole way at
    // once.
    dragging_ = dragging_ || std::abs(travel.x) + std::abs(travel.y) > kDragThreshold;
    if (dragging_) {
        view.setPosition(view.getPosition() + travel);
        lastTouch_ = touch.location;
    }
    // A cancelled touch drops the ship just as a lifted finger does, so it is not left hanging
    // between places.
    if (phase != TouchPhase::Moved) drop(ship);
}

// The nearest other position that the dropped ship covers.
std::optional<int> ExpeditionFormationViewLogic::dropTarget(int from) {
    const Node& view = _tankList[from]->getView();
    // Positions beyond the player's number of ships are no targets: with five ships the last is
    // position 4.
    const int usable = std::min<int>(posNum(), std::ssize(ExpeditionData::get().getOwnFormationList()));
    const auto distanceTo = [&](int position) { return (getPos(position) - view.getPosition()).length(); };
    std::optional<int> nearest;
    for (int position = 0; position < usable; ++position) {
        // A place counts when its point lies within the ship's box. Of several the nearest wins,
        // and on a tie the lower position.
        if (position == from || !view.getBoundingBox().contains(getPos(position))) continue;
        if (!nearest || distanceTo(position) < distanceTo(*nearest)) nearest = position;
    }
    return nearest;
}

void ExpeditionFormationViewLogic::drop(ExpeditionTankItem& ship) {
    const int from =
        static_cast<int>(std::ranges::find(_tankList, &ship, &Ref<ExpeditionTankItem>::get) - _tankList.begin());
    // With no target the ship glides back to where it came from.
    const int to = dropTarget(from).value_or(from);
    ship.getView().setZOrder(0);
    ship.getView().runAction(act::moveTo(kSettleTime, getPos(to)));
    if (to == from) return;

    // After this _tankList[from] is the other ship, which jumps to its place while the dropped one
    // glides.
    std::swap(_tankList[from], _tankList[to]);
    _tankList[from]->getView().stopAllActions();
    _tankList[from]->getView().setPosition(getPos(from));
    _tankList[from]->updatePos(from);
    ship.updatePos(to);
    // Has to come before Update, which draws the fleet in the order that ExpeditionData holds.
    ExpeditionData::get().swapOwnShips(from, to);
    Update();
}

void ExpeditionFormationViewLogic::onAttackTapped() {
    if (!_canTouch) return;
    const ExpeditionData& expedition = ExpeditionData::get();
    // The warning that the line-up will be fixed comes only before the first stage, and only while
    // the prompt flag is on.
    if (expedition.getCurrIndex() != 1 || !expedition.getIsShowPrompt()) return confirmAttack();
    createDiagBase({.title = getLang("温馨提示"),
                    .content = getLang("开始第一场挑战后，您的阵容将被保存，%s，是否继续？"),
                    .rightCallback = guard([this] { confirmAttack(); })},
                   {{getLang("后续将不能够再更换坦克"), PropertyKey::DEF_COLOR::red}});
}

void ExpeditionFormationViewLogic::confirmAttack() {
    ExpeditionData& expedition = ExpeditionData::get();
    // Posted before the check below, which returns early once the day has turned.
    if (expedition._isNewDay) postEvent(event::Battle_Exit{});
    if (!checkSameDay()) return;
    expedition.setIsShowPrompt(false);
    if (!expedition.getBattleAgainFlag()) return sendAttack();
    askToConfirm(getLang("重新挑战该对手，胜利后星星数将根据战斗结果重新计算，但不会再次获得过关奖励。"
                         "此外重新挑战无论胜利或失败，都会扣除一次挑战次数，是否继续？"),
                 guard([this] {
                     // The question may stay open past the day's end, so the day is checked again
                     // before sending.
                     if (checkSameDay()) sendAttack();
                 }));
}

void ExpeditionFormationViewLogic::sendAttack() {
    _canTouch = false;
    const ExpeditionData& expedition = ExpeditionData::get();
    const bool again = expedition.getBattleAgainFlag();
    pb::DceExpeditionAttack request;
    // A repeated fight names the stage from rewardStage, a new one the current stage. _enemyInfo
    // is set here, since onOpen binds the attack button only when there is an opponent.
    request.set_index(again ? expedition.rewardStage() : expedition.getCurrIndex());
    request.set_difficult(_enemyInfo->difficult());
    request.set_atkuid(PlayerData::get().userid);
    request.set_defuid(_enemyInfo->enemyinfo().uid());
    request.set_again(again);
    sendRequest(request);
}

}  // namespace zorvy
