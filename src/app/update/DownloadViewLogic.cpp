/*
 * Shows the loading screen in one of two states, a progress panel or an alert panel, and each of
 * `showProgress` and `showAlert` hides the other's panel. The alerts share one pair of buttons:
 * the exit button keeps its handler from `onOpen`, while captions and the other action are set for
 * each alert. For a large download, control passes from the size alert through the storage and
 * network warnings to the caller's action, and a small one skips them all.
 */
#include "app/update/DownloadViewLogic.h"

#include "app/startup/ChannelArt.h"
#include "app/startup/EffectProgress.h"
#include "app/startup/LoadingTips.h"
#include "base/Log.h"
#include "core/AppControl.h"
#include "core/DeviceHelper.h"
#include "core/Lang.h"
#include "core/NetWorkHandler.h"
#include "host/AppLifecycle.h"
#include "host/Browser.h"
#include "host/MessageBoxHelper.h"
#include "net/WebInfo.h"
#include "ui/screen/ChannelLayout.h"

namespace zorvy {
namespace {

constexpr FrameRange kAlertShow{1, 15};
constexpr double kBytesPerMegabyte = 1024 * 1024;
constexpr double kMegabytesWorthAsking = 2;

constexpr std::array<std::string_view, 5> kRegistrationLabels{
    "txt_xinguangchushen", "txt_chubanwuhao", "txt_chubandanwei", "txt_zhuzuoquanren", "txt_wenwangyoubeizi"};
/// By VIEW_TYPE.
constexpr std::array kProgressTitles{"account_update_tip4", "account_update_tip7", "account_update_tip2"};

/// The player is warned, not stopped.
void warnIf(bool condition, const std::string& warning, const std::function<void()>& goOn) {
    // Without the condition the next step runs at once; otherwise it waits for the button of the
    // message box.
    if (!condition) return goOn();
    MessageBoxHelper::get().show({.title = getWebLang("account_update_tip23"),
                                  .message = warning,
                                  .button = getWebLang("account_update_tip20"),
                                  .onPressed = goOn});
}

void openStorePage() {
    const std::string& address = WebInfo::get().getWebInfo().update;
    if (!Browser::get().openUrl(address)) logWarning("the update address cannot be opened: {}", address);
}

}  // namespace

DownloadViewLogic::DownloadViewLogic() : ViewBaseLogic(channelLayout("loading", "CheckUpdate"), BASE_LYAER) {}

void DownloadViewLogic::onOpen() {
    image("loading").setPicture(progressPicture());
    text("txt_alert_title").setString(getWebLang("alert_txt_titles"));
    // Set once for all alerts: whatever its caption says, this button quits the program.
    onClick("btn_alert_exit", [] { AppLifecycle::get().quit(); });
    showRegistration(getView(), kRegistrationLabels);
}

void DownloadViewLogic::showProgress(VIEW_TYPE type) {
    node("Panel_alert").setVisible(false);
    node("Panel_progress").setVisible(true);
    // The bar is reset first, so a new stage does not begin with the last one's value.
    updateProgress(0, 100);
    text("txt_progress_tips").setString(getWebLang("check_update_txt", getOneTip()));
    // The enum's value is the index, so the titles must keep the order of VIEW_TYPE.
    setProgressTitle(getWebLang(kProgressTitles[static_cast<std::size_t>(type)]));
}

void DownloadViewLogic::updateProgress(std::size_t now, std::size_t total) {
    const double percent = EffectProgress::showProgress(node<ProgressBar>("img_progress_bar"), now, total);
    text("txt_progress").setString(getWebLang("check_update_nums", percent));
}

void DownloadViewLogic::setProgressTitle(const std::string& title) {
    text("txt_type").setString(title);
}

void DownloadViewLogic::showForceUpdateAlert() {
    showAlert(getWebLang("account_update_tip10"), "account_update_tip24", "account_update_tip12", openStorePage);
}

void DownloadViewLogic::showTooNewAlert() {
    showAlert(getWebLang("account_update_tip11"), "alert_button_titles_1", "account_update_tip21", restartGame);
}

void DownloadViewLogic::showUpdateSizeAlert(std::int64_t bytes, std::function<void()> download) {
    const std::function<void()> start = guard([this, download = std::move(download)] {
        // Brings the progress panel back in place of the alert before the first report arrives.
        showProgress(VIEW_TYPE::PROGRESS_DOWNLOAD);
        download();
    });
    const double megabytes = static_cast<double>(bytes) / kBytesPerMegabyte;
    // 1572864 bytes are 1.5 megabytes and start without a question, while 5242880 bytes are shown
    // as "5.00M". The storage and network checks are skipped for the small ones as well.
    if (megabytes < kMegabytesWorthAsking) return start();
    showAlert(getWebLang("account_update_tip9", fmt::format(" {:.2f}M ", megabytes)), "alert_button_titles_1",
              "alert_button_titles_2", [this, megabytes, start] { confirmDownload(megabytes, start); });
}

void DownloadViewLogic::showAlert(const std::string& content, std::string_view leaveKey, std::string_view okKey,
                                  std::function<void()> onOk) {
    node("Panel_alert").setVisible(true);
    node("Panel_progress").setVisible(false);
    text("txt_alert_content").setString(content);
    button("btn_alert_exit").setCaption(getWebLang(leaveKey));
    button("btn_alert_ok").setCaption(getWebLang(okKey));
    onClick("btn_alert_ok", std::move(onOk));
    // Plays the opening frames after the texts and captions are set, so the panel does not appear
    // with those of an earlier alert.
    playByName(kAlertShow);
}

void DownloadViewLogic::confirmDownload(double megabytes, const std::function<void()>& download) {
    const StorageCheck storage = DeviceHelper::get().extraSizeForDownload(megabytes);
    // The two warnings are nested so that the second waits for the answer to the first: with
    // little space and a mobile network the player sees both in turn. The action is captured by
    // value, because the box may be answered after this method has returned.
    warnIf(!storage.enough, getWebLang("account_update_tip18", storage.spare), [download] {
        warnIf(NetWorkHandler::get().getNetState() == NetworkKind::Mobile, getWebLang("account_update_tip19"),
               download);
    });
}

}  // namespace zorvy
