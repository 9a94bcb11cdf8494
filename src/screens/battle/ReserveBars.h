#pragma once

#include <array>

#include "screens/battle/BattleSlots.h"
#include "ui/screen/BaseLogic.h"

namespace zorvy {

class BattleReserveBarAnim;

/// One side's two reserve bars in the head-up display.
class ReserveBars {
public:
    ReserveBars();
    ~ReserveBars();

    /// Opens them at the nodes called `prefix` and 1 or 2.
    void open(BaseLogic& hud, std::string_view prefix, bool mirrored);
    /// Takes the side's reserves. They stay hidden until `show`.
    void fill(const pb::BattlePlayer& side);
    /// Hides both, and puts the second back in the lower place.
    void reset();
    /// Brings in the first (0) or the second (1), if the side has that many.
    void show(int index);
    /// That many ships leave the reserve.
    void sendOut(int count);

private:
    std::array<Ref<BattleReserveBarAnim>, kReserveSlots> bars_;
    std::array<float, kReserveSlots> heights_{};
    int total_ = 0;
    int gone_ = 0;
};

}  // namespace zorvy
