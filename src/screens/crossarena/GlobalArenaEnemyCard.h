#pragma once

#include "model/modes/GlobalArenaRecords.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// One place of the cross-server arena's ladder: its holder's ship, name, power and the fuel that beating them takes.
/// The player's own place has no challenge button.
class GlobalArenaEnemyCard : public ViewBaseLogic {
public:
    GlobalArenaEnemyCard();

    void UpdateInfo(const GlobalArenaEntry& entry, int index = 0);

private:
    void onOpen() override;
    void challenge();

    GlobalArenaEntry entry_;
};

}  // namespace zorvy
