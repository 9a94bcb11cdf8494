/*
 * Checks which local reminders are pending once the player leaves the game, and in what form they
 * reach each kind of phone. A test sets the mine's end time, then has remindersAt() set the server
 * clock and rebuild the reminders. Results are read from two places: the pending list of
 * Notifications gives keys and due times, and the recorded bridge calls show what the host was
 * handed. The bridge calls pile up during a test, whereas each rebuild starts by removing the
 * pending reminders.
 */
#include "model/player/APNSHelper.h"

#include <gmock/gmock.h>

#include "core/Time.h"
#include "host/HostInfo.h"
#include "host/Notifications.h"
#include "model/player/AreaLinks.h"
#include "model/player/PlayerData.h"
#include "tests/support/FakeServerClock.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Modes : ModeLink {
    std::int64_t mineEndTime() const override { return endTime; }
    std::int64_t endTime = 0;
};

/// It is Monday, and the player's oil needs no reminder.
class APNSHelperTest : public RunTest {
protected:
    APNSHelperTest() {
        // With this flag off no reminder is created at all, as the end of the first test shows.
        ServerConfig::get().WEB_LOGINED = true;
        PlayerData::get().oil = 50;
    }

    /// Leaves the game, and gives the keys and due times of the reminders whose key starts so.
    std::vector<std::pair<std::string, std::string>> remindersAt(const char* now, std::string_view keyStart) {
        server.setTime(Time::dateToTime(now));
        // The old reminders must go first, or the list at 12:30 would still hold those made at
        // 11:00.
        reminders.removeAllLocalNotifications();
        reminders.createLocalNotifications();
        std::vector<std::pair<std::string, std::string>> found;
        for (const Notification& pending : Notifications::get().pending()) {
            if (!pending.key.starts_with(keyStart)) continue;
            // A pending reminder holds a delay, not a date, so its due time is the server's
            // present time plus that delay.
            found.emplace_back(pending.key,
                               Time::formatSec(Time::getTime() + pending.delaySeconds, Time::DateForm::MonthToMinute));
        }
        return found;
    }

    void finishMineAt(const char* date) { modes.endTime = Time::dateToTime(date); }

    // Members are built in this order, so the clock and the mode link are in place before the
    // helper is.
    FakeServerClock& server = FakeServerClock::install();
    Modes& modes = run.provide<ModeLink>(std::make_unique<Modes>());
    APNSHelper reminders;
};

TEST_F(APNSHelperTest, AnnouncesTheEventsOfTheComingWeek) {
    EXPECT_EQ(remindersAt("11:0:0", "timning_3_").size(), 7u);
    const auto afterNoon = remindersAt("12:30:0", "timning_3_");
    ASSERT_EQ(afterNoon.size(), 6u);
    // Today's 12:00 has passed at 12:30, so number 1 is gone; tomorrow's reminder keeps its number
    // 2 and does not move up.
    EXPECT_THAT(afterNoon[0], Pair("timning_3_2", "1/16 12:00"));
    // Here the numbers count the days of the event, not calendar days: Tuesday, Friday and Sunday
    // get 1, 2 and 3.
    EXPECT_THAT(remindersAt("12:30:0", "timning_9_"),
                ElementsAre(Pair("timning_9_1", "1/16 20:20"), Pair("timning_9_2", "1/19 20:20"),
                            Pair("timning_9_3", "1/21 20:20")));
    EXPECT_THAT(remindersAt("12:30:0", "timning_13_"), ElementsAre());
    EXPECT_THAT(remindersAt("2016-9-1 0:0:0", "timning_13_"), ElementsAre(Pair("timning_13_1", "9/9 20:00")));

    ServerConfig::get().WEB_LOGINED = false;
    EXPECT_THAT(remindersAt("11:0:0", ""), ElementsAre());
}

