// The limited events: the challenge of the first week, whose stages count once cleared, and its gifts.
#include <algorithm>

#include "protocol/activity_challenge.pb.h"
#include "tables/EventActivityTables.h"
#include "tables/RewardTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Calendar.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Stages.h"

namespace zorvy::sandbox {
namespace {

constexpr int kChallengeDays = 7;

enum class ChallengeClaim { Done, NoSuchId, NotCleared, Taken, TooLate };

/// Only the claims are kept; the cleared stages come from the campaign.
pb::DseLimitFightData& challenge() {
    return saved<pb::DseLimitFightData>();
}

bool cleared(const LimitFightTemplate& goal) {
    return lastClearedStage() >= goal.stageId;
}

void describeChallenge(pb::DseLimitFightData& data) {
    data.CopyFrom(challenge());
    data.clear_limitfightlist();
    for (const LimitFightTemplate& goal : LimitFightTemplate::all()) {
        if (cleared(goal)) data.add_limitfightlist(goal.stageId);
    }
}

ChallengeClaim claimChallenge(const pb::DceGetLimitFight& request, pb::DseGetLimitFight&) {
    const LimitFightTemplate* goal = LimitFightTemplate::find(request.id());
    if (!goal) return ChallengeClaim::NoSuchId;
    if (dayNumber() - dayNumber(player().regtime()) >= kChallengeDays) return ChallengeClaim::TooLate;
    if (!cleared(*goal)) return ChallengeClaim::NotCleared;
    if (std::ranges::count(challenge().recvedlist(), goal->id) > 0) return ChallengeClaim::Taken;
    challenge().add_recvedlist(goal->id);
    giveAll(giftRewards(goal->reward));
    return ChallengeClaim::Done;
}

}  // namespace

void installLimitedEvents() {
    publishView<pb::DseLimitFightData>(describeChallenge, FirstPush::WhenAsked);
    handle(claimChallenge);
}

}  // namespace zorvy::sandbox
