/*
 * Leads a new player through the main tutorial, one step at a time. Screens offer their keys by
 * event; offer picks the one that follows curKey_, begin plays its talk and then shows its screen,
 * and endStep closes it and reports it to the server. shown_ holds the row in progress from the
 * talk on, while hasScreen_ is set only once the screen is up. curKey_ moves when a step is
 * reported, which is what makes the next one eligible.
 */
#include "model/tutorial/GuideManager.h"

#include <algorithm>
#include <utility>

#include "core/Config.h"
#include "core/Scheduler.h"
#include "core/ServerConfig.h"
#include "core/Tutorial.h"
#include "core/events/AnalyticsEvents.h"
#include "core/events/MenuEvents.h"
#include "model/player/PlayerData.h"
#include "model/tutorial/GuideFunManager.h"
#include "model/tutorial/GuideStage.h"
#include "protocol/system.pb.h"

namespace zorvy {
namespace {

using namespace GuideType;

/// A store's reviewer sees only the first chapters.
constexpr int kReviewCeiling = 7;
/// Lets the tapped control do its work before its screen is closed.
constexpr double kBackHomeDelay = 0.01;

// Answers for the tutorial to code that knows just the Tutorial interface, fetching the manager
// anew at each call.
class TutorialAnswers : public Tutorial {
    static GuideManager& guide() { return GuideManager::get(); }

