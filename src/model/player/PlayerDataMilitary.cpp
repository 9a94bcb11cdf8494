// The player's military rank, and the portrait frames that deeds unlock.
#include <algorithm>

#include "base/Log.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/player/AreaLinks.h"
#include "model/player/PlayerData.h"
#include "model/player/TaskData.h"
#include "protocol/military_rank.pb.h"
#include "routes/PlayerRoutes.h"
#include "routes/Router.h"
#include "tables/PlayerTables.h"

namespace zorvy {
namespace {

// A profile holds rank 0 until a record arrives, and the functions below treat that as this rank.
constexpr int kLowestRank = 1;

// Rights of the same type add up, so two of 300 and 200 give 500. An id without a row adds
// nothing.
int sumOfRights(const MilitaryRankTemplate& rank, MilitaryRight type) {
    int sum = 0;
    for (const int id : rank.privilege) {
        const MilitaryRightsTemplate* right = MilitaryRightsTemplate::find(id);
        if (right && right->righttype == type) sum += right->num;
    }
    return sum;
}

// Null when the table has no such rank, so each caller checks before reading the row.
const MilitaryRankTemplate* rowOf(int rank) {
    return MilitaryRankTemplate::find(std::max(rank, kLowestRank));
}

}  // namespace

// The price stands in the row of the next rank, not of the current one, and having exactly that
// much is enough. A rank whose `nextrank` leads to no row can't rise.
bool PlayerData::CanMilitaryUp() const {
    const MilitaryRankTemplate* current = rowOf(militaryrank);
    const MilitaryRankTemplate* next = current ? MilitaryRankTemplate::find(current->nextrank) : nullptr;
    return next && next->honour <= honour && next->gold <= gold;
}

// Says only that the rank pays diamonds; whether they were already collected is in
// `military_hasreward`.
bool PlayerData::CanMilitaryGotReward() const {
    const MilitaryRankTemplate* current = rowOf(militaryrank);
    return current && current->diamond > 0;
}

bool PlayerData::CanMilitaryShowRedNotice() const {
    return (CanMilitaryGotReward() && !military_hasreward) || CanMilitaryUp();
}

// The meaning of `nNumber` depends on the type: the lowest VIP level, or the worst arena grade
// that still counts. The other types ignore it.
bool PlayerData::isHeadUnLock(HeadFrameUnlock nType, int nNumber) const {
    switch (nType) {
        case HeadFrameUnlock::Always: return true;
        case HeadFrameUnlock::VipLevel: return viplevel >= nNumber;
        case HeadFrameUnlock::ArenaChampion: return arenafirst;
        case HeadFrameUnlock::CampWarMerit: return TaskData::get().IsAchieveIdFinished(AchieveGroup::CampWarFirst);
        case HeadFrameUnlock::GlobalArenaGrade: {
            const int grade = ModeLink::get().bestGlobalArenaGrade();
            // A smaller grade is better and 0 means none. With `nNumber` 3, grade 2 unlocks the
            // frame, while 4 does not, and 0 is ruled out first because it would pass the
            // comparison.
            return grade != 0 && grade <= nNumber;
        }
    }
    return false;
}

// Compares with the rank before the latest record. Going from 3 to 4 recomputes the bonuses and
// opens the level-up screen; going from 0 to 4 is the first record after login and only
// recomputes.
void PlayerData::followMilitaryRank() {
    militaryrank = std::max(militaryrank, kLowestRank);
    if (militaryrank == previous_.militaryrank) return;
    parsetMilitary();
    if (previous_.militaryrank != 0) open(route::MilitaryLevelup{});
}

void PlayerData::parsetMilitary() {
    const MilitaryRankTemplate* rank = rowOf(militaryrank);
    // Without a row, the name and bonuses of the previous rank stay in place.
    if (!rank) return logError("There is no military rank {}", militaryrank);

    militaryName = rank->name;
    // PropertyKey::getMilitaryColor() counts from 1, so a quality of 0 would fall out of its
    // range.
    militaryQuality = std::max(rank->quality, 1);
    militaryNorExpAdded = sumOfRights(*rank, MilitaryRight::NormalStageExp) / kRatioUnit;
    militaryNorGoldAdded = sumOfRights(*rank, MilitaryRight::NormalStageGold) / kRatioUnit;
    militaryAdvExpAdded = sumOfRights(*rank, MilitaryRight::EliteStageExp) / kRatioUnit;
    militaryGoldAdded = sumOfRights(*rank, MilitaryRight::SupplyGold) / kRatioUnit;
    // Oil is a plain amount, so it isn't divided by the ratio unit as the shares above are.
    militaryOilAdded = sumOfRights(*rank, MilitaryRight::DailyOil);
}

void PlayerData::onDseMilitaryRankData(const pb::DseMilitaryRankData& rank) {
    // Must be stored before the notice is posted, since CanMilitaryShowRedNotice() reads it.
    military_hasreward = rank.hasreward();
    postEvent(event::MilitaryViewData{});
    postEvent(event::Notice_MainUI_Update{MenuNotice::military, CanMilitaryShowRedNotice()});
}

}  // namespace zorvy
