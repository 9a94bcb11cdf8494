/*
 * Holds three screens around the login: links to announcements and customer service, the choice
 * between WeChat and QQ, and the opening video. The first two mostly pass taps on to routes,
 * events or the SDK. The video screen starts its player a second after opening, and both the end
 * of the film and the skip button lead to onVideoEnded(), which clears up and closes the screen if
 * the options ask for it.
 */
#include "screens/login/ServicePopups.h"

#include "core/AudioManager.h"
#include "core/Config.h"
#include "core/DeviceHelper.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/SDKManager.h"
#include "core/events/AccountEvents.h"
#include "core/events/SdkEvents.h"
#include "host/AppLifecycle.h"
#include "host/Browser.h"
#include "model/player/IconInfo.h"
#include "ui/screen/ChannelLayout.h"
#include "ui/toolkit/VideoNode.h"

namespace zorvy {

SystemNoticeViewLogic::SystemNoticeViewLogic() : ViewBaseLogic("login/SystemNoticeLayer", SECOND_LYAER) {}

void SystemNoticeViewLogic::onOpen() {
    closeOnClick("Button_close");
    onClick("Button_1", [] { open(route::Announcement{}); });
    onClick("Button_2", [] { postEvent(event::NaverCafe_StartHome{}); });
    onClick("Button_3", [] {
        const Config& config = Config::get();
        const std::string& page = config.serviceUrl;
        // A page that starts with a slash is a path on the web server: "/help" is put behind
        // webUrl. Anything else is used as a full address.
        const std::string address = page.starts_with('/') ? config.webUrl + page : page;
        if (!Browser::get().openUrl(address)) showTips(getLang("客服页面暂时无法打开"));
    });
}

TXLoginSelectViewLogic::TXLoginSelectViewLogic()
    : ViewBaseLogic(channelLayout("account", "ApplicationtreasureSignin")) {}

void TXLoginSelectViewLogic::initEventListener() {
    // The buttons only start a login; the screen stays until this event reports that it can go.
    registerEventListener<event::Tx_Login_Close>([this] { closeView(); });
}

void TXLoginSelectViewLogic::onOpen() {
    image("loading").setPicture(fmt::format("img/loading/{}/loading.jpg", artChannel()));
    image("logo").setPicture(IconInfo::getLogoIcon(artChannel()));
    onClick("Button_wechat", [] { SDKManager::get().loginWithWeChat(); });
    onClick("Button_qq", [] { SDKManager::get().loginWithQQ(); });
}

CgVideoViewLogic::CgVideoViewLogic(route::OpeningVideo options)
    : ViewBaseLogic("login/CgVideoView", VIDEO_LYAER), isBtnPlay_(options.isBtnPlay) {
    fullScene = true;
}

void CgVideoViewLogic::onOpen() {
    Button& skip = button("Button_1");
    onClick("Button_1", [this] {
        // A playing video ends through its player, as one that plays through does.
        if (playing_) return player_->stop();
        // Nothing is playing here, so no player will report an end and the screen has to be
        // finished directly.
        onVideoEnded();
    });
    node("Sprite_bg").setVisible(false);
    // A desktop plays no videos: the skip button is its only way on.
    const bool plays = !DeviceHelper::get().isWindowsType();
    skip.setVisible(!plays);
    skip.setEnabled(!plays);
    if (!plays) return;

    player_ = node("Panel_video").add<VideoNode>();
    player_->setContentSize(winSize());
    player_->setPosition(winCenter());
    // The connections are handed to keep(), so that they stay tied to this screen, whose player
    // they use.
    keep(AppLifecycle::get().enteredBackground.connect([this] { player_->setPaused(true); }));
    keep(AppLifecycle::get().enteredForeground.connect([this] { player_->setPaused(false); }));
    // Comes after the desktop check, so the music goes on where no video will play.
    AudioManager::get().stopBackgroud();
    // The timer's id is kept so that onVideoEnded() can cancel a start that is still pending.
    starting_ = after(1, [this] {
        playing_ = true;
        player_->play("video/cg.mp4", guard([this] { onVideoEnded(); }));
    });
}

void CgVideoViewLogic::onVideoEnded() {
    // If the screen ends within the first second, the video must not begin afterwards.
    unschedule(starting_);
    node("Sprite_bg").setVisible(true);
    // On a desktop no player was ever made.
    if (player_) {
        player_->setPaused(true);
        player_->setVisible(false);
    }
    // Otherwise the screen stays open and shows the background that was hidden on opening.
    if (isBtnPlay_) closeView();
}

}  // namespace zorvy
