#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/update/CellDownloadManager.h"
#include "base/Run.h"

namespace zorvy {

/// The hot update, once in each start. It decides when every file is compared anew, what the player is asked and shown,
/// and how the update ends: by going on, by a restart, or at a dialog that offers one.
class Download : public Service<Download>, private CellDownloadManager::Observer {
public:
    virtual ~Download() = default;

    /// `onDone` runs only when the start can go on without a restart.
    void startDownload(std::vector<std::string> addresses, std::function<void()> onDone);

private:
    void createManager(std::vector<std::string> addresses);
    void showChecking(const WorkProgress& progress);
    void readyDownload(std::int64_t bytes);
    void finish();
    void restartDownload();

    void onWorking(WORK_STATE state, const WorkProgress& progress) override;
    void onDownloadError(const std::string& fileName) override;
    void onWannaRestart() override { wannaRestart_ = true; }
    void onDownloadIdxError(const std::string& fileName) override;
    void onForceUpdate(std::int64_t version) override;

    Ref<CellDownloadManager> manager_;
    std::function<void()> onDone_;
    bool anyFileFailed_ = false;
    bool wannaRestart_ = false;
};

}  // namespace zorvy
