/*
 * Compares the listed files with those at hand, downloads the changed ones into a waiting folder
 * and moves them into place together. `postCheckWork` leads through the index and the comparison
 * to READY_DOWNLOAD, or straight to WAIT if nothing differs; `postDownloadWork` then starts the
 * lanes, and each ended file starts the next. The steps share `changed_`, whose positions serve as
 * cell numbers, and `progress_`, which first counts compared files and then fetched ones. The
 * observer hears of each stage from inside these steps, so it must not destroy the manager during
 * a call.
 */
#include "app/update/CellDownloadManager.h"

#include "app/update/SafePath.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Resources.h"
#include "core/Digest.h"
#include "core/Scheduler.h"
#include "core/Utils.h"
#include "host/HostInfo.h"

namespace zorvy {
namespace {

namespace fs = std::filesystem;

/// Few enough for the bar to keep moving.
constexpr std::size_t kComparisonsPerFrame = 16;

bool matches(const fs::path& file, const Cell& cell) {
    std::error_code error;
    // The size is compared first, which spares reading and hashing a file that cannot match. A
    // missing file sets the error and counts as different.
    if (fs::file_size(file, error) != static_cast<std::uintmax_t>(cell.size) || error) return false;
    const Result<std::string> content = readFile(file);
    return content && sha256Hex(*content) == cell.sha256;
}

std::string urlPath(std::string_view name) {
    // Form encoding writes a space as "+", which in a path means a plus sign, so "my logo.png" has
    // to become "my%20logo.png".
    return replaceAll(formEncode(name, "/.-_~"), "+", "%20");
}

/// The callback does nothing once the manager has been let go.
template <class Callback>
auto whileAlive(CellDownloadManager* manager, Callback callback) {
    return [alive = Weak<CellDownloadManager>(manager), callback](const auto&... args) -> decltype(callback(args...)) {
        if (alive) callback(args...);
    };
}

}  // namespace

void CellDownloadManager::postCheckWork(std::string indexName) {
    indexName_ = std::move(indexName);
    report(WORK_STATE::READY_CHECK);
    fetchIndex(0);
}

void CellDownloadManager::fetchIndex(std::size_t attempt) {
    // With two addresses, attempts 0 and 1 send a request and attempt 2 reports the failure; an
    // empty list reports it at once.
    if (attempt == settings_.addresses.size()) return observer_.onDownloadIdxError(indexName_);
    Http::get().send({.url = settings_.addresses[attempt] + indexName_ + settings_.query},
                     whileAlive(this, [this, attempt](const HttpResponse& response) {
                         if (!response.succeeded() || !takeIndex(response.body)) fetchIndex(attempt + 1);
                     }));
}

bool CellDownloadManager::takeIndex(const std::string& text) {
    Result<CellIndex> index = readCellIndex(text);
    if (!index) {
        logWarning("{}: {}", indexName_, index.error().message);
        return false;
    }
    // An index for another program version ends the work here. True is returned because the index
    // itself was readable, and false would make `fetchIndex` ask the next address.
    if (index->version && *index->version != HostInfo::get().versionNumber()) {
        observer_.onForceUpdate(*index->version);
        return true;
    }
    indexDigest_ = sha256Hex(text);
    const Result<std::string> lastDigest = readFile(hashFile());
    // With an equal digest the list stays empty, so `compareFrom` ends at once, nothing counts as
    // changed and the work goes to WAIT.
    if (!lastDigest || *lastDigest != indexDigest_) listed_ = std::move(index->cells);
    progress_.filesTotal = listed_.size();
    compareFrom(0);
    return true;
}

void CellDownloadManager::compareFrom(std::size_t first) {
    // For 40 files the calls cover 0 to 15, 16 to 31 and 32 to 39, each in its own frame.
    const std::size_t end = std::min(first + kComparisonsPerFrame, listed_.size());
    for (std::size_t i = first; i < end; ++i) {
        const auto file = Resources::get().find(listed_[i].name);
        if (!file || !matches(*file, listed_[i])) changed_.push_back(listed_[i]);
    }
    progress_.filesDone = end;
    report(WORK_STATE::CHECKING);
    if (end == listed_.size()) return endCheck();
    Scheduler::get().scheduleOnce(whileAlive(this, [this, end] { compareFrom(end); }), 0);
}

void CellDownloadManager::endCheck() {
    report(WORK_STATE::CHECK_FINISH);
    if (changed_.empty()) {
        markComplete();
        return report(WORK_STATE::WAIT);
    }
    // The counts start anew for the download: with 3 of 40 files changed, the bar goes from 0 of
    // 3.
    progress_ = {.filesTotal = changed_.size()};
    for (const Cell& cell : changed_) progress_.bytesTotal += cell.size;
    report(WORK_STATE::READY_DOWNLOAD);
}

void CellDownloadManager::postDownloadWork() {
    // A second call must not add lanes beside those already running.
    if (std::exchange(downloading_, true)) return;
    report(WORK_STATE::DOWNLOADING);
    for (std::size_t lane = 0; lane < settings_.parallelDownloads; ++lane) fetchNext();
}

// Each file begins in a frame of its own, so that a long row of files already at hand neither stalls nor recurses.
void CellDownloadManager::fetchNext() {
    if (nextCell_ == changed_.size()) return;
    // The number is taken now, not when the frame comes, so that lanes started together get
    // different cells: four lanes take 0, 1, 2 and 3.
    const auto begin = [this, cell = nextCell_++] {
        if (!isSafeToWrite(settings_.targetFolder, changed_[cell].name)) return endCell(cell, false);
        // A file kept from an interrupted run is used without a new request if it still matches.
        if (matches(waitingFile(changed_[cell]), changed_[cell])) return endCell(cell, true);
        fetchCell(cell, 0);
    };
    Scheduler::get().scheduleOnce(whileAlive(this, begin), 0);
}

void CellDownloadManager::fetchCell(std::size_t cell, std::size_t attempt) {
    if (attempt == settings_.addresses.size()) return endCell(cell, false);
    const Cell& wanted = changed_[cell];
    const auto refuseExcess = [this, cell, attempt](std::int64_t received, std::int64_t) {
        // The transfer is cut off as soon as it exceeds the listed size, instead of filling the
        // disk until it ends, and the next address is tried.
        if (received <= changed_[cell].size) return;
        Http::get().cancel(requests_[cell]);
        fetchCell(cell, attempt + 1);
    };
    // With the digest in the address, a cache cannot answer with an older file of that name.
    requests_[cell] = Http::get().send(
        {.url = fmt::format("{}{}?v={}", settings_.addresses[attempt], urlPath(wanted.name), wanted.sha256),
         .downloadTo = waitingFile(wanted),
         .onProgress = whileAlive(this, refuseExcess)},
        whileAlive(this, [this, cell, attempt](const HttpResponse&) { onCellAnswered(cell, attempt); }));
}

void CellDownloadManager::onCellAnswered(std::size_t cell, std::size_t attempt) {
    const fs::path file = waitingFile(changed_[cell]);
    // The answer's status is not looked at: the file on disk decides, so an error page fails by
    // its size or digest.
    if (matches(file, changed_[cell])) return endCell(cell, true);
    std::error_code ignored;
    // What does not match is removed before the next address is tried.
    fs::remove(file, ignored);
    fetchCell(cell, attempt + 1);
}

void CellDownloadManager::endCell(std::size_t cell, bool arrived) {
    requests_.erase(cell);
    ++progress_.filesDone;
    if (!arrived) {
        failed_ = true;
        observer_.onDownloadError(changed_[cell].name);
    }
    report(arrived ? WORK_STATE::DOWNLOADING : WORK_STATE::DOWNLOAD_ERROR);
    // Failed files count as done too, so the last file leads to `endDownload` even when some never
    // arrived.
    if (progress_.filesDone == changed_.size()) return endDownload();
    fetchNext();
}

void CellDownloadManager::endDownload() {
    // One failed file keeps all the others in the waiting folder, where the next run finds them.
    if (!failed_) {
        for (const Cell& cell : changed_) {
            if (moveIntoPlace(cell)) continue;
            failed_ = true;
            observer_.onDownloadError(cell.name);
        }
        // Pictures, layouts and texts have been read already, and only a new run reads them again.
        observer_.onWannaRestart();
    }
    if (!failed_) markComplete();
    report(WORK_STATE::ALL_FINISH);
    report(WORK_STATE::WAIT);
}

bool CellDownloadManager::moveIntoPlace(const Cell& cell) const {
    const fs::path target = settings_.targetFolder / cell.name;
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    // A successful rename clears the error, so only its result counts; a folder that could not be
    // created shows up here as a failed rename.
    fs::rename(waitingFile(cell), target, error);
    return !error;
}

void CellDownloadManager::markComplete() const {
    // The digest is written only when all listed files are in place, since it lets the next start
    // skip the comparison. If writing fails, the next start merely compares again.
    if (!writeFileAtomically(hashFile(), indexDigest_)) logWarning("{} cannot be written", hashFile().string());
    std::error_code ignored;
    fs::remove_all(waitingFolder(), ignored);
}

fs::path CellDownloadManager::waitingFile(const Cell& cell) const {
    // The hashed name is flat, so "img/logo.png" needs no subfolder while it waits.
    return waitingFolder() / sha256Hex(cell.name);
}

void CellDownloadManager::report(WORK_STATE state) {
    observer_.onWorking(state, progress_);
}

}  // namespace zorvy
