/*
 * Steers the update around a `CellDownloadManager`: it prepares the stored marks, creates the
 * manager, turns its reports into progress and questions on the screen, and picks the ending. Two
 * marks decide how much is compared: the time in the settings and the digest file beside the
 * resources. The manager calls back into this class while its own methods are still running, so
 * the steps that drop it are put off with the scheduler. `finish` reads the two flags that the
 * callbacks have set.
 */
#include "app/update/Download.h"

#include "app/update/DownloadViewLogic.h"
#include "base/Clock.h"
#include "core/AppControl.h"
#include "core/AppHelper.h"
#include "core/Config.h"
#include "core/Digest.h"
#include "core/Lang.h"
#include "core/LogHelper.h"
#include "core/NetWorkHandler.h"
#include "core/Scheduler.h"
#include "host/HostInfo.h"
#include "host/SettingsStore.h"
#include "host/Storage.h"
#include "net/NetDialog.h"
#include "net/Statistics.h"
#include "net/WebMessages.h"

namespace zorvy {
namespace {

using Step = Statistics::ID;

constexpr const char* kIndexName = "cells.xml";
constexpr std::size_t kParallelDownloads = 4;
/// Steps that make or drop the manager wait this long, so that none runs inside one of its callbacks.
constexpr double kDeferral = 0.01;

/// After this long every file is compared again, even if the index is the same.
constexpr std::int64_t MAX_TIME = 8 * 24 * 60 * 60;
/// A time long past, stored in place of the last check's while an update is unfinished.
constexpr std::int64_t DEFAULT_DOWNLOAD_TIME = 1487273462;

std::string timeKey() {
    return md5Hex("Game_Download_Time");
}

std::int64_t now() {
    return static_cast<std::int64_t>(std::ceil(Clock::get().now()));
}

std::filesystem::path targetFolder() {
    return Storage::get().writableFolder() / "res";
}

void markUnfinished() {
    SettingsStore::get().setInteger(timeKey(), DEFAULT_DOWNLOAD_TIME);
}

/// Without the digest of the last index, the manager compares every file.
void cleanupCookie() {
    std::error_code ignored;
    std::filesystem::remove(targetFolder() / fmt::format("{}.hash", kIndexName), ignored);
}

void checkUpdateTime() {
    // With no time stored the default is the present, so nothing is dropped. A time nine days old
    // (777600 s against the limit of 691200) drops the digest, and so does the mark of an
    // unfinished update.
    if (SettingsStore::get().getInteger(timeKey(), now()) > now() - MAX_TIME) return;
    markUnfinished();
    cleanupCookie();
}

void checkPackageVersion() {
    const std::string key = md5Hex("Game_Download_Force_20170105");
    const std::string& installed = AppHelper::get().getPackageVersion();
    // A new package may bring other resources, so the digest of the last index no longer tells
    // what is at hand. An empty package version never counts as known and has the files compared
    // at each start.
    if (!installed.empty() && SettingsStore::get().getString(key) == installed) return;
    SettingsStore::get().setString(key, installed);
    cleanupCookie();
}

void updateTime() {
    SettingsStore& settings = SettingsStore::get();
    // Only a missing time or the unfinished mark is replaced. Later starts leave it alone, so the
    // eight days run from the last completed check and not from the last start.
    if (settings.getInteger(timeKey(), DEFAULT_DOWNLOAD_TIME) == DEFAULT_DOWNLOAD_TIME)
        settings.setInteger(timeKey(), now());
}

void logErrorFile(const std::string& fileName) {
    if (Config::get().Debug) LogHelper::get().logFF(fileName, "FailedFile");
    if (NetWorkHandler::get().isWorking()) sendWebRequest(web::DownloadFailed{.log = fileName}, {.onlySend = true});
}

void record(Step step) {
    Statistics::get().record(step);
}

DownloadViewLogic& screen() {
    return DownloadViewLogic::show();
}

}  // namespace

void Download::startDownload(std::vector<std::string> addresses, std::function<void()> onDone) {
    // With the update switched off, the start goes on at once and no mark is touched.
    if (!Config::get().Download) return onDone();
    checkUpdateTime();
    checkPackageVersion();
    onDone_ = std::move(onDone);
    screen().showProgress(DownloadViewLogic::VIEW_TYPE::PROGRESS_CHECK);
    screen().updateProgress(1, 1);
    Scheduler::get().scheduleOnce([this, addresses = std::move(addresses)] { createManager(addresses); }, kDeferral);
}

void Download::createManager(std::vector<std::string> addresses) {
    CellDownloadManager::Settings settings{.addresses = std::move(addresses),
                                           .targetFolder = targetFolder(),
                                           .query = "?rnd=" + md5Hex(fmt::format("time_{}", now())),
                                           .parallelDownloads = kParallelDownloads};
    // The base is private, so the conversion must be made here; inside `make` it would not be
    // accessible.
    CellDownloadManager::Observer& observer = *this;
    manager_ = make<CellDownloadManager>(std::move(settings), observer);
    manager_->postCheckWork(kIndexName);
}

void Download::onWorking(WORK_STATE state, const WorkProgress& progress) {
    switch (state) {
        case WORK_STATE::READY_CHECK: return record(Step::CHECK_READY);
        // Each CHECKING report is also recorded, then shown in the same way as CHECK_FINISH.
        case WORK_STATE::CHECKING: record(Step::CHECK_ING); [[fallthrough]];
        case WORK_STATE::CHECK_FINISH: return showChecking(progress);
        case WORK_STATE::READY_DOWNLOAD: return readyDownload(progress.bytesTotal);
        case WORK_STATE::DOWNLOADING: record(Step::DOWNLOAD_ING); [[fallthrough]];
        case WORK_STATE::DOWNLOAD_ERROR:
        case WORK_STATE::ALL_FINISH: return screen().updateProgress(progress.filesDone, progress.filesTotal);
        case WORK_STATE::WAIT:
            // WAIT also comes when nothing had changed, so a check without a download renews the
            // time too.
            if (!anyFileFailed_) updateTime();
            // `finish` destroys the manager, which is still running the method that made this
            // report.
            Scheduler::get().scheduleOnce([this] { finish(); }, kDeferral);
    }
}

void Download::showChecking(const WorkProgress& progress) {
    screen().setProgressTitle(getWebLang("account_update_tip5"));
    screen().updateProgress(progress.filesDone, progress.filesTotal);
}

void Download::readyDownload(std::int64_t bytes) {
    record(Step::DOWNLOAD_READY);
    // The mark is set before the player is asked, so leaving at the question or halfway through
    // makes the next start compare every file.
    markUnfinished();
    screen().showUpdateSizeAlert(bytes, [this] {
        // The answer comes later, and the manager may have been dropped by then.
        if (manager_) manager_->postDownloadWork();
    });
}

void Download::onDownloadError(const std::string& fileName) {
    logWarning("the update could not fetch {}", fileName);
    anyFileFailed_ = true;
    logErrorFile(fileName);
}

void Download::onDownloadIdxError(const std::string& fileName) {
    record(Step::CHECK_FAILED);
    logErrorFile(fileName);
    // Put off because `restartDownload` drops the manager that is calling.
    Scheduler::get().scheduleOnce([this] { restartDownload(); }, kDeferral);
}

void Download::onForceUpdate(std::int64_t version) {
    // The manager reports only a version that differs. For program 100, an index for 90 means that
    // the program is too new, and one for 110 that it is too old.
    if (version <= HostInfo::get().versionNumber()) return screen().showTooNewAlert();
    record(Step::OLD_VERSION);
    screen().showForceUpdateAlert();
}

void Download::finish() {
    manager_ = nullptr;
    record(anyFileFailed_ ? Step::DOWNLOAD_ERROR : Step::DOWNLOAD_FINISH);
    // Failure goes before the wish to restart: when a file could not be moved into place both
    // flags are set, and the player must see the dialog.
    if (anyFileFailed_) return restartDownload();
    if (wannaRestart_) return restartGame();
    // The member is emptied before the call, so the continuation cannot run a second time.
    std::exchange(onDone_, nullptr)();
}

void Download::restartDownload() {
    manager_ = nullptr;
    // The text tells failed files from an index that could not be had. The button restarts the
    // whole game, which begins the update anew with fresh flags.
    showNetDialog(getWebLang("account_update_tip23"),
                  getWebLang(anyFileFailed_ ? "account_update_tip13" : "account_update_tip14"),
                  getWebLang("account_update_tip21"), restartGame);
}

}  // namespace zorvy
