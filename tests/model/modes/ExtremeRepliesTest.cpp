// The game modes survive messages whose fields are missing, or whose ids and figures no table holds.

#include <climits>

#include "model/modes/AnswerData.h"
#include "model/modes/ExpeditionData.h"
#include "model/modes/GlobalArenaData.h"
#include "model/modes/GuardManage.h"
#include "model/modes/PveData.h"
#include "model/modes/TournamentData.h"
#include "model/modes/WorldBossData.h"
#include "routes/ExpeditionRoutes.h"
#include "tests/support/ExtremeMessages.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

// Selects the messages that the helpers push, so a mode whose schema is not named here goes
// untested. The list does not own its strings, but at namespace scope the array behind it lives as
// long as the list itself.
const std::initializer_list<std::string> kSchemas = {"stage.",   "expedition.",     "global_arena.",
                                                     "guard.",   "quiz.",           "world_boss.",
                                                     "contest.", "global_contest.", "military_rank."};

class ExtremeRepliesTest : public ModelTest {
protected:
    // Every model is initialised before the first message, so that a failure comes from the
    // message and not from a model that never started.
    ExtremeRepliesTest() {
        pve.init();
        expedition.init();
        GlobalArenaData::get().init();
        guard.init();
        AnswerData::get().init();
        TournamentData::get().init();
        boss.init();
        player.level = 200;
    }

    /// Asks each model what the screens ask of it, and lets its timers run.
    void readEverything() {
        for (const StageKind kind : {StageKind::Normal, StageKind::Elite}) {
            // The id comes from the model itself, so whatever an extreme message left behind is
            // passed on to the other lookups, as a screen would do.
            const int next = pve.getNextStageId(kind);
            pve.canEntryNorByStageID(next);
            pve.canRealEnterByStageID(kind, next);
            pve.isLastCustom(next);
            pve.getTotalStar(kind, next);
            pve.checkStarReward(kind, next);
            const PveData::Position at = pve.getCamId(kind);
            pve.getCamStar(kind, at.area, at.campaign);
        }
        pve.IsLastStageInArea();
        expedition.nextChallengeCost();
        expedition.rewardStage();
        expedition.getPreviewRewards();
        expedition.getBoxOpenQuality();
        expedition.isNeedShowBoxOrBuffView();
        guard.sweepSecondsLeft();
        guard.checkStageMax();
        // Looks up the stage exactly as the last message set it, which may be negative or far
        // beyond the table.
        GuardManage::getRwardDataById(guard.GuardData.curstage());
        boss.isShowFireUp();
        boss.getBuffPct();
        TournamentData::get().getStepName();
        // Comes last, so that countdowns started from extreme figures also get to tick.
        advance(3);
    }

    PveData& pve = PveData::get();
    ExpeditionData& expedition = ExpeditionData::get();
    GuardManage& guard = GuardManage::get();
    WorldBossData& boss = WorldBossData::get();
    Opened<route::ExpeditionAim> aims;
    Opened<route::ExpeditionBuff> buffs;
};

// These tests expect no particular result; they pass when every message and every reading gets
// through without a failure.
TEST_F(ExtremeRepliesTest, NoMessageWithoutItsFieldsBreaksAModel) {
    pushEmptyMessages(server, kSchemas);
    readEverything();
}

TEST_F(ExtremeRepliesTest, NoExtremeMessageBreaksAModel) {
    // The models are not reset between the values, so each round also meets what the previous one
    // left behind.
    for (const int value : {INT_MIN, -1, 0, 1, INT_MAX}) {
        pushExtremeMessages(server, kSchemas, value);
        readEverything();
    }
}

TEST_F(ExtremeRepliesTest, NoMixOfExtremesBreaksAModel) {
    // The reading goes in as a callback because the helper decides when to call it.
    pushMixedExtremes(server, kSchemas, [this] { readEverything(); });
}

}  // namespace
}  // namespace zorvy
