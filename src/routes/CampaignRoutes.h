// The campaign.
#pragma once

#include <vector>

namespace pb {
class DseBattleStart;
}

namespace zorvy::route {

/// The map. It takes the place of one that is open already.
struct Campaign {
    enum class Page {
        Normal,      ///< the choice of a campaign
        NormalList,  ///< the stages of the campaign that is to be fought next
        Elite,
        EliteStage,  ///< the elite stage that is to be fought next
    };

    Page page = Page::Normal;
    bool notEnterFx = false;  ///< appears at once, without fading in
};

/// The highest elite stage that the player has won, without the map below it.
struct LastEliteStage {};

/// The elite stages that drop the pieces of a ship.
struct TankPieceSources {
    int pieceId = 0;
};

/// The areas conquered so far, on a map of the world.
struct CampaignWorld {};

/// The rankings by normal and by elite stars.
struct CampaignStarRank {};

/// The runs of a sweep, one after the other.
struct SweepResult {
    enum class Source { NormalStage, EliteStage, OneKey };

    std::vector<const pb::DseBattleStart*> runs{};  ///< they live only while the screen is being opened
    Source source = Source::NormalStage;
};

}  // namespace zorvy::route
