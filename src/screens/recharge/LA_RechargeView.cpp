/*
 * Runs the paid crit screen: a donation, the highlight that reveals its outcome, four boxes opened
 * by the running total, and a strip of crit lines. Opening asks the server for the state, which
 * Re_updateUi paints. A successful payment goes from Re_payCal to flashSelect, then through timed
 * flashStep calls to endRun and its dialog, and endDeferral closes the sequence. From the payment
 * until then `updateLoad` makes new states wait in `parm`, and until the highlight ends
 * `heldFrom_` keeps the player's own new lines off the strip, so neither gives the result away.
 */
#include "screens/recharge/LA_RechargeView.h"

#include "core/Lang.h"
#include "core/SDKManager.h"
#include "core/events/LimitActivityEvents.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ProgressBar.h"
#include "model/activity/LimitActivityManager.h"
#include "model/player/PlayerData.h"
#include "net/NetMessageSystem.h"
#include "routes/RewardRoutes.h"
#include "routes/Router.h"
#include "screens/recharge/RechargeParts.h"
#include "screens/recharge/RechargeRules.h"
#include "tables/RechargeActivityTables.h"
#include "tables/RewardTables.h"
#include "ui/toolkit/CCTween.h"

namespace zorvy {
namespace {

enum Result { Paid = 0, AlreadyPaid = 2 };
// The group assumed when a state names none. Reached boxes cannot be claimed while it is current.
constexpr int kPlainGroup = 1;
constexpr int kPasses = 5;
// Seconds before the first step; each later step waits `kSlowing` longer than the one before.
constexpr double kFirstDelay = 0.01;
constexpr double kSlowing = 0.002;
constexpr float kGlowPeak = 80.f / 255.f;
constexpr float kIntroFade = 0.5f;
constexpr float kIntroHold = 1;

std::string slotName(std::string_view kind, int slot) {
    return fmt::format("{}{}", kind, slot);
}

std::string lit(int slot) {
    return fmt::format("img_baoji{}xuanzhong", slot);
}

std::string box(int box, int look) {
    return fmt::format("img_baoxiang{}_{}", box, look);
}

// Boxes count from 1 and the list from 0. A box past the end of the list counts as unclaimed.
bool isClaimed(const pb::DseHappyChargeData& state, int box) {
    return box <= state.happeychargerewardlist_size() && state.happeychargerewardlist(box - 1);
}

void fillLine(ViewBaseLogic& row, const RechargeActivities::CritLine& line, int) {
    row.text("txt_name").setString(line.name);
    // A line may come without table info; its texts are then blanked so that nothing from another
    // line remains.
    row.text("txt_des1").setString(line.info ? line.info->des1 : std::string());
    row.text("txt_colordes").setString(line.info ? line.info->colordes : std::string());
    reflow(row.getView());
}

}  // namespace

LA_RechargeView::LA_RechargeView() : ViewBaseLogic("recharge/LimitActivity_donate", BASE_II_LYAER) {}

void LA_RechargeView::initEventListener() {
    registerEventListener<event::RechargeRequsetCal>(
        [this](const event::RechargeRequsetCal& news) { Re_updateUi(*news.reply); });
    registerEventListener<event::RechargeGetRequsetCal>(
        [this](const event::RechargeGetRequsetCal& news) { Re_getAwardCal(*news.reply); });
    registerEventListener<event::RechargePayRequsetCal>(
        [this](const event::RechargePayRequsetCal& news) { Re_payCal(*news.reply); });
    registerEventListener<event::RechargeBroadcast>(
        [this](const event::RechargeBroadcast& news) { Re_broadListCal(news.line); });
}

void LA_RechargeView::onOpen() {
    node("Panel_fix").setVisible(false);
    sendRequest(pb::DceHappyChargeData{});
    closeOnClick("btn_guanbi");
    for (int i = 1; i <= kBoxes; ++i) {
        // All three looks share one handler, because onEventSure decides from the state and not
        // from the picture clicked.
        for (int look = 1; look <= 3; ++look) onClick(box(i, look), [this, i] { onEventSure(i); });
    }
    onClick("btn_juanxian", [this] { onEventPay(); });
    for (int slot = 1; slot <= kSlots; ++slot) {
        Node& light = node(lit(slot));
        // The intro lights all slots together: half a second of fading in, one second held, then
        // hidden.
        light.setOpacity(0);
        light.runAction(act::sequence(act::fadeIn(kIntroFade), act::delay(kIntroHold), act::hide()));
    }
    // The least outcome and the time left are the group's and the period's: both wait for the first state.
    node("txt_huode").setVisible(false);
    node("txt_time").setVisible(false);
    reloadStrip();
}

void LA_RechargeView::Re_updateUi(const pb::DseHappyChargeData& state) {
    // Must be read before the next line fills `parm`.
    const bool first = !parm.has_value();
    parm = state;
    // The state is stored before this return, so the newest one is at hand when endDeferral
    // repaints.
    if (updateLoad) return;
    const std::int64_t total = state.happeychargecount();
    curType = state.has_happeychargetype() ? state.happeychargetype() : kPlainGroup;

    std::vector<int> thresholds;
    for (int i = 1; i <= kBoxes; ++i) {
        for (int look = 1; look <= 3; ++look) node(box(i, look)).setVisible(false);
        const HappychargeawardTemplate* row = RechargeActivities::getRechargeAwardDataByid(i);
        node(slotName("txt_baoxiang", i)).setVisible(row != nullptr);
        // A box without a row stays hidden and adds no threshold to the bar.
        if (!row) continue;
        thresholds.push_back(row->cashCount);
        text(slotName("txt_baoxiang", i)).setString(std::to_string(row->cashCount));
        if (total < row->cashCount) {
            node(box(i, 1)).setVisible(true);
            continue;
        }
        // At or above the threshold the box is open: look 3 if claimed, look 2 if it can still be
        // claimed.
        node(box(i, isClaimed(state, i) ? 3 : 2)).setVisible(true);
        glowBox(i);
    }
    text("txt_leiji_2").setString(std::to_string(total));
    node<ProgressBar>("img_jindutiao").setPercent(static_cast<float>(critProgress(thresholds, total) * 100));

    const std::vector<const HappychargeTemplate*> outcomes = RechargeActivities::getRechargeInfo(curType);
    // The first outcome of the group supplies the least amount, the first slot's figure and the
    // button text, so the order of the group's rows matters.
    if (!outcomes.empty()) {
        text("txt_huode").setString(getLang("txt_lessGet", outcomes.front()->realcash));
        node("txt_huode").setVisible(true);
        text("txt_baoji1").setString(std::to_string(outcomes.front()->realcash));
        text("txt_juanxian").setString(getLang("LimitActivity_donate_65", outcomes.front()->btndes));
    }
    // Later states must not start a second timer, so this happens on the first one alone.
    if (first) {
        tick();
        countdown_ = every(1, [this] { tick(); });
        node("txt_time").setVisible(true);
    }
    node("Panel_fix").setVisible(true);
}

void LA_RechargeView::glowBox(int i) {
    // Re_updateUi asks for the glow on each repaint; without this mark the sprites would pile up.
    // The vector has one entry more than there are boxes, so the box number is the index.
    if (glowing_[i]) return;
    glowing_[i] = true;
    Node& chest = node(box(i, 2));
    for (const char* picture : {"task_guangquan.png", "task_faguang.png"}) {
        Ref<Sprite> glow = make<Sprite>(picture);
        glow->setBlend(kBlendAdditive);
        glow->setPosition({chest.getContentSize().width / 2, chest.getContentSize().height / 2});
        chest.addChild(glow);
        CCTween::opacityLoop(*glow, .02f, 1, .3f, 255 * kGlowPeak);
    }
}

void LA_RechargeView::tick() {
    const std::int64_t left = LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_RECHARGE_BETTER);
    if (left < 0) {
        unschedule(countdown_);
        return closeView();
    }
    showTimeLeft(text("txt_time"), left);
}

