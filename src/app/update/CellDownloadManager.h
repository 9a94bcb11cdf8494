#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/update/CellIndex.h"
#include "base/Object.h"
#include "host/Http.h"

namespace zorvy {

enum class WORK_STATE {
    READY_CHECK,
    CHECKING,
    CHECK_FINISH,
    READY_DOWNLOAD,
    DOWNLOADING,
    DOWNLOAD_ERROR,
    ALL_FINISH,
    WAIT
};

struct WorkProgress {
    std::size_t filesDone = 0;
    std::size_t filesTotal = 0;
    std::int64_t bytesTotal = 0;
};

/// The network and file work of the hot update: it compares the content server's index with the resources at hand,
/// and fetches what differs.
///
/// Files wait in a folder beside the target until every one has arrived and matches its size and digest, so a failed
/// or interrupted update changes nothing, and the next one keeps what has already come.
class CellDownloadManager : public Object {
public:
    struct Settings {
        /// Each ends in "/". A failed request is repeated at the next.
        std::vector<std::string> addresses;
        std::filesystem::path targetFolder;
        /// Follows the index's address, to get past caches.
        std::string query;
        std::size_t parallelDownloads = 1;
    };

    class Observer {
    public:
        /// WAIT ends the work, and READY_DOWNLOAD waits for `postDownloadWork`.
        virtual void onWorking(WORK_STATE state, const WorkProgress& progress) = 0;
        virtual void onDownloadError(const std::string& fileName) = 0;
        virtual void onWannaRestart() = 0;
        // Nothing follows either of these.
        virtual void onDownloadIdxError(const std::string& fileName) = 0;
        virtual void onForceUpdate(std::int64_t version) = 0;

    protected:
        ~Observer() = default;
    };

    CellDownloadManager(Settings settings, Observer& observer) : settings_(std::move(settings)), observer_(observer) {}

    /// While the index's digest equals that of "<indexName>.hash" in the target folder, no file is compared.
    void postCheckWork(std::string indexName);
    void postDownloadWork();

private:
    void fetchIndex(std::size_t attempt);
    /// False for an index that cannot be used.
    bool takeIndex(const std::string& text);
    void compareFrom(std::size_t first);
    void endCheck();

    void fetchNext();
    void fetchCell(std::size_t cell, std::size_t attempt);
    void onCellAnswered(std::size_t cell, std::size_t attempt);
    void endCell(std::size_t cell, bool arrived);
    void endDownload();
    bool moveIntoPlace(const Cell& cell) const;
    void markComplete() const;

    std::filesystem::path hashFile() const { return settings_.targetFolder / (indexName_ + ".hash"); }
    std::filesystem::path waitingFolder() const { return settings_.targetFolder.string() + ".download"; }
    std::filesystem::path waitingFile(const Cell& cell) const;
    void report(WORK_STATE state);

    Settings settings_;
    Observer& observer_;
    std::string indexName_;
    std::string indexDigest_;
    std::vector<Cell> listed_;
    std::vector<Cell> changed_;
    std::map<std::size_t, HttpRequestId> requests_;
    WorkProgress progress_;
    std::size_t nextCell_ = 0;
    bool downloading_ = false;
    bool failed_ = false;
};

}  // namespace zorvy
