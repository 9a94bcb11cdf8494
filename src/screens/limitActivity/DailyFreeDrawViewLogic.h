#pragma once

#include <functional>
#include <optional>

#include "components/activity/LimitActivityScroeProgress.h"
#include "protocol/ranking.pb.h"
#include "screens/limitActivity/DrawRankRows.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// What the wolf den and the general's glory share: a few free draws a day and paid draws of one, ten and fifty,
/// a score bar, and a ranking that the state and ranking replies alone keep up to date.
class DailyFreeDrawViewLogic : public ViewBaseLogic {
public:
    static constexpr int kOneCost = 75;
    static constexpr int kTenCost = 750;
    static constexpr int kFiftyCost = 3750;

protected:
    DailyFreeDrawViewLogic(std::string layout, int activityType, int rankType);

    /// Builds the ranking, the score bar and the free-draw controls, then asks for the state and the ranking.
    void openDraws(std::string scoreFormat, std::string freeFormat);
    template <class Request>
    void askForState() {
        sendRequest(Request{});
        sendRanking();
    }

    /// The free button while free draws are left, and otherwise the paid one with a countdown to midnight.
    void checkFreeTimes();
    void setFreeTimes(int count);
    void setScore(int score);
    /// Drops a draw that comes less than 0.3 s after the last one sent.
    void sendDraw(const std::function<void()>& send);

    void initNetListener() override;
    void onClose() override;

    int _freetimes = 0;

private:
    void sendRanking();
    void onRankList(const pb::DseRankList& reply);
    void showNextDay();

    int activityType_;
    int rankType_;
    std::string freeFormat_;
    std::string rankFormat_;
    std::optional<LimitActivityScroeProgress> scoreBar_;
    Ref<TableViewLogic<pb::RankPlayer, LA_WolfCaveNode>> ranking_;
    TimerId freeCountdown_{};
    std::int64_t shownSecond_ = 0;
    std::optional<double> lastDraw_;
};

}  // namespace zorvy