// The order of the tests decides the answer. For a box at 100, a total of 60 opens the preview; a
// total of 100 sends the claim, or shows a message while the plain group is current. A claimed
// box, or one without a row, does nothing.
void LA_RechargeView::onEventSure(int i) const {
    const HappychargeawardTemplate* row = RechargeActivities::getRechargeAwardDataByid(i);
    const pb::DseHappyChargeData& state = RechargeActivities::get().getRechargeData();
    if (!row || isClaimed(state, i)) return;
    if (state.happeychargecount() < row->cashCount) return open(route::RewardPreview{giftRewards(row->reward)});
    if (curType == kPlainGroup) return showTips(getLang("rechargeViewStr1"));
    pb::DceHappyCharge request;
    request.set_id(row->id);
    sendRequest(request);
}

void LA_RechargeView::Re_getAwardCal(const pb::DseHappyCharge& reply) const {
    // A reply without `res` is treated as a failure, although the field would read as 0.
    if (!reply.has_res() || reply.res() != 0) return showTips(getLang("txt_getFaild"));
    if (const HappychargeawardTemplate* row = RechargeActivities::getRechargeAwardDataByid(reply.id())) {
        open(route::AwardDetail{giftRewards(row->reward)});
    }
}

void LA_RechargeView::onEventPay() const {
    // 0 means that no state has been painted yet, so there is no group to sell.
    if (curType == 0) return;
    const std::vector<const HappychargeTemplate*> outcomes = RechargeActivities::getRechargeInfo(curType);
    if (outcomes.empty()) return;
    // The purchase is made with the ids of the group's first row; which outcome was won is learned
    // later, in Re_payCal.
    SDKManager::get().buy(outcomes.front()->buyid, outcomes.front()->cashid);
}

