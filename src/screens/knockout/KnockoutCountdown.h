#pragma once

#include <vector>

#include "screens/knockout/KnockoutPanel.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

class Tournament_HeadBig;
struct ContestRewardTemplate;

/// Before and after the day's knockout: the last champion, the time to the next start, and the rewards.
class TournamentView_cd : public KnockoutPanel {
public:
    TournamentView_cd();

    void updateState(TournamentStep step, int secondsLeft) override;
    void update();

private:
    void initEventListener() override;
    void onOpen() override;

    Ref<Tournament_HeadBig> voBoss_;
    std::string timeFormat_;
};

/// One place of the reward preview: its gold and courage.
class TournamentView_AwardNodeViewLogic : public ViewBaseLogic {
public:
    TournamentView_AwardNodeViewLogic();

    void UpdateInfo(const ContestRewardTemplate* row, int index);
};

/// The rewards of each place, and of a right and a wrong support.
class TournamentView_AwardViewLogic : public ViewBaseLogic {
public:
    TournamentView_AwardViewLogic();

    /// The places from the champion down, then the two supports.
    static std::vector<const ContestRewardTemplate*> rows();

private:
    void initEventListener() override;
    void onOpen() override;

    Ref<TableViewLogic<const ContestRewardTemplate*, TournamentView_AwardNodeViewLogic>> list_;
};

/// The prize pool, and what the champion's streak earns him or whoever ends it.
class TournamentView_RewardViewLogic : public ViewBaseLogic {
public:
    TournamentView_RewardViewLogic();

    struct Shares {
        int champion = 0;  ///< rows of ContestRewardTemplate
        int ending = 0;
        int bonus = 0;  ///< in percent
    };
    static Shares sharesOf(int streak);

private:
    void initEventListener() override;
    void onOpen() override;
    void updata();

    std::string championFormat_;
    std::string endingFormat_;
    std::string streakFormat_;
};

}  // namespace zorvy
