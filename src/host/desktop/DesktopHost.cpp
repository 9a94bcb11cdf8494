/*
 * Owns the desktop's devices and connects them to one Run after another. Installing provides each
 * device under its interface and registers a clean-up for the end of the Run. Polling then drives
 * sockets, HTTP, audio and shell in that order, before it reports a change of visibility and shows
 * the notifications that have come due. The devices live in one structure whose member order
 * matters, as some are built from others.
 */
#include "host/desktop/DesktopHost.h"

#include <SDL.h>

#include <atomic>

#include "host/AppLifecycle.h"
#include "host/HostLease.h"
#include "host/desktop/CurlHttp.h"
#include "host/desktop/DesktopShell.h"
#include "host/desktop/FfmpegVideoPlayer.h"
#include "host/desktop/FileSettingsStore.h"
#include "host/desktop/FolderStorage.h"
#include "host/desktop/MixerAudio.h"
#include "host/desktop/PosixSockets.h"

namespace zorvy {

namespace {

/// Notes whether the window is minimised, whoever takes SDL's events off the queue.
class MinimisedWatch {
public:
    MinimisedWatch() {
        // SDL would turn Ctrl+C into an event, which a run without a window never reads.
        SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_DEFAULT);
        // SDL counts the users of a subsystem, so this works with or without a window and is
        // balanced by the quit in the destructor.
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        SDL_AddEventWatch(&onEvent, this);
    }
    ~MinimisedWatch() {
        SDL_DelEventWatch(&onEvent, this);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    bool isMinimised() const { return minimised_; }

private:
    // SDL calls a watch as an event is added, possibly on another thread, which is why the flag is
    // atomic. It ignores the value returned.
    static int onEvent(void* watch, SDL_Event* event) {
        if (event->type != SDL_WINDOWEVENT) return 0;
        std::atomic<bool>& minimised = static_cast<MinimisedWatch*>(watch)->minimised_;
        switch (event->window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; break;
        }
        return 0;
    }

    std::atomic<bool> minimised_ = false;
};

}  // namespace

struct DesktopHost::Devices {
    explicit Devices(const DesktopHostOptions& options)
        : storage(options.dataFolder.empty() ? FolderStorage::defaultFolder() : options.dataFolder),
          settings(storage.writableFolder() / "settings.json"),
          audio(options.interactive),
          video(audio.hasDevice()),
          shell(options.interactive) {}

    // Members are built in this order and destroyed in reverse: settings needs the folder of
    // storage, and video needs to know whether audio found a device.
    MinimisedWatch window;
    FolderStorage storage;
    FileSettingsStore settings;
    MixerAudio audio;
    FfmpegVideoPlayer video;
    DesktopShell shell;
    SdlClipboard clipboard;
    Notifications notifications;
    PosixSockets sockets;
    CurlHttp http;
};

DesktopHost::DesktopHost(DesktopHostOptions options)
    : devices_(std::make_unique<Devices>(options)), platform_(options.platform) {}

DesktopHost::~DesktopHost() = default;

void DesktopHost::install(Run& run) {
    run.provide<Storage>(devices_->storage);
    run.provide<SettingsStore>(devices_->settings);
    run.provide<AudioPlayer>(devices_->audio);
    run.provide<VideoPlayer>(devices_->video);
    run.provide<Browser>(devices_->shell);
    run.provide<MessageBoxHelper>(devices_->shell);
    run.provide<Clipboard>(devices_->clipboard);
    run.provide<Notifications>(devices_->notifications);
    run.provide<Sockets>(devices_->sockets);
    run.provide<Http>(devices_->http);
    run.get<HostInfo>().setPlatform(platform_);
    // The callback holds this host, which must therefore outlive the Run. Cancelled requests and
    // dropped boxes don't call back into a Run that is over.
    run.get<HostLease>().onRunEnd([this] {
        devices_->http.cancelAll();
        devices_->audio.reset();
        devices_->shell.dropMessageBoxes();
    });
}

void DesktopHost::poll(double seconds) {
    devices_->sockets.poll();
    devices_->http.poll();
    devices_->audio.poll(seconds);
    devices_->shell.poll();
    reportVisibility();
    showDueNotifications(seconds);
}

bool DesktopHost::hasIoInFlight() const {
    return devices_->http.isBusy() || devices_->sockets.isBusy();
}

void DesktopHost::reportVisibility() {
    // Only the state at each poll counts: a window minimised and restored between two polls
    // reports nothing.
    if (devices_->window.isMinimised() == inBackground_) return;
    inBackground_ = !inBackground_;
    AppLifecycle& lifecycle = AppLifecycle::get();
    (inBackground_ ? lifecycle.enteredBackground : lifecycle.enteredForeground).emit();
}

void DesktopHost::showDueNotifications(double seconds) {
    uncountedSeconds_ += seconds;
    // Notifications count whole seconds, and the rest is carried over. Three frames of 0.4 s add
    // up to 1.2 s, so the third passes on 1 and keeps 0.2.
    const auto whole = static_cast<std::int64_t>(uncountedSeconds_);
    if (whole == 0) return;
    uncountedSeconds_ -= static_cast<double>(whole);
    for (const Notification& due : devices_->notifications.takeDue(whole)) devices_->shell.notify(due);
}

}  // namespace zorvy