void LA_RechargeView::Re_payCal(const pb::DseHappyChargeResData& result) {
    if (result.has_res() && result.res() == AlreadyPaid) return showTips(getLang("txt_havepay"));
    // Presence is tested because an absent `res` reads as 0, which equals Paid.
    if (!result.has_res() || result.res() != Paid) return showTips(getLang("txt_payFaild"));
    showTips(getLang("txt_paySucc"));
    const std::vector<const HappychargeTemplate*> outcomes = RechargeActivities::getRechargeInfo(curType);
    const auto hit = std::ranges::find(outcomes, result.happeychargeid(), &HappychargeTemplate::id);
    // An outcome that is not of the group on offer has no slot to stop on: the run is skipped.
    if (hit == outcomes.end() || hit - outcomes.begin() >= kSlots) return;
    if (strip_) strip_->getTableView().setScrollEnabled(false);
    // A second payment during a run keeps the first mark; moving it forward would let in own lines
    // that are still being held back.
    if (!heldFrom_) heldFrom_ = RechargeActivities::get().getRechargeBroadData().size();
    updateLoad = true;
    // The slot is the outcome's place within its group, counted from 1, not its id.
    flashSelect(static_cast<int>(hit - outcomes.begin()) + 1, **hit);
}

void LA_RechargeView::flashSelect(int slot, const HappychargeTemplate& outcome) {
    // A step left from an earlier run would move the highlight alongside the new one, so it is
    // cancelled before the fields are reset.
    unschedule(step_);
    if (resultDialog_ != 0) Prompts::get().closeDialog(std::exchange(resultDialog_, 0));
    target_ = slot;
    outcome_ = &outcome;
    position_ = 1;
    passes_ = 0;
    delay_ = kFirstDelay;
    showSlot(position_);
    step_ = after(delay_, [this] { flashStep(); });
}

