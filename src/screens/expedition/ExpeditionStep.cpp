/*
 * Gives the screens of a run a shared check for a new day: checkSameDay announces it and closes
 * the screen through leaveForNewDay, and onAction then drops the tapped action.
 */
#include "screens/expedition/ExpeditionStep.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "model/modes/ExpeditionData.h"

namespace zorvy {

ExpeditionStep::ExpeditionStep(std::string layout, LAYER_TYPE layer) : ViewBaseLogic(std::move(layout), layer) {
    backGrayOpacity = kDimming;
    ignoreBgTouch = true;
}

bool ExpeditionStep::checkSameDay() {
    if (!announceNewDay()) return true;
    leaveForNewDay();
    return false;
}

void ExpeditionStep::onAction(std::string_view name, std::function<void()> action) {
    onClick(name, [this, action = std::move(action)] {
        if (checkSameDay()) action();
    });
}

void ExpeditionStep::onClose() {
    // announceNewDay leaves the flag set, so an override that needs it must read it before calling
    // this.
    ExpeditionData::get()._isNewDay = false;
}

bool announceNewDay() {
    if (ExpeditionData::get()._isNewDay) showTips(getLang("挑战已经重置"));
    return ExpeditionData::get()._isNewDay;
}

std::string bonusPercent(int bonus) {
    // 250 gives 2.5; dividing by an integer 100 would drop the half.
    return numberText(bonus / 100.0) + "%";
}

}  // namespace zorvy
