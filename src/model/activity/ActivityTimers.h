#pragma once

#include <optional>

#include "base/Color.h"
#include "base/Run.h"
#include "core/Scheduler.h"

namespace zorvy {

class Label;
struct SendOptions;

/// The timers that the screens of the ranked draws start when they open, and stop when they close. There is one of
/// each: while it runs, starting it again does nothing. Both countdowns send the player home once the activity is over.
class ActivityTimers : public Service<ActivityTimers> {
public:
    /// Replaces the label's text by a countdown during the activity's last hour.
    void showFiveMinCD(Label& text, int type);
    void clearFiveMinCD();

    /// Counts the whole time down in the label, in the second colour during the last day.
    void showCountdownCD(Label& text, int type, std::optional<Color> color = {},
                         std::optional<Color> lastDayColor = {});
    void clearCountdownCD();

    /// Asks for the ranking again and again during the activity's last ten minutes.
    void StarTickRankView(int type);
    void StopTickRankView();
    /// Asks for it once, without the busy overlay.
    static void refreshRankView(int type);
    /// Does nothing for a type that has no ranking.
    static void requestRanking(int type, const SendOptions& options);

private:
    void tickRanking(int type);

    TimerId lastHour_{};
    TimerId countdown_{};
    TimerId rankTick_{};
    int rankTicks_ = 0;
    int rankPeriod_ = 0;  ///< in ticks; 0 for no refresh
};

}  // namespace zorvy
