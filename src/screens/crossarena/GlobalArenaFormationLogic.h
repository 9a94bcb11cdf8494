#pragma once

#include "components/formation/TeamFormationViewLogic.h"

namespace zorvy {

/// Before a challenge of the cross-server arena: the opponent's line-up, the player's own arena team, the fuel that a
/// victory takes and the daily window. Its challenge button has the opponent read again before the main screen attacks.
class GlobalArenaFormationLogic : public TeamFormationViewLogic {
public:
    static constexpr int Panel_Mine = Panel_Custom;
    static constexpr int Panel_Enmey = Panel_Custom + 1;

    GlobalArenaFormationLogic();

    /// Whether a challenge may start at that minute of the zone's day.
    static bool isInChallengeWindow(int hour, int minute);

private:
    void initPanelType() override;
    void setMember() override;
    void initUI() override;
    void switchToType(int type) override;
    void Update() override;
    bool canMoveTank() const override;
    void initEventListener() override;
    void onClose() override;
    void beTop() override;
    void setCovered(bool visible, std::optional<LAYER_TYPE> by = {}) override;

    void requestData();
    void showPanel(int type);
    void tapChallenge();
    void confirmEmptyGrab(std::function<void()> then);
    void challenge();
    void closeAfterChallenge();

    bool isNpc = false;
    bool isRequestChallenge = false;
    bool hasBeTop = false;
    bool everCovered_ = false;
    TimerId cannotClickSchedule{};
};

}  // namespace zorvy
