/*
 * Turns the player's military rank, guild sciences and talents into reward factors. Each source is
 * read afresh from the saved data and its table, divided by the ratio unit and added to 1, so
 * bonuses add up and do not multiply: 0.1 from rank and 0.2 from a talent make 1.3.
 */
#include "tools/sandbox/features/Bonuses.h"

#include <numeric>

#include "protocol/guild.pb.h"
#include "protocol/talent.pb.h"
#include "tables/GuildTables.h"
#include "tables/ResearchTables.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

/// By their place among the guild's sciences.
enum GuildScience { StageGold, StageExp };
constexpr int kNormalExpTalent = 1;
constexpr int kEliteExpTalent = 5;
constexpr int kGoldSupplyTalent = 9;

double rankBonus(MilitaryRight kind) {
    return rankRight(kind) / kRatioUnit;
}

double guildBonus(GuildScience science) {
    // The science is an index twice, into the guild's saved levels and into the level row's list.
    // A player whose saved guild has no such entry gets 0.
    const auto& levels = saved<pb::DseGuildData>().guildsciencelevel();
    const auto* row = science < levels.size() ? GuildsciencedataTemplate::find(levels[science]) : nullptr;
    return row ? row->science[science] / kRatioUnit : 0;
}

double talentBonus(int talentId) {
    const auto& levels = saved<pb::DseTalentData>().talentlevel();
    const std::vector<int>& steps = TalentTemplate::findOrBlank(talentId).addValues1;
    // Talent ids count from 1, the saved levels from 0. The clamp keeps the sum below within the
    // table: steps of 10, 20 and 30 at level 2 give 30.
    const int level = talentId <= levels.size() ? std::clamp<int>(levels[talentId - 1], 0, std::ssize(steps)) : 0;
    return std::accumulate(steps.begin(), steps.begin() + level, 0) / kRatioUnit;
}

}  // namespace

int rankRight(MilitaryRight kind) {
    int sum = 0;
    for (const int id : MilitaryRankTemplate::nearest(player().militaryrank()).privilege) {
        const MilitaryRightsTemplate& right = MilitaryRightsTemplate::findOrBlank(id);
        if (right.righttype == kind) sum += right.num;
    }
    return sum;
}

StageRates normalStageRates() {
    return {1 + rankBonus(MilitaryRight::NormalStageExp) + guildBonus(StageExp) + talentBonus(kNormalExpTalent),
            1 + rankBonus(MilitaryRight::NormalStageGold) + guildBonus(StageGold)};
}

StageRates eliteStageRates() {
    return {1 + rankBonus(MilitaryRight::EliteStageExp) + guildBonus(StageExp) + talentBonus(kEliteExpTalent),
            1 + guildBonus(StageGold)};
}

double goldSupplyRate() {
    return 1 + rankBonus(MilitaryRight::SupplyGold) + talentBonus(kGoldSupplyTalent);
}

}  // namespace zorvy::sandbox