TEST_F(APNSHelperTest, KeepsQuietAtNight) {
    // The quiet time runs from 1:30:00 to the last second of 8:30, so a mine that ends at 8:30:59
    // gets no reminder and one at 8:31:00 does.
    const std::pair<const char*, std::size_t> cases[] = {{"1:29:59", 1}, {"1:30:0", 0}, {"8:30:59", 0}, {"8:31:0", 1}};
    for (const auto& [due, count] : cases) {
        finishMineAt(due);
        EXPECT_EQ(remindersAt("0:0:0", "ios_occupation").size(), count) << due;
    }
}

TEST_F(APNSHelperTest, EachPhoneGetsTheFormItsHostTakes) {
    const std::string title = "您的黄金岛已经开发完毕！";
    const std::string body = "请指挥官速来收取>>";
    const auto mineCall = [&] {
        for (const BridgeCall& call : host.bridge.callsTo("createLocalNotification")) {
            // The iOS call names its arguments and can be found by its key. The Android call has
            // no such name, so it is known by its second argument, the title.
            const BridgeValue* key = call.find("key");
            if (key ? std::get<std::string>(*key) == "ios_occupation"
                    : std::get<std::string>(call.arguments.at(1).value) == title) {
                return call;
            }
        }
        // An empty call makes the checks on the class name fail when no mine reminder was sent.
        return BridgeCall{};
    };
    finishMineAt("14:5:0");

    HostInfo::get().setPlatform(PlatformKind::Android);
    host.bridge.answer("getPackageVersion", "1.1.6");
    remindersAt("12:0:0", "");
    const BridgeCall android = mineCall();
    EXPECT_EQ(android.className, "com/tollek/quorvant/XGPushHelper");
    std::string fiveTexts;
    for (int i = 0; i < 5; ++i) fiveTexts += "Ljava/lang/String;";
    EXPECT_EQ(android.signature, "(" + fiveTexts + ")V");
    std::vector<std::string> texts;
    for (const BridgeArgument& argument : android.arguments) texts.push_back(std::get<std::string>(argument.value));
    EXPECT_THAT(texts, ElementsAre(body, title, "nil", "3001", "7500"));

    // Without this, mineCall() could find the Android call again.
    host.bridge.calls.clear();
    HostInfo::get().setPlatform(PlatformKind::Ios);
    remindersAt("12:0:0", "");
    const BridgeCall ios = mineCall();
    EXPECT_EQ(ios.className, "APNSHelper");
    ASSERT_NE(ios.find("second"), nullptr);
    // From 12:00:00 to 14:05:00 are 2 hours and 5 minutes, or 7500 seconds.
    EXPECT_EQ(std::get<std::int64_t>(*ios.find("second")), 7500);
    EXPECT_EQ(std::get<std::string>(*ios.find("content")), title + body);
    EXPECT_EQ(std::get<std::string>(*ios.find("name")), title);
}

// This form sends a date, an hour and a minute instead of a delay. Leaving at 12:00 and again at
// 13:00 with the same end time must reach the bridge once, while the new end time of 20:00 is sent
// as a second call.
TEST_F(APNSHelperTest, TheOlderPushServiceGetsEachResourceOnceByDate) {
    HostInfo::get().setPlatform(PlatformKind::Android);
    host.bridge.answer("getPackageVersion", "1.1.5");
    const auto mineReminders = [&] {
        std::vector<std::string> dates;
        for (const BridgeCall& call : host.bridge.callsTo("createLocalNotification")) {
            const auto text = [&](int i) { return std::get<std::string>(call.arguments.at(i).value); };
            dates.push_back(text(2) + " " + text(3) + " " + text(4));
        }
        return dates;
    };

    finishMineAt("14:5:0");
    remindersAt("12:0:0", "");
    remindersAt("13:0:0", "");
    finishMineAt("20:0:0");
    remindersAt("15:0:0", "");
    EXPECT_THAT(mineReminders(), ElementsAre("20180115 14 5", "20180115 20 0"));
}

}  // namespace
}  // namespace zorvy