    bool isFinished() const override { return guide()._isComplete; }
    void JudgeStep() override { guide().JudgeStep(); }
    void onRoleCreated(const std::function<void()>& closeScreens) override { guide().onRoleCreated(closeScreens); }
    void DceGuideStep(int key) override { guide().DceGuideStep(key); }
    // Both the main tutorial and the feature introductions must agree.
    bool isShowDialog() const override { return guide().isShowDialog() && GuideFunManager::get().isShowDialog(); }
    bool isCloseSweepSelectView() const override { return guide().isCloseSweepSelectView(); }
    bool isFirstBattle() const override { return guide().isFirstBattle(); }
    bool isBattleHasDiag() const override { return guide().isBattleHasDiag(); }
    bool isBattleWin() const override { return guide().isBattleWin(); }
    bool isGuide62Step() const override { return guide().isGuide62Step(); }
    bool isGuide68Step() const override { return guide().isGuide68Step(); }
    bool isGuide69Step() const override { return guide().isGuide69Step(); }
    bool isGuide70Step() const override { return guide().isGuide70Step(); }
    bool isGuide80Step() const override { return guide().isGuide80Step(); }
};

}  // namespace

void GuideManager::init() {
    // Provided before the early return, so isFinished can be asked even when the tutorial is
    // switched off.
    Run::current().provide<Tutorial>(std::make_unique<TutorialAnswers>());
    _isComplete = !Config::get().UserGuide;
    if (_isComplete) return;

    using namespace event;
    // Places arrive in an event of their own and wait here for the next Guide_Wanna.
    registerEventListener<Guide_Set_Location>(
        [this](const Guide_Set_Location& news) { pendingLocations_ = news.locations; });
    registerEventListener<Guide_Wanna>([this](const Guide_Wanna& wanted) { offer(wanted.keys); });
    registerEventListener<Guide_Enter>([this](const Guide_Enter& step) { begin(step.key); });
    registerEventListener<Guide_Next>([this] { nextStep(); });
    registerEventListener<Guide_Exit>([this] { endStep(); });
}

void GuideManager::DceGuideStep(int key) {
    // Moves on without waiting for the server, so the following step can be offered at once.
    curKey_ = key;
    pb::DceGuide request;
    request.set_step(key);
    sendRequest(request, {.onlySend = true});
}

// Begins no step, yet is not free of effects: mayBegin may skip the first recharge, which sends a
// step and posts an offer.
bool GuideManager::onGuideWannaWithNoShow(const std::vector<int>& keys) {
    return !_isComplete && std::ranges::any_of(keys, [this](int key) { return isNext(key) && mayBegin(key); });
}

void GuideManager::offer(const std::vector<int>& keys) {
    // Taken out whatever comes of the offer, so that old places cannot serve a later one.
    const std::vector<event::GuideLocation> locations = std::exchange(pendingLocations_, {});
    if (!shown_) retryUnwonBattle(keys);
    const auto key = std::ranges::find_if(keys, [this](int offered) { return isNext(offered); });
    if (key == keys.end()) return;
    const auto place = std::ranges::find(locations, *key, &event::GuideLocation::type);
    if (place == locations.end()) return begin(*key);
    if (!shown_ || shown_->key != *key) return begin(*key, place->pos);

    // Offered again, perhaps by a list that has made new rows.
    target_ = place->pos;
    // While the talk still runs there is no target to move; showScreen will use the stored one.
    if (hasScreen_) GuideStage::get().moveTarget(place->pos);
}

bool GuideManager::isNext(int key) const {
    // In review mode nothing is next from level 7 on.
    if (ServerConfig::get().IOS_REVIEW && PlayerData::get().level >= kReviewCeiling) return false;
    return key != 0 && key == GuideStepList::keyAfter(curKey_);
}

bool GuideManager::mayBegin(int key) {
    const GuideData* row = GuideStepList::findRow(key);
    const int level = PlayerData::get().level;
    // A demanded level must be met exactly: a row that demands 5 is refused at 6. Zero demands
    // nothing.
    if (!row || level >= kLevelCeiling || (row->demandLevel != 0 && row->demandLevel != level)) return false;
    // This step is not shown; being asked for it triggers the skip instead.
    if (key == ViewCtrl_CloseView_15) {
        skipFirstRecharge();
        return false;
    }
    return !begun_.contains(key);
}

void GuideManager::skipFirstRecharge() {
    if (!isAt({MainView_Fun_Button_1, ViewCtrl_CloseView_15})) return;
    // The key must move before the offer is posted, as offer compares against it.
    DceGuideStep(MainView_Activity_3);
    postEvent(event::Guide_Wanna{{ViewCtrl_CloseView_16}});
}

void GuideManager::begin(int key, event::GuideTarget target) {
    if (shown_ || !mayBegin(key)) return;
    // Holds back the feature introductions until endStep.
    _isGuide = true;
    // Marked at the start, so the same key offered again does not restart the step.
    begun_.insert(key);
    shown_ = GuideStepList::findRow(key);
    target_ = std::move(target);
    // A row without a talk goes straight to its screen.
    if (shown_->guideStep == 0) return showScreen();
    GuideStage::get().showTalk(shown_->guideStep, [this] { showScreen(); });
}

void GuideManager::showScreen() {
    hasScreen_ = true;
    GuideStage::get().showStep(*shown_, target_);
}

void GuideManager::endStep() {
    // Drops an exit that comes during the talk, or a second one for the same screen.
    if (!std::exchange(hasScreen_, false)) return;
    // Refers to the table's row, not to the pointer, so it stays usable after shown_ is reset.
    const GuideData& row = *shown_;
    GuideStage::get().closeStep();
    shown_ = nullptr;

    if (row.key == TanListView_ChangeBtn || row.key == TanListView_ChangeBtn_2 || row.key == FlashCardView_CloseBtn) {
        Scheduler::get().scheduleOnce([] { postEvent(event::MenuOpt_BackHome{}); }, kBackHomeDelay);
    }
    if (row.key == MainView_PVE_Talk) {
        postEvent(event::Statistics_GuideFinished{});
        postEvent(event::Statistics_UserFunnel{event::Statistics_UserFunnel::Kind::tutorial_complete});
    }
    _isGuide = false;
    // Reported after shown_ and _isGuide are reset, so the manager is ready for another step by
    // the time the key advances.
    DceGuideStep(row.key);
    if (row.exitGuideStep != 0) GuideStage::get().showTalk(row.exitGuideStep, {});
}

void GuideManager::nextStep() {
    if (curKey_ >= LAST_STEP) return;
    // Must come first, since it moves curKey_, from which the next key is taken. If a talk is
    // still running, it changes nothing, and begin then refuses because shown_ is set.
    endStep();
    if (const int key = GuideStepList::keyAfter(curKey_); isNext(key)) begin(key);
}

}  // namespace zorvy
