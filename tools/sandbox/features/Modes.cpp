// The standing records of the modes beside the campaign: the expedition, the cross-server arena and the quiz.

#include <algorithm>

#include "protocol/expedition.pb.h"
#include "protocol/global_arena.pb.h"
#include "tables/ExpeditionTables.h"
#include "tables/GlobalArenaRuleTables.h"
#include "tables/GlobalArenaTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/GlobalArena.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

void resetExpedition() {
    pb::DseExpeditionEnter& run = saved<pb::DseExpeditionEnter>();
    // Clearing first matters for the list of used stages below: Resize fills only the places it
    // adds, so old marks would survive in a list that was not empty.
    run.Clear();
    run.set_open(true);
    run.set_index(1);
    run.set_clgtimes(ExpeditionBaseDataTemplate::nearest(1).FreeChallenge);
    run.mutable_used()->Resize(kExpeditionStages, false);
}

// Only the attempts, their costs and the worship mark start afresh; grade, rank and score are not
// touched and outlast the day.
void resetGlobalArena() {
    const GlobalArenaBaseDataTemplate& settings = GlobalArenaBaseDataTemplate::nearest(1);
    pb::DseGlobalArenaData& arena = saved<pb::DseGlobalArenaData>();
    arena.set_attacktime(settings.FreeAttackTimes);
    arena.set_flushtime(settings.FreeRefreshTimes);
    arena.clear_attackcostnum();
    arena.clear_flushcostnum();
    arena.clear_riserefreshnum();
    arena.clear_isworship();
}

// A season lasts a week: the fighting from Monday on, and the worship on Sunday.
void describeGlobalArena(pb::DseGlobalArenaData& arena) {
    // The saved record is copied first, so that the fields worked out below replace its values in
    // the view without being saved.
    arena = saved<pb::DseGlobalArenaData>();
    describeCooldown(arena);
    arena.set_isopen(true);
    // weekday() counts from Sunday as 0, so this steps back to Monday: on Wednesday (3 + 6) % 7 =
    // 2 days, on Sunday 6.
    arena.set_starttime(startOfDay() - (weekday() + 6) % 7 * kDay);
    arena.set_endtime(arena.starttime() + 6 * kDay);
    arena.set_worshipendtime(arena.starttime() + 7 * kDay);
    const auto bands = GlobalArenaLevelDataTemplate::all();
    // The first band whose end reaches the level wins, which needs rows in rising order: with ends
    // of 30 and 60, level 45 gets the second. Above the last band the copied id stays.
    const auto band = std::ranges::find_if(bands, [](const auto& row) { return player().level() <= row.endLevel; });
    if (band != bands.end()) arena.set_gradelevelid(band->id);
}

void makeVeteran() {
    pb::DseGlobalArenaData& arena = saved<pb::DseGlobalArenaData>();
    arena.set_gradeid(5);
    arena.set_graderank(42);
    // Both highest grades are read back from the grade set above, so that has to come first.
    arena.set_highestgradeid(arena.gradeid());
    arena.set_versionhightestgradeid(arena.gradeid());
    arena.set_score(1200);
    arena.set_scoretime(now());
}

void resetDay() {
    resetExpedition();
    resetGlobalArena();
}

}  // namespace

void installModes() {
    publish<pb::DseExpeditionEnter>();
    publishView<pb::DseGlobalArenaData>(describeGlobalArena);

    onNewPlayer(resetDay);
    onVeteran(makeVeteran);
    onNewDay(resetDay);
}

}  // namespace zorvy::sandbox
