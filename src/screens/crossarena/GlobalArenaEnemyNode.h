#pragma once

#include <string>

#include "model/modes/GlobalArenaRecords.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// One place of the cross-server arena's ladder: its holder's ship, name, power and mining rate and the fuel that
/// beating them takes. The player's own place shows whether the fuel still grows, and cannot be tapped.
class GlobalArenaEnemyNode : public ViewBaseLogic {
public:
    GlobalArenaEnemyNode();

    /// `index` from 0; the first place sits low in its taller cell, and the last, also when it is the only one, stands
    /// over the gap below the list.
    void UpdateInfo(const GlobalArenaEntry& entry, int index = 0);

    /// The height that an NPC's text block is raised to, where its level line is missing.
    static constexpr float kNpcTextHeight = 20 + 177.61F - 154.63F;

private:
    void onOpen() override;
    void tapped();

    GlobalArenaEntry _data;
    Color nameColour_{};
    Color grabColour_{};
    std::string powerFormat_;
    std::string rateFormat_;
    std::string levelFormat_;
    float cardY_ = 0;
};

}  // namespace zorvy
