// Logging in, starting again and letting time pass.

#include <filesystem>

#include "core/AppControl.h"
#include "host/AppLifecycle.h"
#include "host/Notifications.h"
#include "host/Storage.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Finger.h"
#include "tools/drive/SceneView.h"
#include "ui/screen/SceneHelper.h"

namespace zorvy::drive {
namespace {

constexpr double kLongestLogin = 60;
constexpr const char* kLoginScreen = "LoginViewLogic";
/// The buttons that lead on, wherever between launch and game one of them shows.
constexpr const char* kButtonsIntoGame[] = {"NoticeViewLogic/btn_ok", "btn_alert_ok", "btn_start_game"};

const char* findButtonIntoGame() {
    const auto* found = std::ranges::find_if(kButtonsIntoGame, findTappable);
    return found == std::end(kButtonsIntoGame) ? nullptr : *found;
}

bool isLoading() {
    return shownNodes(SceneHelper::get().getLayer(LOADING_LYAER)).size() > 1;
}

Failure logIn(Rig& rig, const Step&) {
    const double deadline = rig.clock().monotonic() + kLongestLogin;
    while (!rig.playerRecord()) {
        const double timeLeft = deadline - rig.clock().monotonic();
        if (timeLeft <= 0 || !rig.passUntil([&] { return rig.playerRecord() || findButtonIntoGame(); }, timeLeft)) {
            return Error{"the player's data did not arrive"};
        }
        if (rig.playerRecord()) break;
        if (const Result<Vec2> point = reach(rig, findButtonIntoGame())) tapAt(rig, *point);
        rig.settle();
    }
    if (!rig.passUntil([] { return !isScreenOpen(kLoginScreen) && !isLoading(); }, kLongestLogin)) {
        return Error{"the player's data arrived, but the game did not open"};
    }
    rig.settle();
    return std::nullopt;
}

Failure restart(Rig& rig, const Step&) {
    restartGame();
    // Frame by frame, so that the new run has not yet asked the servers anything.
    while (AppControl::get().restartRequested() && !rig.hasQuit()) rig.pass(0);
    return std::nullopt;
}

Failure relaunch(Rig& rig, const Step&) {
    rig.relaunch();
    return std::nullopt;
}

/// The kill comes in the first frame in which some files of the hot update have arrived and others not: they wait
/// beside the resources until all are there.
Failure killMidDownload(Rig& rig, const Step&) {
    rig.relaunchWhen([] {
        std::error_code error;
        const std::filesystem::path waiting = Storage::get().writableFolder() / "res.download";
        return std::filesystem::exists(waiting, error) && !std::filesystem::is_empty(waiting, error);
    });
    return std::nullopt;
}

Failure sleepFor(Rig& rig, const Step& step) {
    if (!step.number(0)) return Error{"the time is no number"};
    rig.pass(*step.number(0));
    return std::nullopt;
}

/// The game goes out of sight for that long by the device's clock and the servers', and comes back. Prints the
/// reminders that it left behind, among which must be those of the keys given.
Failure goAway(Rig& rig, const Step& step) {
    if (!step.number(0) || *step.number(0) < 0) return Error{"the time is no number"};
    AppLifecycle::get().enteredBackground.emit();
    std::vector<std::string> missing(step.arguments.begin() + 1, step.arguments.end());
    for (const Notification& reminder : Notifications::get().pending()) {
        fmt::print("reminder {} in {} s: {} / {}\n", reminder.key, reminder.delaySeconds, reminder.title,
                   reminder.body);
        std::erase(missing, reminder.key);
    }
    rig.clock().advance(*step.number(0));
    AppLifecycle::get().enteredForeground.emit();
    rig.settle();
    if (!missing.empty()) return Error{fmt::format("no reminder {}", fmt::join(missing, ", "))};
    return std::nullopt;
}

}  // namespace

void addFlowCommands(Commands& commands) {
    commands["login"] = {"", logIn};
    commands["restart"] = {"", restart};
    commands["relaunch"] = {"", relaunch};
    commands["sleep"] = {"SECONDS", sleepFor};
    commands["away"] = {"SECONDS [KEY...]", goAway};
    commands["kill-mid-download"] = {"", killMidDownload};
}

}  // namespace zorvy::drive
