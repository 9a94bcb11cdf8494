#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The daily world boss: its hit points and the time left, the player's damage and firepower, the challenge with its
/// cool-down, hosting, and the damage ranking.
class WorldBossViewLogic : public ViewBaseLogic {
public:
    WorldBossViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void showPhase();
    void showBoss();
    void showJoiner();
    void showCooldown();
    void showHosting();
    void showRanking();
    void showEnd();

    std::string phaseFormat_;
    std::string damageFormat_;
    std::string rankFormat_;
    std::string buffFormat_;
    std::string cooldownFormat_;
};

}  // namespace zorvy
