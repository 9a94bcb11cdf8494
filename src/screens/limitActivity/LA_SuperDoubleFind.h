#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/limitActivity/LA_SuperDouble.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// What one pull of the slot machine gave. A match plays out before the multiplied amounts show, and until then
/// only the free again button may be tapped.
class LA_SuperDoubleFind : public ViewBaseLogic {
public:
    /// `again` runs once the popup has closed.
    LA_SuperDoubleFind(int freeTimes, int cost, SlotSpin spin, std::function<void()> again);

private:
    void onOpen() override;
    void onClose() override;
    void showMultiplied();
    void unlock();
    void closeThenAgain();

    int freeTimes_;
    int cost_;
    SlotSpin spin_;
    std::function<void()> again_;
    std::string tipsFormat_;
    bool unlocked_ = false;
};

/// One pull among many, with its amounts multiplied at once.
class LA_SuperDoubleFindMoreNode : public ViewBaseLogic {
public:
    LA_SuperDoubleFindMoreNode();

    void UpdateInfo(const SlotSpin& spin, int index);

private:
    std::string noteFormat_;
};

/// What ten pulls gave, a row for each.
class LA_SuperDoubleFindMoreLogic : public ViewBaseLogic {
public:
    /// Without `again` only the confirm button shows.
    LA_SuperDoubleFindMoreLogic(std::string againText, int cost, std::function<void()> again,
                                std::vector<SlotSpin> spins, int freeTimes = 0);

private:
    void onOpen() override;
    void onClose() override;

    std::string againText_;
    int cost_;
    std::function<void()> again_;
    int freeTimes_;
    std::vector<SlotSpin> spins_;
    Ref<TableViewLogic<SlotSpin, LA_SuperDoubleFindMoreNode>> rows_;
};

}  // namespace zorvy
