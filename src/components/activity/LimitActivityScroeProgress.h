#pragma once

#include "engine/scene/Node.h"
#include "model/activity/LimitActivityManager.h"

namespace zorvy {

/// The bar of a draw's score towards its two reward tiers. It drives the bar that the screen's layout holds (the
/// `scorebar` of "activity/Activity_ComBarNode"), and lives as long as that screen.
class LimitActivityScroeProgress {
public:
    using Record = LimitActivityManager::RewardPoints;

    /// Words the tiers and places the middle mark once, from the record's kind and thresholds.
    LimitActivityScroeProgress(Node& bar, const Record& record);

    /// With `isInit` the tier texts, the bar's colour and the mark; otherwise the score and the fill.
    void updateProgress(const Record& record, bool isInit);
    /// The usual update: a new score out of `highScore`.
    void setScore(int score, int highScore);

    const Record& record() const { return record_; }

private:
    Ref<Node> bar_;
    Record record_;
    std::string middleFormat_;
    std::string highFormat_;
};

}  // namespace zorvy
