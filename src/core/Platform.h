#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Run.h"

namespace zorvy {

/// Which edition of the game this build is, and what that edition shows.
class Platform : public Service<Platform> {
public:
    // First-level channel ids.
    static constexpr std::string_view CHAN_WINDOWS = "default";
    static constexpr std::string_view CHAN_BRENVIK = "brenvik";
    static constexpr std::string_view CHAN_ANDROID_BRENVIK = "quellan";
    static constexpr std::string_view CHAN_CRANDLE_CHANNELS = "crandle";
    static constexpr std::string_view CHAN_ALL_CHANNELS = "channels";
    static constexpr std::string_view CHAN_OMBREY_CHANNELS = "ombrey";
    static constexpr std::string_view CHAN_YIJIE = "yijie";

    static constexpr int kEditionChannel = 13008;
    /// The numeric channel that selects an edition's art. The server-info reply sets it to kEditionChannel.
    std::optional<int> CHANNEL;

    /// The first-level channel id, as activity switches name it.
    const std::string& getChannelID() const;
    const std::string& getSubChannel() const;
    /// The web server's base address.
    const std::string& getWebIP() const;
    const std::string& getGroupId() const;
    /// The version as players see it.
    std::string getAppVersion() const;

    bool isAppstore() const;
    /// False for the one package that shows the chat's group button.
    bool getPackVerison() const;
    std::string getCurrencyType() const { return "CNY"; }
    bool isShowCG() const { return false; }
    bool isShowLogo() const { return true; }
    bool isShowTwoLoading() const { return !isWindow(); }
    bool isUseOriginalImg() const { return false; }

    bool isWindow() const { return is(CHAN_WINDOWS); }
    bool isIosBrenvik() const { return is(CHAN_BRENVIK); }
    bool isAndroidBrenvik() const { return is(CHAN_ANDROID_BRENVIK); }
    bool isAndroidYijie() const { return is(CHAN_YIJIE); }
    bool isIosYijie() const { return is(CHAN_CRANDLE_CHANNELS, "yijie-ios"); }
    bool isAndroidCC() const { return is(CHAN_OMBREY_CHANNELS, "chong-android"); }
    bool isAndroidBaidu() const { return is(CHAN_ALL_CHANNELS, "baidu"); }
    bool isAndroidMeizu() const { return is(CHAN_ALL_CHANNELS, "meizu"); }
    bool isAndroidUC() const { return is(CHAN_ALL_CHANNELS, "uc"); }
    bool isAndroidAmigo() const { return is(CHAN_ALL_CHANNELS, "amigo"); }
    bool isAndroidQuick() const { return is(CHAN_ALL_CHANNELS, "quick"); }
    bool isIosQuick() const { return is(CHAN_ALL_CHANNELS, "quickIos"); }
    bool isIosKY() const { return is(CHAN_ALL_CHANNELS, "kyIos"); }
    bool isAndroidXiaoMi() const { return is(CHAN_ALL_CHANNELS, "XiaoMi"); }
    bool isAndroidOppo() const { return is(CHAN_ALL_CHANNELS, "oppo"); }
    bool isAndroidVivo() const { return is(CHAN_ALL_CHANNELS, "vivo"); }
    bool isAndroidQiHoo() const { return is(CHAN_ALL_CHANNELS, "qihoo"); }
    bool isAndroidCoolPad() const { return is(CHAN_ALL_CHANNELS, "coolpad"); }
    bool isAndroidHuaWei() const { return is(CHAN_ALL_CHANNELS, "HuaWei"); }
    bool isAndroidTencent() const { return is(CHAN_ALL_CHANNELS, "tencent"); }
    bool isIosPP() const { return is(CHAN_ALL_CHANNELS, "ppHelper"); }
    bool isIosVantrel() const { return is(CHAN_ALL_CHANNELS, "vantrel"); }

private:
    bool is(std::string_view channel) const { return getChannelID() == channel; }
    bool is(std::string_view channel, std::string_view store) const { return is(channel) && getSubChannel() == store; }
};

}  // namespace zorvy