// The run needs five full passes and then goes on to the target. For slot 3 that is 35 steps back
// to slot 1 and two more; the waits grow from 0.01 to 0.082 seconds and add up to about 1.7.
void LA_RechargeView::flashStep() {
    if (position_ == kSlots) {
        position_ = 1;
        ++passes_;
    } else {
        ++position_;
    }
    showSlot(position_);
    // Checked after the slot is shown, so the highlight rests on the target when the run ends.
    if (passes_ >= kPasses && position_ == target_) return endRun(*outcome_);
    delay_ += kSlowing;
    step_ = after(delay_, [this] { flashStep(); });
}

void LA_RechargeView::showSlot(int slot) {
    for (int each = 1; each <= kSlots; ++each) {
        Node& light = node(lit(each));
        // The intro or a closing pulse may still be fading this light. Stopping it and restoring
        // full opacity keeps it from dimming the new highlight.
        light.stopAllActions();
        light.setOpacity(255);
        light.setVisible(each == slot);
        node(slotName("img_baoji", each)).setVisible(each != slot);
    }
}

void LA_RechargeView::endRun(const HappychargeTemplate& outcome) {
    Node& light = node(lit(target_));
    // Three pulses of 0.6, 0.8 and 1 second pass before the result appears. The closing call
    // belongs to the same action sequence, so a new run that stops the light's actions in showSlot
    // drops it too. `outcome` is captured by reference and must therefore be the table row, not a
    // local copy.
    light.runAction(act::sequence(act::fadeIn(.3f), act::fadeOut(.3f), act::fadeIn(.4f), act::fadeOut(.4f),
                                  act::fadeIn(.5f), act::fadeOut(.5f), act::call(guard([this, &outcome] {
                                      if (strip_) strip_->getTableView().setScrollEnabled(true);
                                      node(slotName("img_baoji", target_)).setVisible(true);
                                      // Cleared before the reload, which would otherwise leave the
                                      // player's own lines out once more.
                                      heldFrom_.reset();
                                      reloadStrip();
                                      resultDialog_ = showDialog({
                                          .title = getLang("温馨提示"),
                                          .content = getLang("txt_payGetGold", outcome.realcash),
                                          .rightCallback = guard([this] { endDeferral(); }),
                                          .rightText = getLang("确定"),
                                          .oneButton = true,
                                          .dismissCallback = guard([this] { endDeferral(); }),
                                      });
                                  }))));
}

void LA_RechargeView::endDeferral() {
    resultDialog_ = 0;
    // Has to be cleared before the repaint, or Re_updateUi would return early again.
    updateLoad = false;
    // Passes a copy because Re_updateUi assigns its argument to `parm`.
    if (parm) Re_updateUi(pb::DseHappyChargeData(*parm));
}

void LA_RechargeView::Re_broadListCal(const pb::DseHappyChargeBroadData* line) {
    // The player's own line triggers no reload here; endRun reloads the strip after the reveal. A
    // null line reloads it.
    if (line && line->name() == PlayerData::get().name) return;
    reloadStrip();
}

void LA_RechargeView::reloadStrip() {
    if (!strip_) {
        strip_ = make<TableViewLogic<RechargeActivities::CritLine>>(
            *this, "list_broad", "recharge/LimitActivity_donateLine", fillLine,
            ListSettings{.gap = 0, .emptyNote = "txt_broad_empty"});
    }
    const std::vector<RechargeActivities::CritLine>& lines = RechargeActivities::get().getRechargeBroadData();
    if (!heldFrom_) {
        strip_->reloadData(lines);
    } else {
        // Lines before the mark are shown as they are; those after it are filtered by name. With a
        // mark of 10 and 13 lines, one of the last three being the player's, 12 are shown. The min
        // keeps the iterator valid if the list has become shorter than the mark.
        const auto held = lines.begin() + static_cast<std::ptrdiff_t>(std::min(*heldFrom_, lines.size()));
        std::vector<RechargeActivities::CritLine> shown(lines.begin(), held);
        std::copy_if(held, lines.end(), std::back_inserter(shown),
                     [](const RechargeActivities::CritLine& line) { return line.name != PlayerData::get().name; });
        strip_->reloadData(std::move(shown));
    }
    strip_->getTableView().jumpToBottom();
}

}  // namespace zorvy
