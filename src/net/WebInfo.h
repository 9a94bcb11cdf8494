#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Run.h"
#include "base/Signal.h"
#include "net/WebMessages.h"

namespace zorvy {

/// The steps of the start that follow the server-info reply, which `app` fills. Until it has, each is skipped.
class StartupSteps : public Service<StartupSteps> {
public:
    virtual ~StartupSteps() = default;

    virtual void openNotice(const web::ServerInfo& /*info*/, std::function<void()> onClosed) { onClosed(); }
    /// Closes the unpack screen and runs the hot update.
    virtual void startUpdate(const std::vector<std::string>& /*addresses*/, std::function<void()> onDone) { onDone(); }
};

/// The first web request of every start: it says who this client is, and the reply sets the switches of the run and
/// names the content servers.
class WebInfo : public Service<WebInfo> {
public:
    /// The plain settings key of a tester's code.
    static constexpr const char* WHITE_LIST_KEY = "white_list_code";

    /// `noticeCallback` runs when the reply has come, and `mainCallback` once startDownload() is through.
    void request(std::function<void()> mainCallback, std::function<void()> noticeCallback);
    /// Empty before the reply.
    const web::ServerInfo& getWebInfo() const { return webInfo_; }

    /// Shows the notice, and goes on with startDownload() when it closes.
    void openNotice();
    void startDownload();
    /// Makes the update use this content server instead of those of the reply.
    void setTestCDN(const std::string& address);

private:
    void send();
    void showRetryDialog();
    void onReply(const web::ServerInfo& info);
    std::vector<std::string> updateAddresses() const;

    std::function<void()> mainCallback_;
    std::function<void()> noticeCallback_;
    Subscription listener_;
    web::ServerInfo webInfo_;
    std::optional<std::string> testAddress_;
    bool retryDialogOpen_ = false;
};

}  // namespace zorvy
