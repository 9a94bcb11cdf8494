#pragma once

#include <string>

#include "components/effects/EffectView.h"

namespace zorvy {

struct StageDataTemplate;

/// A stage, or without one the campaign's story.
struct StageCardRow {
    const StageDataTemplate* stage = nullptr;
    std::string campdesc{};
};

/// A card of the stage list, from which a stage is fought or swept. A tap on its picture turns it to the rewards.
class Campaign_Normal_Node_ViewLogic : public ViewBaseLogic {
public:
    Campaign_Normal_Node_ViewLogic();

    void UpdateInfo(const StageCardRow& row, int index);

private:
    void initEventListener() override;
    void onOpen() override;
    void updateSelectInfo();
    void showRewards();
    void showButtons();
    void turnOver();

    bool hasThreeStars() const;
    void fight() const;
    void sweep() const;

    const StageDataTemplate* stage_ = nullptr;
    int index_ = 0;
    bool isReward = false;
    std::string attemptsFormat_;
    Weak<EffectView> glow_;
};

}  // namespace zorvy
