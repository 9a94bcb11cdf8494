#pragma once

#include "model/player/AreaLinks.h"

namespace zorvy {

/// Answers what the player's models ask about ships and their gear: for achievements, broadcasts and the shop.
class FleetAnswers : public FleetLink {
public:
    static void install();

    int tankTemplateId(const std::string& uniqueId) const override;
    int partTemplateId(const std::string& uniqueId) const override;
    std::vector<TeamSlot> battleTeam() const override;
    int unlockedTankCount() const override;
    int unlockedMedalCount() const override;
    int unlockedCaptainCount() const override;
    int countOfTalentMaxLevel() const override;
    int recruitType() const override;
};

}  // namespace zorvy
