#pragma once

#include "screens/results/VictoryViewLogic.h"

namespace zorvy {

/// A victory over another player: the two sides, above the panel of one mode.
class Battle_PK_Grab_Win_BaseViewLogic : public VictoryViewLogic {
protected:
    Battle_PK_Grab_Win_BaseViewLogic(const BattleStart& record, std::string modePanel);

    void onOpen() override;
    /// For a result with nothing to show below them.
    void centreSides();
    /// As `offerSharing`, but the button fades in during the intro.
    void offerSharingLater();
    /// Shows the button, and its hint until the player's first share, in an edition that shares outside the game.
    void offerMessengerShare(std::string_view button, std::string hint);

private:
    std::string modePanel_;
};

}  // namespace zorvy
