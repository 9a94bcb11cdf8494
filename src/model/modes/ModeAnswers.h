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
    std::string globalArenaNpcName() const override;

    MineAssists mineAssists() const override;
    void countMineAssist() override;
    std::int64_t mineEndTime() const override;
    void onMineReport(const pb::MailData& report) override;
    void onEscortReport(const pb::MailData& report) override;
};

}  // namespace zorvy
