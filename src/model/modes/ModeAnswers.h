#pragma once

#include "model/player/AreaLinks.h"

namespace zorvy {

/// Answers what the player's and the fleet's models ask of the game modes.
class ModeAnswers : public ModeLink {
public:
    static void install();

    std::optional<CampaignProgress> campaignProgress() const override;
    int lastNormalStageId() const override;
    int worldBossRank() const override;
    int bestGlobalArenaGrade() const override;
};

}  // namespace zorvy
