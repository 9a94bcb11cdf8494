#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/activity_luck.pb.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// One day's card of the diamond flip: the day, and once flipped its digit (or on the last card the multiplier).
class LA_ContinusousSignInNode : public ViewBaseLogic {
public:
    explicit LA_ContinusousSignInNode(int day);

    void Update(const pb::TurnoverCard& record, int currentDay);
    const std::optional<pb::TurnoverCard>& record() const { return record_; }
    /// Turns the card over while the server draws.
    void playFlip();

private:
    void onOpen() override;
    /// "第三天", until the card is flipped.
    std::string dayText() const;

    int day_;
    bool pulsing_ = false;
    std::optional<pb::TurnoverCard> record_;
};

/// The daily diamond flip: a card a day for seven days, each paying diamonds and giving a digit of the grand prize,
/// and on the eighth a multiplier. From the last day of the activity on, the gold that they make can be claimed.
class LA_ContinusousSignInViewLogic : public ViewBaseLogic {
public:
    static constexpr int kDiamondsPerPoint = 8;

    LA_ContinusousSignInViewLogic();

    /// The digits of the flipped days below the last card, the latest day leading; 0 without any.
    static std::int64_t baseNumber(const std::vector<int>& digitsByDay);

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void onESCClicked() override;

    void redraw();
    void tapCard(int day);
    void flipped(const pb::DseTurnover& reply);
    void showTimeLeft();
    static int dayNow();
    void followTheDay();

    std::vector<LA_ContinusousSignInNode*> cards_;
    int currentDay_ = 1;
    int lastDay_ = 0;
    bool closeAllowed_ = true;
    std::string goldFormat_;
    std::string leftFormat_;
    TimerId tick_{};
};

}  // namespace zorvy
