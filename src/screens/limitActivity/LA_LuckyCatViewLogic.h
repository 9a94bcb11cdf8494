#pragma once

#include <vector>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

class EffectLuckCat;

/// One digit of the lucky cat's win: a strip of the digits 0 to 9 and a second 0, which rolls to a digit.
class LA_LuckyCatNode : public ViewBaseLogic {
public:
    static constexpr float kDigitHeight = 145;

    /// 1 for the units, up to 5 for the ten-thousands.
    explicit LA_LuckyCatNode(int position);

    void jumpTo(int digit);
    /// Rolls the longer the higher its place, and posts `LA_LuckyCatAction` when it stops.
    void rollTo(int digit);

private:
    void onOpen() override;
    Vec2 at(int place) const;

    int position_;
};

/// The lucky cat: ten exchanges of diamonds, each paying the next cost and giving back what the server decides. The
/// last win shows on five rolling reels, and the player's diamonds count up after it.
class LA_LuckyCatViewLogic : public ViewBaseLogic {
public:
    static constexpr int kExchanges = 10;
    static constexpr int kReels = 5;

    LA_LuckyCatViewLogic();

    /// The cost of the exchange after that many; the last one's once all are made.
    static int nextCost(int made);

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    int exchangesMade() const;
    int amountWon() const;
    void fill();
    void showButton();
    void exchange();
    void reelStopped();
    void countUp();
    void countedUp();
    void showTimeLeft();

    std::vector<LA_LuckyCatNode*> reels_;
    EffectLuckCat* lights_ = nullptr;
    int stopped_ = 0;
    int inPlay_ = 0;
    bool mayExchange_ = true;
    bool filled_ = false;
    bool stateArrived_ = false;
    std::int64_t counted_ = 0;
    std::string leftFormat_;
    std::string timeFormat_;
    TimerId tick_{};
    TimerId pending_{};
    TimerId counting_{};
};

}  // namespace zorvy
