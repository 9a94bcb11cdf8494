/*
 * Lets the player choose a number of chest openings and passes it to openBox. The step buttons
 * change count_ through changeCount, which also rewrites the price or the free openings that would
 * remain. After a confirmed opening the dialog stays until Expedition_SelectedView_Close or the
 * close button leads to dismiss, which posts Expedition_Treasure_Close to the chest's screen.
 */
#include "screens/expedition/ExpeditionSelectNumberViewLogic.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "core/events/ExpeditionEvents.h"
#include "model/modes/ExpeditionData.h"
#include "screens/expedition/ExpeditionStep.h"

namespace zorvy {
namespace {

constexpr int kMostOpenings = 999;
constexpr int kLongStep = 10;
constexpr double kRepeatInterval = .2;

struct StepButton {
    const char* name;
    int step;
};

constexpr StepButton kStepButtons[]{{"minusmore", -kLongStep}, {"minusone", -1}, {"addone", 1}, {"addmore", kLongStep}};

}  // namespace

ExpeditionSelectNumberViewLogic::ExpeditionSelectNumberViewLogic()
    : ViewBaseLogic("anabasis/anabasisSelectNumber", SECOND_LYAER) {}

void ExpeditionSelectNumberViewLogic::initEventListener() {
    registerEventListener<event::Expedition_SelectedView_Close>([this] { dismiss(); });
}

void ExpeditionSelectNumberViewLogic::onOpen() {
    onClick("btn_close", [this] { dismiss(); });
    onClick("btn_sure", [this] { confirm(); });
    for (const StepButton& entry : kStepButtons) {
        onTouch(node(entry.name),
                [this, step = entry.step](TouchPhase phase, const Touch&) { onStepTouched(phase, step); });
    }
    // A step of 0 leaves the count at 1 and fills in the labels.
    changeCount(0);
}

void ExpeditionSelectNumberViewLogic::onClose() {
    // Takes back the Several that the chest's screen sets before it opens this dialog.
    ExpeditionData::get().setBoxOpenType(ExpeditionData::BoxOpenType::None);
}

void ExpeditionSelectNumberViewLogic::onStepTouched(TouchPhase phase, int step) {
    // A finger that slides must not stop the repetition. Any other phase ends the running timer
    // first, so two never run at once.
    if (phase == TouchPhase::Moved) return;
    unschedule(repeating_);
    if (phase != TouchPhase::Began) return;
    if (ExpeditionData::get()._isNewDay) return dismiss();
    changeCount(step);
    repeating_ = every(kRepeatInterval, [this, step] { changeCount(step); });
}

void ExpeditionSelectNumberViewLogic::changeCount(int step) {
    const ExpeditionData& expedition = ExpeditionData::get();
    // Tens counted from the start stay round.
    const int wanted = count_ == 1 && step == kLongStep ? kLongStep : count_ + step;
    // From 1 a step of 10 gives 10, and the next gives 20, cut to 15 if 15 openings are left. The
    // inner clamp keeps the upper bound at 1 or more when none are left, since std::clamp needs a
    // lower bound that is not above the upper one.
    count_ = std::clamp(wanted, 1, std::clamp(expedition.getBoxOpeningsLeft(), 1, kMostOpenings));
    text("itemchoice_num").setString(std::to_string(count_));

    // With 3 free openings, a count of 2 leaves 1 and hides the price; a count of 5 gives -2 and
    // shows what priceOfOpening asks for 5.
    const int freeLeft = expedition.getCurrFreeTimes() - count_;
    const int price = expedition.priceOfOpening(count_);
    text("price_txt").setString(freeLeft >= 0 ? getLang("剩余免费开启次数:%s", freeLeft) : getLang("buy_total_price"));
    node("pic_money").setVisible(freeLeft < 0);
    Label& priceLabel = text("price_num");
    priceLabel.setVisible(freeLeft < 0);
    priceLabel.setString(std::to_string(price));
    priceLabel.setColor(price > Wallet::get().getDiamonds() ? kTipsRed : palette::white);
}

void ExpeditionSelectNumberViewLogic::confirm() {
    ExpeditionData& expedition = ExpeditionData::get();
    if (expedition._isNewDay) return dismiss();
    if (canEnoughToPay({}, expedition.priceOfOpening(count_))) expedition.openBox(count_);
}

// On a new day the chest closes too, and it is the chest that uses the news up.
void ExpeditionSelectNumberViewLogic::dismiss() {
    announceNewDay();
    closeView([] { postEvent(event::Expedition_Treasure_Close{}); });
}

}  // namespace zorvy
