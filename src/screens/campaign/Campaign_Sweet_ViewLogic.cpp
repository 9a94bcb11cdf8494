/*
 * Turns the replies of a sweep into rows, stacks them in a scroll list and reveals them by a timer
 * that starts itself again after each row. When the rows run out, or a tap cuts the reveal short,
 * the list may be scrolled and the buttons appear. Attempts and the repeat caption are written on
 * opening and again at each stage list update. Repeating closes this screen first and starts the
 * new sweep from the closing callback.
 */
#include "screens/campaign/Campaign_Sweet_ViewLogic.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Utils.h"
#include "core/events/CampaignEvents.h"
#include "engine/widgets/ScrollView.h"
#include "model/modes/PveAttribute.h"
#include "model/modes/PveData.h"
#include "protocol/battle.pb.h"

namespace zorvy {
namespace {

using Source = route::SweepResult::Source;

constexpr double kShortStep = .2;
/// After a row with rewards.
constexpr double kLongStep = .4;
constexpr float kScrollTime = .4f;
/// The list is at least this tall, and follows the reveal from the third row on once this much of it is revealed.
constexpr float kLeastContentHeight = 400;
constexpr float kFollowFromHeight = 380;
constexpr std::size_t kFollowFromRow = 3;

}  // namespace

Campaign_Sweet_ViewLogic::Campaign_Sweet_ViewLogic(const route::SweepResult& result)
    : ViewBaseLogic("sweep/SweepStatistics", SECOND_LYAER),
      kind_(result.source == Source::EliteStage ? StageKind::Elite : StageKind::Normal),
      oneKey_(result.source == Source::OneKey) {
    // The first run's stage stands for the whole sweep. Without runs, or with an id that is no
    // number, stageId_ is 0.
    if (!result.runs.empty()) stageId_ = saturate(toInteger(result.runs.front()->targetid()).value_or(0));
    for (const pb::DseBattleStart* run : result.runs) {
        const int number = static_cast<int>(rows_.size()) + 1;
        rows_.push_back(
            make<Campaign_Sweet_Node_ViewLogic>(SweepRun{run->exp(), run->gold(), toRewards(run->droplist())}, number));
    }
}

void Campaign_Sweet_ViewLogic::initEventListener() {
    registerEventListener<event::StageListUpdate>([this] { UpdateAtkCount(); });
}

void Campaign_Sweet_ViewLogic::onOpen() {
    onClick("button_again", [this] { sweepAgain(); });
    onClick("button_ok", [this] {
        PveData::get()._bIsInBattle = false;
        closeView();
    });
    // The runs are counted once, on opening, and before the label below reads the sweep times.
    PveData::get().AddSweepTimes(static_cast<int>(rows_.size()));
    Label& today = text("text_times_sweep");
    today.setString(formatLang(today.getString(), PveAttribute::getCanSweepTimes().text()));
    // The format is kept apart because UpdateAtkCount() overwrites the label; a second read would
    // find the numbers instead of the placeholders. It must be saved before the first call below.
    attemptsFormat_ = text("text_times").getString();
    node("Panel_counts").setVisible(!oneKey_);
    UpdateAtkCount();

    addRows();
    // The player can't scroll while the reveal moves the list; setButtonVisible() gives scrolling
    // back.
    list().setScrollEnabled(false);
    nextStep_ = after(kShortStep, [this] { revealNext(); });
}

void Campaign_Sweet_ViewLogic::openActionListener() {
    onClick("Panel_6", [this] { buttonsShown_ ? closeView() : setActionEnd(); });
}

ScrollView& Campaign_Sweet_ViewLogic::list() {
    return node<ScrollView>("Panel_cc");
}

void Campaign_Sweet_ViewLogic::addRows() {
    const Size view = list().getContentSize();
    float height = 0;
    for (const auto& row : rows_) height += row->getHeight();
    // The rows can be shorter than the list, so the content is stretched to at least 400 and at
    // least the height of the view.
    list().setInnerSize({view.width, std::max({height, kLeastContentHeight, view.height})});

    // Rows hang by their top left corner and are placed downwards from the top edge. In a content
    // 400 high, a first row of 200 sits at 400 and the next one at 200.
    float top = list().getInnerSize().height;
    for (const auto& row : rows_) {
        Node& rowView = row->openView(&list().getContainer(), this);
        rowView.setAnchorPoint({0, 1});
        rowView.setPosition({0, top});
        top -= row->getHeight();
    }
    list().jumpToTop();
}

void Campaign_Sweet_ViewLogic::revealNext() {
    // This also ends a sweep without runs: the first step finds nothing to reveal and shows the
    // buttons.
    if (revealed_ == rows_.size()) return setButtonVisible();
    Campaign_Sweet_Node_ViewLogic& row = *rows_[revealed_++];
    revealedHeight_ += row.getHeight();
    // Both conditions must hold. Two rows of 200 pass the height but not the row count, so
    // following starts with the third; rows of 45 start it with the ninth, at 405.
    if (revealedHeight_ >= kFollowFromHeight && revealed_ >= kFollowFromRow) {
        // The revealed share of the content is how far down the list goes.
        const float share = std::min(revealedHeight_ / list().getInnerSize().height, 1.f);
        // The lowest offset shows the top of the content and 0 its bottom. With a lowest offset of
        // -600 and 600 of 1000 revealed, the list scrolls to -240.
        list().scrollTo({0, list().getMinOffset().y * (1 - share)}, kScrollTime);
    }
    row.PlayItemAction();
    nextStep_ = after(row.hasRewards() ? kLongStep : kShortStep, [this] { revealNext(); });
}

void Campaign_Sweet_ViewLogic::setActionEnd() {
    // The waiting step is cancelled first, or it would go on playing rows after all of them are
    // shown.
    unschedule(nextStep_);
    for (const auto& row : rows_) row->PlayItemStopAction();
    list().jumpToBottom();
    setButtonVisible();
}

void Campaign_Sweet_ViewLogic::setButtonVisible() {
    buttonsShown_ = true;
    list().setScrollEnabled(true);
    // A one-key sweep is not tied to a single stage, so it offers no repeat.
    node("button_again").setVisible(!oneKey_);
    node("button_ok").setVisible(true);
}

void Campaign_Sweet_ViewLogic::UpdateAtkCount() {
    const auto attempts = PveAttribute::attempts(kind_, stageId_);
    text("text_times").setString(formatLang(attemptsFormat_, attempts.left, attempts.perDay));
    button("button_again").setCaption(getLang("扫荡%d次", PveAttribute::get().sweepsToRepeat(kind_, stageId_)));
}

// The oil for all repeats is checked before closing, so a refusal leaves the result open.
void Campaign_Sweet_ViewLogic::sweepAgain() {
    const bool elite = kind_ == StageKind::Elite;
    const int oilEach = elite ? PveAttribute::kEliteOil : PveAttribute::kNormalOil;
    if (!PveAttribute::checkOil(PveAttribute::get().sweepsToRepeat(kind_, stageId_) * oilEach)) return;
    // The callback captures only the stage kind by value and so doesn't depend on this view once
    // it is closed. The stage to repeat comes from the last one kept in PveAttribute, not from
    // stageId_.
    closeView([elite] {
        PveAttribute& rules = PveAttribute::get();
        if (elite) {
            rules.checkCanSweepHard(rules._lasSweepHardStageID, true);
        } else {
            rules.checkCanSweet(rules._lastSweepStageID, true);
        }
    });
}

}  // namespace zorvy
