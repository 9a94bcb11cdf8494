/*
 * Runs the first-start unpacking: start() schedules a check of the archive list, the stored flag
 * and the free space, then a DecompressHelper or, on Android, a Java class does the work. In both
 * cases a timer feeds the newly finished archives to decompressHandler, which adds them up and
 * reports progress. Once all are counted, the full bar stays a moment before the flag is stored
 * and onFinishDecompress tells the listeners. With nothing to do, the check goes straight to that
 * last step.
 */
#include "app/startup/FirstStartUnpack.h"

#include "app/startup/DecompressHelper.h"
#include "core/DeviceHelper.h"
#include "core/Digest.h"
#include "core/HostCall.h"
#include "core/Lang.h"
#include "core/Scheduler.h"
#include "core/Utils.h"
#include "host/HostInfo.h"
#include "host/MessageBoxHelper.h"
#include "host/SettingsStore.h"
#include "host/Storage.h"

namespace zorvy {
namespace {

constexpr double kStartDelay = 0.01;
constexpr double kAndroidPollInterval = 0.3;
/// How long the full bar stays.
constexpr double kFinishDelay = 1;

std::string unpackedKey() {
    return md5Hex("decompress_tag");
}

}  // namespace

FirstStartUnpack::FirstStartUnpack() = default;
FirstStartUnpack::~FirstStartUnpack() = default;

void FirstStartUnpack::start() {
    // A second call while a run is under way does nothing.
    if (!std::exchange(running_, true)) Scheduler::get().scheduleOnce([this] { tryUnpack(); }, kStartDelay);
}

void FirstStartUnpack::whenIdle(std::function<void()> continuation) {
    if (!running_) return continuation();
    // There is room for one continuation: a later call during the same run replaces the earlier
    // one.
    continuation_ = std::move(continuation);
}

void FirstStartUnpack::tryUnpack() {
    if (zipList.empty() || SettingsStore::get().getBool(unpackedKey())) return onFinishDecompress();
    const StorageCheck storage = DeviceHelper::get().enoughStorageSize();
    if (storage.enough) return unpack();
    // Low storage only delays the work: pressing the button unpacks all the same.
    MessageBoxHelper::get().show({.title = getWebLang("account_update_tip16"),
                                  .message = getWebLang("account_update_tip18", storage.spare),
                                  .button = getWebLang("account_update_tip20"),
                                  .onPressed = [this] { unpack(); }});
}

void FirstStartUnpack::unpack() {
    // Sent before any archive is done, so that listeners can show the bar at its starting point.
    progressed.emit(curCount_, zipList.size());
    if (HostInfo::get().isAndroid()) return unpackByAndroidHost();
    helper_ = std::make_unique<DecompressHelper>(zipList, Storage::get().writableFolder());
    poll_ = Scheduler::get().schedule([this] { decompressHandler(helper_->takeCount()); }, 0);
}

void FirstStartUnpack::unpackByAndroidHost() {
    const std::string unpacker = androidClass("DecompressHelper");
    callAndroid(
        unpacker, "decompressAllZip",
        {fmt::format("{}", fmt::join(zipList, ",")), std::string(","), Storage::get().writableFolder().string()});
    poll_ = Scheduler::get().schedule(
        [this, unpacker] {
            // An answer that is absent, not a number or negative is skipped, and the next poll
            // asks again. A valid one is added to the sum, so it is taken as the archives finished
            // since the last poll.
            const auto count = toInteger(callAndroid(unpacker, "getCount", {}, AndroidResult::Integer).value_or(""));
            if (count && *count >= 0) decompressHandler(static_cast<std::size_t>(*count));
        },
        kAndroidPollInterval);
}

void FirstStartUnpack::decompressHandler(std::size_t newlyDone) {
    curCount_ += newlyDone;
    progressed.emit(curCount_, zipList.size());
    if (curCount_ < zipList.size()) return;
    // Stopped before the delay begins. Another poll in that second would find the total reached
    // again and schedule a second finish.
    Scheduler::get().unschedule(poll_);
    Scheduler::get().scheduleOnce(
        [this] {
            // After a failure the next start tries again.
            if (!helper_ || !helper_->hasFailed()) SettingsStore::get().setBool(unpackedKey(), true);
            helper_.reset();
            onFinishDecompress();
        },
        kFinishDelay);
}

void FirstStartUnpack::onFinishDecompress() {
    // Cleared before the signal, so a listener that calls whenIdle() runs its continuation at
    // once. The stored continuation is taken out before it is called, so it may start a new run
    // and register again.
    running_ = false;
    finished.emit();
    if (const auto continuation = std::exchange(continuation_, nullptr)) continuation();
}

}  // namespace zorvy
