#include "app/Client.h"

#include <algorithm>
#include <chrono>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/StartGame.h"
#include "base/Log.h"
#include "core/AppControl.h"
#include "core/AudioManager.h"
#include "core/Config.h"
#include "core/Scheduler.h"
#include "engine/art/PictureCatalogue.h"
#include "engine/scene/Director.h"
#include "host/AppLifecycle.h"
#include "host/desktop/DesktopWindow.h"
#include "net/NetMessageSystem.h"

namespace zorvy {
namespace {

constexpr double kRestartDelay = 0.05;
/// A little under a 60 Hz display's period, so that where the display paces the loop, the sleep never does.
constexpr std::chrono::microseconds kShortestFrame{16'000};
/// After a stall the game goes on from where it was, instead of jumping.
constexpr double kLongestFrame = 0.25;

}  // namespace

Client::Client(ClientOptions options, std::unique_ptr<DesktopWindow> window)
    : options_(std::move(options)),
      host_({.dataFolder = options_.dataFolder, .interactive = window != nullptr}),
      window_(std::move(window)) {
#ifdef __GLIBC__
    // Pictures and atlas pages are large, and many live briefly. Once one such block is freed, the C library would
    // keep the next ones in its heap, where freed space lingers and the peak grows by a third: a fixed size has them
    // mapped, and handed back to the system as soon as they are freed.
    constexpr int kLargestHeapBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    // Pictures are rasterised on every core at once, and the SVG rasteriser allocates all the while: threads that
    // share a heap wait for each other's allocations, and two heaps for every core's threads doubled the processor
    // time of a screen's first frame. A heap a core, as far as eight, rather than one a thread: more waited no less,
    // and each kept more memory.
    constexpr unsigned kFewestHeaps = 2;
    constexpr unsigned kMostHeaps = 8;
    mallopt(M_ARENA_MAX, static_cast<int>(std::clamp(std::thread::hardware_concurrency(), kFewestHeaps, kMostHeaps)));
#endif
    startRun();
}

Client::~Client() = default;

void Client::frame(double seconds) {
    {
        // The pictures drawn ahead wait for the frame, rather than the frame for them.
        const PictureCatalogue::FrameDrawing working(PictureCatalogue::get());
        if (window_) window_->pollEvents();
        host_.poll(seconds);
        Director::get().update(static_cast<float>(seconds));
        if (window_) window_->present();
        if (options_.draw) options_.draw();
    }
    if (runEnded_ && !hasQuit()) startRun();
}

void Client::play() {
    using SteadyClock = std::chrono::steady_clock;
    for (auto last = SteadyClock::now(); !hasQuit();) {
        std::this_thread::sleep_until(last + kShortestFrame);
        const auto now = SteadyClock::now();
        frame(std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame));
        last = now;
    }
}

bool Client::hasQuit() const {
    return run_->get<AppLifecycle>().quitRequested();
}

void Client::startRun() {
    run_.reset();
    run_ = std::make_unique<Run>();
    runEnded_ = false;
    host_.install(*run_);
    if (window_) {
        window_->install(*run_);
    } else {
        run_->provide<Window>(std::make_unique<Window>(options_.size));
    }
    configure();
    if (options_.prepareRun) options_.prepareRun(*run_);
    AppControl::get().restarting.connect([this] { beginRestart(); }).detach();
    gameStart();
}

void Client::configure() const {
    Config& config = Config::get();
    if (!options_.webUrl.empty()) config.webUrl = options_.webUrl.substr(0, options_.webUrl.find_last_not_of('/') + 1);
    if (options_.debug) config.Debug = config.FileLog = true;
    if (options_.ownAccounts) config.channelHelper.clear();
    if (options_.roleCreation) config.roleCreation = *options_.roleCreation;
}

void Client::beginRestart() {
    logDebug("==== ****    RESTART GAME    **** ====");
    if (auto* net = run_->find<NetMessageSystem>()) net->clear();
    if (auto* audio = run_->find<AudioManager>()) audio->uninit();
    Scheduler::get().onRestart();
    // On the engine's scheduler, since the game's has just fallen silent.
    Director::get().getScheduler().scheduleOnce([this](float) { runEnded_ = true; }, kRestartDelay);
}

}  // namespace zorvy
