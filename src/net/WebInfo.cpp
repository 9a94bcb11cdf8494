/*
 * Fetches the server's start-up information and leads from it through the notice and the update to
 * the main step. A reply is stored and its switches applied before the notice callback runs;
 * openNotice() then shows the notice, whose continuation is startDownload(). A failed or refused
 * request leads to a dialog that sends it again.
 */
#include "net/WebInfo.h"

#include "base/Log.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/LogHelper.h"
#include "core/Platform.h"
#include "core/Prompts.h"
#include "core/ServerConfig.h"
#include "host/HostInfo.h"
#include "host/SettingsStore.h"
#include "net/NetDialog.h"
#include "net/WebMessageSystem.h"

namespace zorvy {

namespace {

// The update takes the next address for each retry, so repeating them gives it more attempts.
constexpr int kRoundsOfAList = 2;
constexpr int kRoundsOfOneAddress = 6;

const char* platformFolder() {
    return HostInfo::get().isAndroid() ? "/android/" : "/ios/";
}

// Download, Debug and the log switches are only ever moved one way here, so a later reply without
// the mark does not restore them. IOS_REVIEW follows each reply in both directions.
void applySwitches(const web::ServerInfo& info) {
    if (info.hasChannel) Platform::get().CHANNEL = Platform::kEditionChannel;
    ServerConfig::get().IOS_REVIEW = info.apple == 1;
    ServerConfig::get().INFO_URL = info.url;

    Config& config = Config::get();
    if (info.apple == 1 || info.down == 1 || info.debug == 1) config.Download = false;
    if (info.debug == 1) config.Debug = config.CCLog = config.FileLog = true;
}

}  // namespace

void WebInfo::request(std::function<void()> mainCallback, std::function<void()> noticeCallback) {
    if (Config::get().Debug) LogHelper::get().logFF("", "FailedFile", LogHelper::FileMode::Replace);
    // Registered once, because a second request() would otherwise add a listener and have each
    // reply handled twice.
    if (!listener_) {
        listener_ =
            WebMessageSystem::get().listen<web::GetWebInfo>([this](const web::ServerInfo& info) { onReply(info); });
    }
    mainCallback_ = std::move(mainCallback);
    noticeCallback_ = std::move(noticeCallback);
    send();
}

void WebInfo::send() {
    const auto offerRetry = [this] { showRetryDialog(); };
    sendWebRequest(web::GetWebInfo{.whiteList = SettingsStore::get().getString(WHITE_LIST_KEY)},
                   {.autoRetry = true, .errorFunc = offerRetry, .onRefused = offerRetry});
}

void WebInfo::showRetryDialog() {
    // Several failures may arrive while the dialog is open; only the first opens it.
    if (std::exchange(retryDialogOpen_, true)) return;
    showNetDialog(getWebLang("account_update_tip23"), getWebLang("alert_net_error"), getWebLang("alert_net_error_btn"),
                  [this] {
                      // Cleared before sending, so that the next failure can open the dialog
                      // again.
                      retryDialogOpen_ = false;
                      send();
                  });
}

void WebInfo::onReply(const web::ServerInfo& info) {
    webInfo_ = info;
    applySwitches(info);
    // Calls a copy, because the callback may itself call request(), which replaces the member
    // while it is running.
    if (const auto noticeStep = noticeCallback_) noticeStep();
}

void WebInfo::openNotice() {
    StartupSteps::get().openNotice(webInfo_, [this] { startDownload(); });
}

void WebInfo::startDownload() {
    // Holds its own copy of the callback, so a later request() does not change where this update
    // ends. An empty callback is allowed.
    const auto mainStep = [callback = mainCallback_] {
        if (callback) callback();
    };
    if (!Config::get().Download) return mainStep();

    const std::vector<std::string> addresses = updateAddresses();
    if (addresses.empty()) {
        logWarning("the update is skipped: the web server named no content server");
        return mainStep();
    }
    if (testAddress_) showTips("Test CDN: " + *testAddress_);
    StartupSteps::get().startUpdate(addresses, mainStep);
}

// From then on this address replaces the server's, and it is listed once instead of in rounds.
void WebInfo::setTestCDN(const std::string& address) {
    testAddress_ = address + platformFolder();
}

// A test address wins over the server's list, and the list over the single address. A list that is
// present but empty gives no addresses, even if `cdn` is set, and the update is then skipped.
std::vector<std::string> WebInfo::updateAddresses() const {
    if (testAddress_) return {*testAddress_};
    if (!webInfo_.cdns) {
        return std::vector<std::string>(webInfo_.cdn.empty() ? 0 : kRoundsOfOneAddress,
                                        webInfo_.cdn + platformFolder());
    }
    std::vector<std::string> addresses;
    // Goes through the whole list before repeating it, so that a retry moves on to another server:
    // a and b on Android give a/android/, b/android/, a/android/, b/android/.
    for (int round = 0; round < kRoundsOfAList; ++round) {
        for (const std::string& address : *webInfo_.cdns) addresses.push_back(address + platformFolder());
    }
    return addresses;
}

}  // namespace zorvy
