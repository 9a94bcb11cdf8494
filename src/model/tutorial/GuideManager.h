#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <vector>

#include "core/events/GuideEvents.h"
#include "model/tutorial/GuideStepList.h"
#include "net/Model.h"

namespace zorvy {

/// The tutorial's state machine. Screens offer the steps that point at their controls; it begins the one that is next,
/// shows its talk and its screen, and stores its key on the server when it ends.
class GuideManager : public Model<GuideManager> {
public:
    static constexpr int LAST_STEP = GuideType::Main_Tech_WorkShop;

    void init();

    /// The key of the last completed step; 0 before the first.
    int getCurKey() const { return curKey_; }
    /// Makes it the current key, and tells the server.
    void DceGuideStep(int key);
    /// Whether one of the steps would begin now. Asking passes over a step that is always skipped.
    bool onGuideWannaWithNoShow(const std::vector<int>& keys);

    // Resuming after the login; see GuideResume.cpp.

    /// The first call of a run shows the harbour, and goes on from the key that the server has stored.
    void JudgeStep();
    /// Goes back from that key to a step that the player can reach.
    void onNextGuide(int key);
    void onRoleCreated(const std::function<void()>& closeScreens);

    // What screens do differently at some steps; see GuideQueries.cpp.

    /// Whether the battle about to start waits for a talk.
    bool isFirstBattle() const;
    /// Whether the ships sail in with the battle's opening.
    bool isBattleHasDiag() const;
    /// Whether closing the result of a victory leads home.
    bool isBattleWin() const;
    /// Whether a drag begun on a stage card's fight button scrolls the strip of stages.
    bool isCampaignNoamlSlide() const;
    bool isCloseSweepSelectView() const;
    /// Whether the back key may act.
    bool isShowDialog() const;
    /// The welfare centre opens on the sign-in, on the level rewards or on the month's sign-in.
    bool isGuide62Step() const;
    bool isGuide68Step() const;
    bool isGuide80Step() const;
    /// A level reward is about to be claimed, or has just been.
    bool isGuide69Step() const;
    bool isGuide70Step() const;
    /// The arena is about to be shown.
    bool isArenaGuide() const;
    /// The treasure hunt selects the tutorial's part, before the robbery and after it.
    bool isGuide101Step() const;
    bool isGuide105Step() const;
    /// The hunt lists the tutorial's opponent first.
    bool isGuide103Step() const;

    /// The tutorial is switched off.
    bool _isComplete = true;
    /// A step has begun, and has not ended.
    bool _isGuide = false;

private:
    /// From this level on, nothing begins.
    static constexpr int kLevelCeiling = 200;

    void offer(const std::vector<int>& keys);
    bool isNext(int key) const;
    bool mayBegin(int key);
    void skipFirstRecharge();
    void begin(int key, event::GuideTarget target = {});
    void showScreen();
    void endStep();
    void nextStep();

    void enterFirstStage(std::function<void()> behindCover);
    void jumpToLateChapter();
    /// A battle of the first chapters that was refused or lost is pointed at again, once the harbour offers it.
    void retryUnwonBattle(const std::vector<int>& offered);
    template <class Event>
    void armOpener(void (*work)());

    bool isAt(std::initializer_list<int> keys, int lowestLevel = 0) const;

    int curKey_ = 0;
    const GuideData* shown_ = nullptr;
    /// False while the talk of the shown step is open.
    bool hasScreen_ = false;
    event::GuideTarget target_;
    /// A step begins once in a run.
    std::set<int> begun_;
    std::vector<event::GuideLocation> pendingLocations_;
    bool judged_ = false;
    Subscription opener_;
};

}  // namespace zorvy
