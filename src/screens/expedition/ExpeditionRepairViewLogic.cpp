/*
 * Lets the player tap ships of the own fleet for a bonus and hands the chosen ids to buyBuff. A
 * finished touch goes through touchHandle, which adds the ship to _selectedTankList, takes it out
 * or shows a refusal, and then renews the counter. The list and the highlights on the items must
 * change together, because confirm and buy look at the list alone.
 */
#include "screens/expedition/ExpeditionRepairViewLogic.h"

#include "core/Lang.h"
#include "core/Prompts.h"

namespace zorvy {

ExpeditionRepairViewLogic::ExpeditionRepairViewLogic(int buffId)
    : _buffId(buffId),
      heals_(ExpeditionData::getBuffTypeById(buffId) == ExpeditionBuffType::Heal),
      mostShips_(ExpeditionData::getCanUseBuffNum(buffId)) {}

void ExpeditionRepairViewLogic::onOpen() {
    node("Button_Expedition_Confirm").setVisible(true);
    onAction("Button_Expedition_Confirm", [this] { confirm(); });
    refreshBuffEffect();
    ExpeditionLineUp::onOpen();
}

void ExpeditionRepairViewLogic::Update() {
    showFleet(ExpeditionData::get().getOwnFormationList(), false);
    // showFleet has just taken the highlight off every ship, so an id kept here would stay picked
    // with no sign of it.
    _selectedTankList.clear();
    refreshBuffEffect();
}

void ExpeditionRepairViewLogic::refreshBuffEffect() {
    const char* counter = heals_ ? "已选择%s/%s辆坦克回复血量" : "已选择%s/%s辆损毁坦克进行修复";
    text("Text_middle").setString(getLang(counter, _selectedTankList.size(), mostShips_));
}

std::string ExpeditionRepairViewLogic::refusalOf(const pb::ExpeditionFormation& ship) const {
    const bool wrecked = ship.curhp() <= 0;
    // The limit is tested before the ship's state: with a limit of 2 and two picked, a third ship
    // gets this answer whatever its hit points.
    if (std::ssize(_selectedTankList) >= mostShips_) return getLang("最多只能选择%s辆坦克", mostShips_);
    if (!heals_) return wrecked ? "" : getLang("请选择已损毁的坦克进行修复");
    if (wrecked) return getLang("该坦克已经损毁，无法恢复血量");
    return ship.curhp() >= ship.maxhp() ? getLang("该坦克生命已满,无需恢复血量") : "";
}

void ExpeditionRepairViewLogic::touchHandle(ExpeditionTankItem& ship, TouchPhase phase, const Touch&) {
    if (phase != TouchPhase::Ended) return;
    // Removal is tried before refusalOf, so a picked ship can be given up even when the limit is
    // reached.
    if (std::erase(_selectedTankList, ship.getEntry().id()) > 0) {
        ship.deselect();
    } else if (const std::string refusal = refusalOf(ship.getEntry()); !refusal.empty()) {
        showTips(refusal);
    } else {
        _selectedTankList.push_back(ship.getEntry().id());
        ship.select(static_cast<float>(ExpeditionData::getBuffValueById(_buffId)) / kRatioUnit);
    }
    refreshBuffEffect();
}

void ExpeditionRepairViewLogic::confirm() {
    // With a limit of 3, no ship closes the page without a purchase, one or two bring up the
    // question, and three are bought for at once.
    if (_selectedTankList.empty()) return closeView();
    if (std::ssize(_selectedTankList) >= mostShips_) return buy();
    // The day may change while the question is open, so the answer checks it again.
    createDiagBase(
        {.content = getLang("您只选择了%s辆坦克（最多可选择%s辆），是否继续？"), .rightCallback = guard([this] {
                                                                                     if (checkSameDay()) buy();
                                                                                 })},
        {{std::to_string(_selectedTankList.size())}, {std::to_string(mostShips_)}});
}

void ExpeditionRepairViewLogic::buy() {
    ExpeditionData::get().buyBuff(_buffId, _selectedTankList);
    closeView();
}

}  // namespace zorvy
