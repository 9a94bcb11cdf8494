#pragma once

#include <functional>
#include <string>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A screen of one step of a run. When a new day has reset the run under it, its next action only says so and closes
/// it, which uses the news up.
class ExpeditionStep : public ViewBaseLogic {
public:
    static constexpr int kDimming = 130;

    ExpeditionStep(std::string layout, LAYER_TYPE layer);

protected:
    /// False on a new day, when the screen is on its way out.
    bool checkSameDay();
    /// A tap that is refused on a new day.
    void onAction(std::string_view name, std::function<void()> action);
    virtual void leaveForNewDay() { closeView(); }
    void onClose() override;
};

/// Tells the player if a new day has reset the run.
bool announceNewDay();

/// A bonus in 1/10000 as "2.5%".
std::string bonusPercent(int bonus);

}  // namespace zorvy
