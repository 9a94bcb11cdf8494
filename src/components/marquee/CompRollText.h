#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "components/marquee/BroadcastQueue.h"
#include "components/marquee/RollingTexts.h"
#include "engine/scene/FrameScheduler.h"
#include "net/Listener.h"

namespace pb {
class DseBroadcast;
}

namespace zorvy {

/// A marquee: announcements that scroll across a bar. Its host gives it a clipping panel and, inside that, a label
/// that the texts are to look like. It ends with `close`, or when its host lets go of it.
class CompRollText : public Object, public Listener {
public:
    enum class Mode {
        Base,     ///< The main scene's: it also shows tips, and passes broadcasts on to the chat and the banner.
        CampWar,  ///< Shows the camp war's broadcasts only.
    };

    static constexpr int PRIORITY_SYS = 1;

    CompRollText(Label& pattern, Node& bar, Mode mode);
    ~CompRollText() override;

    /// The main scene's marquee, in place of any earlier one. The first call also sets the noon broadcast.
    static CompRollText& createBase(Label& pattern, Node& bar);
    static void closeBase();
    /// Shows the text on the main scene's marquee before all others. False when there is none.
    static bool pushTextBrodcast(const std::string& content);
    /// From now on, no marquee of this run takes a new text; what each already has rolls on.
    static void silence();
    /// The main scene's marquee bar while its host shows it, covered or not, in window coordinates; empty when none.
    static Rect baseBar();
    /// The banner stands over the main scene's marquee: the marquee rests out of sight beneath it, keeping what
    /// arrives, and rolls on once it is uncovered.
    static void coverBase(bool covered);
    /// Runs `look` with the main scene's marquee out of sight, as it is once the banner covers it.
    static void lookPastBase(const std::function<void()>& look);

    void close();
    void clearData();
    void pause(bool paused) { paused_ = paused; }
    /// Hidden, it stands still and keeps what arrives.
    void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    void pushText(BroadcastQueue::Line line);
    void pushSysBC(int id);
    /// Takes a broadcast as if it had just arrived.
    void delayShow(const pb::DseBroadcast& broadcast);

private:
    void tick(float dt);
    void showNext();
    void showBar();
    bool isTipDue();
    void pushRandomTip();

    void hold(const pb::DseBroadcast& broadcast);
    void releaseHeld();
    void receiveOnBase(const pb::DseBroadcast& broadcast);

    Ref<Node> bar_;
    Mode mode_;
    RollingTexts texts_;
    BroadcastQueue queue_;
    std::vector<pb::DseBroadcast> held_;
    TimerId tick_{};
    TimerId holdTimer_{};
    float sinceIdleCheck_ = 0;
    /// Since when the next tip has been waiting, in whole seconds of the device's clock; 0 when none has.
    std::int64_t tipWaitingSince_ = 1;
    int lastRandomSysId_ = 0;
    bool paused_ = false;
    /// As its host wants it, and whether the banner covers it.
    bool visible_ = true;
    bool covered_ = false;
};

}  // namespace zorvy
