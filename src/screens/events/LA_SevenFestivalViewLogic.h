#pragma once

#include <array>
#include <random>
#include <string>
#include <vector>

#include "tables/SevenDayTables.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// One day of the festival: its normal and its VIP gift, each claimable on that day only.
class LA_SevenFestivalNode : public ViewBaseLogic {
public:
    explicit LA_SevenFestivalNode(const SevenDaysTemplate* data = nullptr);

    void UpdateInfo(const SevenDaysTemplate* data, int index = 0);
    void setBtnState();

private:
    void onOpen() override;
    void claim(bool vip);
    void showReward(int giftId, std::string_view name, std::string_view icon);

    const SevenDaysTemplate* data_ = nullptr;
    std::string dateFormat_;
    std::string vipFormat_;
    /// The laid-out colour of the reward names, which each reward replaces by its quality's.
    Color nameColor_;
};

/// The festival seven days: a gift for each of seven days, and a better one for a high enough VIP level.
class LA_SevenFestivalViewLogic : public ViewBaseLogic {
public:
    LA_SevenFestivalViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void onESCClicked() override;
    void stopEffects();
    void checkEnd();
    void refresh();
    void reseed();
    void moveEffect(std::string_view name, int drawn);

    std::vector<const SevenDaysTemplate*> rows_;
    Ref<TableViewLogic<const SevenDaysTemplate*, LA_SevenFestivalNode>> list_;
    /// The effects wander by a generator of the screen's own, so the game's chance is never reseeded.
    std::minstd_rand spots_;
    std::array<int, 3> drawn_{};
    std::vector<TimerId> timers_;
};

}  // namespace zorvy
