#pragma once

#include <optional>

#include "screens/battle/ReserveBars.h"
#include "ui/screen/ViewBaseLogic.h"

namespace pb {
class DseBattleStart;
}

namespace zorvy {

class BattleReserveText;

/// The head-up display of a battle: the two commanders, the round, the reserves, the speed and skip buttons, and the
/// versus intro.
class BattleUIViewLogic : public ViewBaseLogic {
public:
    BattleUIViewLogic();
    ~BattleUIViewLogic() override;

protected:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

private:
    static constexpr int MAX_SPEED = 3;

    void showBattle(const pb::DseBattleStart& start);
    void showFleetSpeeds(const pb::DseBattleStart& start);
    void showReplayMark();
    void showRound(int round);
    void showReservesLeaving(bool left, int count);

    void startIntro();
    void onIntroEvent(const std::string& name);
    void movePlatesAside();
    void stampFirstStrike();
    void rewindIntro();

    void applySavedSpeed();
    void showSpeed();
    void onSpeedClicked();

    void enableSkip(bool enabled);
    void onSkipClicked();

    int battleType_ = 0;
    int guardWave_ = 0;
    std::optional<int> stageStar_;
    int speed_ = 0;
    int savedSpeed_ = 0;
    bool skipEnabled_ = false;
    /// From the intro until the end, or until a skip has been accepted.
    bool skippable_ = false;
    std::string roundFormat_;
    std::string speedFormat_;
    ReserveBars ownReserves_;
    ReserveBars enemyReserves_;
    Ref<BattleReserveText> reserveBanner_;
};

}  // namespace zorvy
