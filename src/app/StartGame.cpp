/*
 * Brings a new Run from nothing to its first screens. gameStart() sets up resources, logging, the
 * resolution, pictures and the UI, shows a background and schedules requestWebInfo(). That asks
 * for the web information once the network works, handing over startCore and notice(). notice()
 * may play the opening video first, and initGameStart() then goes on to the announcement or
 * straight to the download.
 */
#include "app/StartGame.h"

#include "app/debug/FrameStats.h"
#include "app/debug/XDebug.h"
#include "app/startup/DecompressViewLogic.h"
#include "app/startup/FirstStartUnpack.h"
#include "app/startup/NoticePage.h"
#include "app/startup/NoticeViewLogic.h"
#include "app/startup/StartCgVideoViewLogic.h"
#include "app/startup/StartCore.h"
#include "app/update/Download.h"
#include "base/Resources.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/LogHelper.h"
#include "core/NetWorkHandler.h"
#include "core/Platform.h"
#include "core/Scheduler.h"
#include "core/ServerConfig.h"
#include "engine/art/PictureCatalogue.h"
#include "engine/scene/Director.h"
#include "host/HostInfo.h"
#include "host/MessageBoxHelper.h"
#include "host/SettingsStore.h"
#include "host/Storage.h"
#include "host/Window.h"
#include "net/WebInfo.h"
#include "routes/LoginRoutes.h"
#include "sdk/ChannelAnalytics.h"
#include "sdk/DesktopStore.h"
#include "ui/Install.h"
#include "ui/prompts/TipsManager.h"
#include "ui/screen/ScreenMetrics.h"

namespace zorvy {
namespace {

constexpr const char* kVideoSeenKey = "firstStartCgVideo";

/// The picture behind the first request, before the channel's own art is known.
class StartBackground : public ViewBaseLogic, public SoleScreen<StartBackground> {
public:
    StartBackground() : ViewBaseLogic("loading/Background", BASE_SCENE) {}
};

class ScreenStartupSteps final : public StartupSteps {
public:
    void openNotice(const web::ServerInfo& info, std::function<void()> onClosed) override {
        NoticePage::get().load(info.staticHost);
        NoticeViewLogic::show().setContinuation(std::move(onClosed));
    }

    void startUpdate(const std::vector<std::string>& addresses, std::function<void()> onDone) override {
        // An archive that is still being unpacked would overwrite what the update brings.
        FirstStartUnpack::get().whenIdle([addresses, onDone = std::move(onDone)] {
            // Closes the view that initGameStart() opened; if it is not open, nothing happens.
            DecompressViewLogic::hide();
            Download::get().startDownload(addresses, onDone);
        });
    }
};

void setResolution() {
    Window& window = Window::get();
    window.setDesignResolution(Config::ResolutionSize, window.choosePolicy(Config::ResolutionSize));
    const FrameSize frame = window.getFrameSize();
    // The metrics get the size of the frame itself, not the design size set above.
    ScreenMetrics::get().measure({static_cast<float>(frame.width), static_cast<float>(frame.height)});
}

void installStartupScreens() {
    Run::current().provide<StartupSteps>(std::make_unique<ScreenStartupSteps>());
    Router::get().add<route::Announcement>([](const route::Announcement& notice) {
        NoticeViewLogic& screen = NoticeViewLogic::show();
        if (notice.notShowVersion) screen.hideVersion();
    });
}

void initGameStart() {
    // With this flag set the announcement is skipped and the download starts directly.
    if (ServerConfig::get().IOS_REVIEW) {
        WebInfo::get().startDownload();
    } else {
        WebInfo::get().openNotice();
    }
    StartBackground::hide();
    DecompressViewLogic::show();
}

void notice() {
    SettingsStore& settings = SettingsStore::get();
    // The video plays only if the platform wants it, the review flag is off and the stored value
    // is still 0. Otherwise the start goes on at once.
    if (!Platform::get().isShowCG() || ServerConfig::get().IOS_REVIEW || settings.getInteger(kVideoSeenKey) != 0) {
        return initGameStart();
    }
    StartCgVideoViewLogic::show(initGameStart);
    // Stored as soon as the video opens, not when it ends, so a player who quits halfway does not
    // get it again.
    settings.setInteger(kVideoSeenKey, 1);
}

void keepCommonPictures() {
    PictureCatalogue& catalogue = PictureCatalogue::get();
    catalogue.keepLargePicturesIn(Storage::get().writableFolder() / "pictures");
    // Read once, after setResolution() has run. At a scale of 1.5, the glow below is asked for at
    // 3.
    const float scale = Director::get().getPixelScale();
    catalogue.prepareAhead(commonArt(), scale);
    // Screens show the kit's glow larger than its art, which draws it at twice its size; no layout names that size.
    catalogue.drawFirst("glow", {"kit/glow"}, 2 * scale);
}

void requestWebInfo() {
    // Without a network, the message box's button calls this function again, so the player can
    // retry as often as needed and the start goes no further until then.
    if (NetWorkHandler::get().isWorking()) return WebInfo::get().request(startCore, notice);
    MessageBoxHelper::get().show({.title = getWebLang("account_update_tip23"),
                                  .message = getWebLang("account_update_tip17"),
                                  .button = getWebLang("account_update_tip21"),
                                  .onPressed = requestWebInfo});
}

}  // namespace

std::vector<std::string> commonArt() {
    // The kit's buttons and the frames of item icons are on nearly every screen: their icons come once every larger
    // picture is drawn.
    return {"backdrops", "harbour", "fleet", "cover", "expedition", "campaign_charts", "kit", "frames"};
}

// Client::startRun() calls this for every new Run, so it runs again after each restart. The
// Client's options are already in Config by then, which is why DisplayStats can be read below.
void gameStart() {
    // What updates have brought wins over what was shipped.
    Resources::get().addFolder(Storage::get().writableFolder() / "res");
    XDebug::install();
    LogHelper::get().setLog();
    if (HostInfo::get().isDesktop()) DesktopStore::install();
    ChannelAnalytics::install();
    setResolution();
    keepCommonPictures();
    NetWorkHandler::get().init();
    installUi();
    TipsManager::get().startingUp();
    FrameStats::get().setShown(Config::get().DisplayStats);
    DebugConsole::get().init(SceneHelper::get().getRunningScene());
    // Must come before the web request, whose later steps need the StartupSteps and the
    // announcement route in place.
    installStartupScreens();
    StartBackground::show();
    // Left to the scheduler instead of called here, so that the rest of the start has returned
    // before a request or a message box begins.
    Scheduler::get().scheduleOnce(requestWebInfo, 0);
}

}  // namespace zorvy
