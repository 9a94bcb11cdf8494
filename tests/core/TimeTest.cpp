/*
 * Checks how durations and dates are written and read, and when the day turns. Server time is
 * fixed one second before a midnight in UTC+8, while the device is set to UTC-5, so a result that
 * used the wrong zone would show. The last test removes the server's time and zone to check the
 * fallback to the device.
 */
#include "core/Time.h"

#include "tests/support/FakeServerClock.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using namespace Time;

/// 2017-02-04 23:59:59 in UTC+8, a Saturday.
constexpr std::int64_t kLastSecond = 1486223999;

/// The device is in another zone than the server, and its clock is a year out.
class TimeTest : public RunTest {
protected:
    TimeTest() {
        clock.setUtcOffset(-5 * kSecondsPerHour);
        server.setTime(kLastSecond);
    }

    FakeServerClock& server = FakeServerClock::install();
};

TEST_F(TimeTest, FormatsDurations) {
    struct Case {
        std::string (*format)(std::int64_t);
        std::array<const char*, 4> texts;
    };
    // 90061 is one day, one hour, one minute and one second, 3725 is 1:02:05, and 65 is 1:05. The
    // negative value must read as zero in each form. The forms differ in what they do with larger
    // units: FormatTimeAsMS turns 90061 into 1501 minutes, while FormatTimeAsMAndS drops days and
    // hours.
    constexpr std::array<std::int64_t, 4> kSeconds = {90061, 3725, 65, -3};
    const Case cases[] = {
        {[](auto s) { return gap(s, GapForm::Full); }, {"1天 1:01:01", "1:02:05", "01:05", "0"}},
        {[](auto s) { return gap(s, GapForm::Full, GapUnits::Words); },
         {"1天 01时01分01秒", "01时02分05秒", "01分05秒", "0秒"}},
        {[](auto s) { return gap(s); }, {"1天", "1:02", "01:05", "0"}},
        {[](auto s) { return gap(s, GapForm::Short, GapUnits::WordsWithMinutes); },
         {"1天1时1分", "1时2分", "1分05秒", "0秒"}},
        {FormatTime, {"1天", "1时2分", "1分05秒", "0秒"}},
        {FormatTimeAsHMax, {"25:01:01", "1:02:05", "01:05", "0"}},
        {FormatLATime, {"1天1时", "1:02:05", "01:05", "0"}},
        {[](auto s) { return FormatTimeAsDayMax(s); }, {"1天 1时01分", "1时02分05秒", "01分05秒", "00分00秒"}},
        {[](auto s) { return FormatTimeAsDayMax(s, false); }, {"1天 1:01", "1:02:05", "01:05", "00:00"}},
        {[](auto s) { return FormatTimeAsDayMax2(s); }, {"1天 1时", "1时02分", "01分05秒", "00分00秒"}},
        {FormatTimeAsForce, {"25:01:01", "01:02:05", "00:01:05", "00:00:00"}},
        {FormatTimeAsDMax, {"1天01时01分", "0天01时02分", "0天00时01分", "0天00时00分"}},
        {FormatTimeAsMAndS, {"01:01", "02:05", "01:05", "00:00"}},
        {FormatTimeAsMS, {"1501:01", "62:05", "01:05", "00:00"}},
        {[](auto s) { return getFormatTime(s, true); }, {"01:01:01", "01:02:05", "00:01:05", "00:00:00"}},
    };
    for (const Case& test : cases) {
        for (std::size_t i = 0; i < kSeconds.size(); ++i) EXPECT_EQ(test.format(kSeconds[i]), test.texts[i]);
    }
}

TEST_F(TimeTest, ShowsDatesInTheServersZone) {
    const char* forms[] = {"17/2/4 23:59:59", "17/2/",  "17/2/4", "17/2/4 23", "17/2/4 23:59",
                           "2/4 23:59",       "2/4 23", "2/4",    " 23:59",    "17/2/4 23:59:59"};
    // The index is cast to DateForm, so the texts must stand in the order of its values.
    for (int form = 0; form < 10; ++form) EXPECT_EQ(formatSec(kLastSecond, static_cast<DateForm>(form)), forms[form]);
    // The last two fields are the weekday, where Saturday is 7 when Sunday is 1, and the day of
    // the year, 31 + 4 = 35.
    EXPECT_EQ(getDate(), (Date{2017, 2, 4, 23, 59, 59, 7, 35}));
    EXPECT_EQ(toFullString(), "2017-02-04 23:59:59 (UTC+08:00)");
    // The moment is 15:59:59 in UTC, and the device's five hours less give 10:59:59.
    EXPECT_EQ(timestampToUTC(kLastSecond), "2017-2-4 10:59:59");
    EXPECT_EQ(getLogTime(), "23:59:59 0");
}

TEST_F(TimeTest, ParsesDates) {
    // A time without a date belongs to the server's current day. Overflowing fields carry over:
    // month 14 of 2016 is February 2017, and 47:59:59 on the 3rd is 23:59:59 on the 4th.
    for (const char* text : {"2017-2-4-23:59:59", "until 2017-02-04 23:59:59.", "23:59:59", "2016-14-3-47:59:59"}) {
        EXPECT_EQ(dateToTime(text), kLastSecond) << text;
    }
    for (const char* text : {"", "9:00", "2017-2-4", "1:1:99999999999"}) EXPECT_EQ(dateToTime(text), 0) << text;
    // 23:00:00 lies 3599 seconds before the current 23:59:59, so the result is negative.
    EXPECT_EQ(getTodayTime("23:0:0"), -3599);
    EXPECT_EQ(getTodayTime("soon"), -1);
}

TEST_F(TimeTest, TheDayTurnsOnceAtTheServersMidnight) {
    EXPECT_EQ(getCDNewDay(), 1);
    // Taken before midnight. isNewDayFirst is still false one second after midnight and true a
    // second later, then moves this value on, so that asking again at the same moment gives false.
    std::int64_t critical = getNewDayCriticalSec();
    server.setTime(kLastSecond + 1);
    // At midnight itself the countdown starts again at a full day.
    EXPECT_EQ(getCDNewDay(), kSecondsPerDay);
    server.setTime(kLastSecond + 2);
    EXPECT_FALSE(isNewDayFirst(critical));
    server.setTime(kLastSecond + 3);
    EXPECT_TRUE(isNewDayFirst(critical));
    EXPECT_FALSE(isNewDayFirst(critical));
}

TEST_F(TimeTest, SurvivesAbsurdValues) {
    // The largest zone offset joins the extreme times, so that an overflow on either side would be
    // met here.
    ServerConfig::get().ZONE = INT_MAX;
    for (const std::int64_t time : {INT64_MIN, INT64_MAX}) {
        EXPECT_FALSE(formatSec(time).empty());
        EXPECT_FALSE(FormatTimeAsForce(time).empty());
    }
    EXPECT_GT(dateToTime("2147483647-2147483647-2147483647 2147483647:0:0"), 0);
}

TEST_F(TimeTest, FollowsTheDeviceUntilTheServerIsKnown) {
    // This server clock has not been given a time, and with the zone reset as well the device's
    // time and zone apply.
    run.provide<ServerClock>(std::make_unique<ServerClock>());
    ServerConfig::get().ZONE.reset();
    EXPECT_EQ(getTime(), kStartTime);
    EXPECT_EQ(getDate().hour, 23);
    EXPECT_EQ(getLogTime(), "23:00:00");
}

}  // namespace
}  // namespace zorvy
