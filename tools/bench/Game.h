#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "tools/drive/Rig.h"

namespace zorvy::bench {

/// The real client, played as a veteran against the driver's sandbox.
class Game {
public:
    static constexpr int kFramesPerSecond = 60;

    /// With `keepPace`, each frame lasts at least its length by the wall clock, as on a device, so that the pictures
    /// drawn ahead on a thread of low priority are as far along as they would be there.
    explicit Game(int framesPerSecond = kFramesPerSecond, std::filesystem::path dataFolder = {}, bool keepPace = false);

    drive::Rig& rig() { return *rig_; }
    /// A step that fails ends the program, since the figures would be of something else.
    void play(std::string_view script);
    /// Runs one frame with its draw list, and gives this thread's processor time for it in milliseconds, to the end of
    /// its drawing. With `keepPace`, call `rig().waitForPace()` first to leave the wait out of a measure by the wall
    /// clock.
    double frame();
    /// When the last frame ended, by the steady clock.
    std::chrono::steady_clock::time_point lastFrameEnd() const { return frameEnd_; }
    /// How much of the last frame's time went into rasterising pictures for their first draw.
    double lastRasterising() const { return lastRasterising_; }
    std::size_t drawCalls() const { return list_.batches().size(); }

    /// Attacks the strongest of the sandbox's players with the veteran's fleet, and waits until the doors are open.
    void startBattle();
    static bool isFighting();
    void leaveBattle();

private:
    std::unique_ptr<drive::Rig> rig_;
    DrawList list_;
    double lastRasterising_ = 0;
    std::chrono::steady_clock::time_point frameEnd_;
};

/// This thread's processor time, which other programs on the machine do not lengthen.
double processorMilliseconds();
/// The value below which that share of the values lies.
double percentile(std::vector<double> values, double share);

}  // namespace zorvy::bench
