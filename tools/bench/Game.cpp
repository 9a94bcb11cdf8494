/*
 * Plays the client through a rig with short scripts, and measures it one frame at a time. Each
 * frame hangs a drawing callback on the rig's pass, which records the draw list and stops the
 * clocks; the figures kept from it describe the last frame until the next one replaces them. A
 * battle starts with an event and ends when btn_base appears, which is both what isFighting()
 * looks for and what leaveBattle() taps.
 */
#include "tools/bench/Game.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "core/EventSystem.h"
#include "core/events/BattleEvents.h"
#include "engine/render/TextureCache.h"
#include "tables/BattleTypes.h"
#include "tools/drive/Commands.h"
#include "tools/drive/SceneView.h"

namespace zorvy::bench {

namespace {
constexpr const char* kStrongestPlayer = "100000000101";
}

Game::Game(int framesPerSecond, std::filesystem::path dataFolder, bool keepPace)
    : rig_(std::move(*drive::Rig::start({.player = sandbox::PlayerKind::Veteran,
                                         .dataFolder = std::move(dataFolder),
                                         .framesPerSecond = framesPerSecond,
                                         .keepPace = keepPace}))) {}

void Game::play(std::string_view text) {
    const Result<drive::Script> script = drive::parseScript(text);
    for (const drive::Step& step : script->steps) {
        if (const drive::Failure failure = runStep(drive::allCommands(), *rig_, step)) {
            fmt::print(stderr, "{}: {}\n", step.describe(), failure->message);
            std::abort();
        }
    }
}

double Game::frame() {
    rig_->waitForPace();
    const double start = processorMilliseconds();
    const double rasterisedBefore = TextureCache::get().getRasterisingTime();
    // Within the frame, as a window's drawing is, and the frame ends with it: what the thread does afterwards, the
    // player does not wait for.
    double end = -1;
    // Holds references to locals of this function, so it is taken off again right after the pass.
    rig_->drawing = [&] {
        list_.recordScene();
        end = processorMilliseconds();
        frameEnd_ = std::chrono::steady_clock::now();
    };
    rig_->pass(0);
    rig_->drawing = nullptr;
    // The pass drew nothing: the frame then ends with the pass, and the draw list is still the
    // previous one.
    if (end < 0) {
        end = processorMilliseconds();
        frameEnd_ = std::chrono::steady_clock::now();
    }
    // The cache keeps a running total in seconds, so the frame's share is a difference, turned
    // into milliseconds.
    lastRasterising_ = 1e3 * (TextureCache::get().getRasterisingTime() - rasterisedBefore);
    return end - start;
}

void Game::startBattle() {
    postEvent(event::Battle_Enter{kStrongestPlayer, BATTLE_TYPE_ENEMY});
    play("wait BattleViewLogic\nsleep 1");
}

bool Game::isFighting() {
    return drive::findNodes("btn_base").empty();
}

void Game::leaveBattle() {
    play("wait btn_base\nsleep 3\ntap btn_base\nwait-closed BattleViewLogic");
}

double processorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Sorts its own copy and rounds the position down: half of 4 values is index 1, and a share of 1
// is the largest. There must be at least one value.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

}  // namespace zorvy::bench
