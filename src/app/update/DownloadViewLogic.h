#pragma once

#include <cstdint>

#include "app/SoleScreen.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The screen of the update and of the loading after it: either a progress bar, or a question about the update.
class DownloadViewLogic : public ViewBaseLogic, public SoleScreen<DownloadViewLogic> {
public:
    enum class VIEW_TYPE { PROGRESS_CHECK, PROGRESS_DOWNLOAD, PROGRESS_LOADING };

    DownloadViewLogic();

    /// An empty bar with a new tip.
    void showProgress(VIEW_TYPE type);
    void updateProgress(std::size_t now, std::size_t total);
    void setProgressTitle(const std::string& title);

    /// The update needs a newer program: the player can go to the store, or leave.
    void showForceUpdateAlert();
    /// The program is newer than the update: the player can try again, or leave.
    void showTooNewAlert();
    /// Asks before a large download, and starts a small one at once.
    void showUpdateSizeAlert(std::int64_t bytes, std::function<void()> download);

private:
    void onOpen() override;
    void showAlert(const std::string& content, std::string_view leaveKey, std::string_view okKey,
                   std::function<void()> onOk);
    void confirmDownload(double megabytes, const std::function<void()>& download);
};

}  // namespace zorvy
