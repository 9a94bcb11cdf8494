/*
 * Checks what the game learns from its device: identifiers, free storage, versions, network state
 * and time spent in the background. For Android the tests switch the platform and script the
 * answers of the host bridge, so each call into the phone has a known result. A fresh settings
 * store stands for a new installation. The clock is moved by hand, which lets a quarter of an hour
 * pass at once.
 */
#include "core/AppControl.h"
#include "core/AppHelper.h"
#include "core/Config.h"
#include "core/DeviceHelper.h"
#include "core/Digest.h"
#include "core/EventSystem.h"
#include "core/GameHandler.h"
#include "core/NetWorkHandler.h"
#include "core/Platform.h"
#include "core/events/AppEvents.h"
#include "host/AppLifecycle.h"
#include "host/HostInfo.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using DeviceTest = RunTest;

TEST_F(DeviceTest, EachDesktopInstallationKeepsAnIdOfItsOwn) {
    const std::string id = DeviceHelper().getDeviceId();
    const std::string uuid = DeviceHelper().getDeviceUUID();
    clock.advance(100);
    EXPECT_EQ(DeviceHelper().getDeviceId(), id);
    EXPECT_EQ(DeviceHelper().getDeviceUUID(), uuid);
    EXPECT_EQ(DeviceHelper().getDeviceType(), "d2luZG93cw%3D%3D");

    // With the clock back at the start time and the settings store empty, the id must still come
    // out different, so time alone cannot determine it.
    clock.setNow(kStartTime);
    run.provide<SettingsStore>(std::make_unique<SettingsStore>());
    EXPECT_NE(DeviceHelper().getDeviceId(), id);
}

TEST_F(DeviceTest, AndroidIdsSurviveAReinstall) {
    HostInfo::get().setPlatform(PlatformKind::Android);
    host.bridge.answer("getPackageName", "pkg");
    host.bridge.answer("getDeviceUUID", "AB_CD?1");
    // The underscore and the question mark of "AB_CD?1" each become a dot. The package name and a
    // hyphen go in front before hashing.
    EXPECT_EQ(DeviceHelper().getDeviceId(), md5Hex("pkg-AB.CD.1"));
    // This is the JNI signature of a method that takes nothing and returns a String.
    EXPECT_EQ(host.bridge.callsTo("getDeviceUUID").at(0).signature, "()Ljava/lang/String;");

    // The settings are gone and the bridge gives no id any more, so the old one must come from a
    // place that outlives both.
    run.provide<SettingsStore>(std::make_unique<SettingsStore>());
    host.bridge.answer("getDeviceUUID", std::nullopt);
    EXPECT_EQ(DeviceHelper().getDeviceId(), md5Hex("pkg-AB.CD.1"));
    EXPECT_EQ(DeviceHelper().getDeviceUUID(), "AB.CD.1");
}

TEST_F(DeviceTest, AndroidNeedsAReserveAndThriceTheDownload) {
    HostInfo::get().setPlatform(PlatformKind::Android);
    host.bridge.answer("getAvailableInternalStorageSize", "300");
    EXPECT_FALSE(DeviceHelper::get().enoughStorageSize().enough);
    // Three times 110 is 330, which exceeds the 300 available by 30.
    EXPECT_EQ(DeviceHelper::get().extraSizeForDownload(110).spare, -30);
}

TEST_F(DeviceTest, ComparesVersionsByNumber) {
    HostInfo::get().setPlatform(PlatformKind::Android);
    // The cases turn at 1.1.6. "1.10" passes because its second number is 10, not 1, and an empty
    // version counts as old.
    const std::pair<const char*, bool> cases[] = {{"1.1.6", true},  {"1.10", true},   {"1.1.6.0", true},
                                                  {"1.1.5", false}, {"0.9.9", false}, {"", false}};
    for (const auto& [version, current] : cases) {
        host.bridge.answer("getPackageVersion", version);
        // hasXGVersion is true for the older versions, hence the negation.
        EXPECT_EQ(AppHelper().hasXGVersion(), !current) << version;
    }
}

TEST_F(DeviceTest, ShowsTheVersionWithItsSecondNumberLowered) {
    // Only the second number drops by one. A version without one stays as it is, and a 0 there is
    // not taken below zero.
    const std::pair<const char*, const char*> cases[] = {{"1.16.15", "1.15.15"}, {"7", "7"}, {"2.0.1", "2.0.1"}};
    for (const auto& [native, shown] : cases) {
        Config::get().nativeVersion = native;
        EXPECT_EQ(Platform::get().getAppVersion(), shown);
    }
    // A version stored under this hashed key wins over nativeVersion, which is still 2.0.1 here,
    // and is lowered in the same way.
    host.settings.setString(md5Hex("svn_version"), "1.3.0");
    EXPECT_EQ(Platform::get().getAppVersion(), "1.2.0");
}

TEST_F(DeviceTest, TheNetworkWorksUntilThePhoneSaysOtherwise) {
    HostInfo::get().setPlatform(PlatformKind::Android);
    NetWorkHandler::get().init();
    EXPECT_TRUE(NetWorkHandler::get().isWorking());
    // Takes the callback that init registered over the bridge and calls it as the phone would.
    // Without init there would be no call to look up.
    std::get<BridgeCallback>(host.bridge.callsTo("registerHandler").at(0).arguments.at(0).value)({.text = "NONE"});
    EXPECT_FALSE(NetWorkHandler::get().isWorking());
}

TEST_F(DeviceTest, RestartsOnlyAfterMoreThanFifteenMinutesAway) {
    int returns = 0;
    const auto listening =
        EventSystem::get().registerEventListener<event::enterGameFromeBackGround>([&] { ++returns; });
    GameHandler::get().init();
    const auto stayAway = [&](double seconds) {
        clock.setNow(kStartTime);
        AppLifecycle::get().enteredBackground.emit();
        clock.advance(seconds);
        AppLifecycle::get().enteredForeground.emit();
        advance(0.4);
    };

    // A return that no departure came before counts as no time away.
    AppLifecycle::get().enteredForeground.emit();
    advance(0.4);
    // 900 seconds are exactly fifteen minutes and still count as a plain return, the second after
    // the one without a departure.
    stayAway(900);
    EXPECT_FALSE(AppControl::get().restartRequested());
    EXPECT_EQ(returns, 2);
    stayAway(901);
    EXPECT_TRUE(AppControl::get().restartRequested());
    // The count stays at 2 because the restart takes the place of the return event.
    EXPECT_EQ(returns, 2);
}

}  // namespace
}  // namespace zorvy
