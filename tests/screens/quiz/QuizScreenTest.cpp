#include <fmt/format.h>

#include "components/Install.h"
#include "core/ServerConfig.h"
#include "core/Time.h"
#include "engine/widgets/Button.h"
#include "model/modes/AnswerData.h"
#include "protocol/quiz.pb.h"
#include "routes/ActivityRoutes.h"
#include "routes/Router.h"
#include "screens/quiz/Install.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

class QuizScreenTest : public ScreenTest, public testing::WithParamInterface<int> {
protected:
    QuizScreenTest() {
        clock.setUtcOffset(GetParam() * kSecondsPerHour);
        installComponents();
        installQuiz();
        ServerConfig::get().ZONE = 8;
        AnswerData::get().init();
    }

    /// A time of the test's first day, which starts at noon on the server's clock.
    static std::int64_t at(int hour, int minute, int second = 0) {
        return static_cast<std::int64_t>(kStartTime) + (hour - 12) * kSecondsPerHour + minute * 60 + second;
    }

    bool startsToday() const {
        const auto* start = dynamic_cast<const Button*>(findShown("btn_start"));
        return start && start->isEnabled();
    }
};

INSTANTIATE_TEST_SUITE_P(DeviceZones, QuizScreenTest, testing::Values(8, 0));

// The lobby follows the quiz's hours and the server's day while it stays open: it opens and closes their doors in
// the second they are due, midnight of the server's zone included.
TEST_P(QuizScreenTest, TheLobbyFollowsTheHoursAndTheDayWhileOpen) {
    struct Instant {
        std::int64_t time;
        bool open;
        const char* note;
    };
    const char* closed = "答题时间为每日9:00至22:00";
    const char* waiting = "共20题，每题30秒，答得越快得分越高";
    const char* done = "今日答题已完成，明天再来吧";
    const Instant instants[] = {
        {at(8, 59, 59), false, closed}, {at(9, 0), true, waiting},     {at(22, 0), true, waiting},
        {at(22, 0, 1), false, closed},  {at(23, 59, 59), false, done}, {at(24, 0), false, closed},
        {at(24 + 9, 0), true, waiting},
    };
    clock.advance(static_cast<double>(at(8, 59, 50)) - clock.now());
    open(route::Answer{});
    settle();
    server.push<pb::DseQuestionList>("questionlist: 1 questionlist: 2");
    server.push<pb::DseQuestionRank>("finish: false");
    for (const Instant& instant : instants) {
        if (instant.note == done) {
            // Taken today, as the server tells after the last answer.
            server.push<pb::DseQuestionRank>(
                fmt::format("finish: true lastday: {}", Time::dayNumber(instant.time - 1)));
        }
        // Hours pass without their frames; the last second before each instant has them. The server's clock rounds
        // to the nearest second.
        clock.advance(static_cast<double>(instant.time) - 1.1 - clock.now());
        advance(1);
        EXPECT_EQ(textOf("txt_state"), instant.note) << Time::toString(instant.time);
        if (instant.note != done) EXPECT_EQ(startsToday(), instant.open) << Time::toString(instant.time);
    }
}

}  // namespace
}  // namespace zorvy
