// What a frame of a battle between two full fleets costs us, in a thunderstorm and with its skills.

#include <benchmark/benchmark.h>

#include "base/Random.h"
#include "core/events/BattleEvents.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "model/battle/BattleManager.h"
#include "model/fleet/FirstBattle.h"
#include "screens/battle/Install.h"
#include "screens/battle/WeatherSystem.h"

namespace zorvy {
namespace {

constexpr int kFramesPerSecond = 60;

void battleFrames(benchmark::State& state) {
    const Run run;
    // A fixed seed, so that each run draws the same random numbers.
    Random::get().seed(1);
    installBattle();
    BattleManager::get().init();
    FirstBattle battle = BattleInfo_first();
    battle.weather = WeatherSystem::STORMRAIN;
    // The event carries a pointer to the local battle, which stays alive until the measuring is
    // over.
    postEvent(event::Battle_PlayLocal_Start{&battle});

    DrawList list;
    // Recorded once before the timing, so that the first recording of the scene is not measured.
    list.recordScene();
    std::size_t mostCalls = 0;
    for ([[maybe_unused]] const auto frame : state) {
        Director::get().update(1.f / kFramesPerSecond);
        list.recordScene();
        // The draw calls reported are the most of any frame, while the quads are those of the last
        // frame.
        mostCalls = std::max(mostCalls, list.batches().size());
    }
    state.counters["drawCalls"] = static_cast<double>(mostCalls);
    state.counters["quads"] = static_cast<double>(list.quadCount());
}
// One iteration is one frame, so this is 3000 frames, or 50 s of battle.
BENCHMARK(battleFrames)->Iterations(50 * kFramesPerSecond)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvy
