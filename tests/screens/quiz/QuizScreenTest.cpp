#include <fmt/format.h>

#include "components/Install.h"
#include "core/EventSystem.h"
#include "core/ServerConfig.h"
#include "core/Time.h"
#include "core/events/ContestEvents.h"
#include "engine/widgets/Button.h"
#include "model/modes/AnswerData.h"
#include "protocol/quiz.pb.h"
#include "routes/ActivityRoutes.h"
#include "routes/Router.h"
#include "screens/quiz/Install.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::StartsWith;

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

    std::vector<pb::DceQuestionAnswer> answers() const { return server.sent<pb::DceQuestionAnswer>(); }
    std::vector<std::string> answerTexts() const {
        std::vector<std::string> texts;
        for (const pb::DceQuestionAnswer& answer : answers()) texts.push_back(answer.ShortDebugString());
        return texts;
    }

    /// Lets time pass while the server answers every answer, too late, as it does once a question's time is up.
    void passAnswering(double seconds) {
        for (double passed = 0; passed < seconds; passed += 1) {
            advance(1);
            for (; replied_ < answers().size(); ++replied_) server.push<pb::DseQuestionAnswer>("res: 6");
        }
    }

    std::size_t replied_ = 0;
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

// The server keeps the record of the last quiz, finished on an earlier day, until today's first answer: today's quiz
// begins from its first question all the same.
TEST_P(QuizScreenTest, TodaysQuizBeginsAfterOneFinishedOnAnEarlierDay) {
    open(route::Answer{});
    settle();
    server.push<pb::DseQuestionList>("questionlist: [1, 2, 3, 4]");
    server.push<pb::DseQuestionRank>(
        fmt::format("finish: true lastday: {} answerindex: 20 answertime: {}", AnswerData::getCurDay() - 1, at(-3, 0)));
    settle();
    ASSERT_TRUE(startsToday());
    tap("btn_start");
    EXPECT_EQ(textOf("txt_number"), "第1/20题");
    tap("btn_answer2");
    EXPECT_THAT(answerTexts(), ElementsAre(StartsWith("answer: 2 id: 1 ")));
}

// Leaving the quiz in the middle of a question gives that question up at once, with no score, and the player answers
// nothing more while the quiz is away: on the day's first question, whose record has no time of an answer yet, and
// on a later one.
TEST_P(QuizScreenTest, LeavingTheQuizGivesUpTheOpenQuestionOnce) {
    open(route::Answer{});
    settle();
    server.push<pb::DseQuestionList>("questionlist: [1, 2, 3, 4]");
    server.push<pb::DseQuestionRank>("finish: false");
    settle();
    tap("btn_start");
    EXPECT_EQ(textOf("txt_number"), "第1/20题");
    tap("btn_close");
    settle();
    const auto givenUpFirst = ElementsAre("answer: 0 id: 1 score: 0");
    EXPECT_THAT(answerTexts(), givenUpFirst);
    passAnswering(95);
    EXPECT_THAT(answerTexts(), givenUpFirst) << "no answers while the quiz is away";

    open(route::Answer{});
    settle();
    server.push<pb::DseQuestionList>("questionlist: [1, 2, 3, 4]");
    server.push<pb::DseQuestionRank>(fmt::format("finish: false answerindex: 1 answertime: {}", at(12, 0, 5)));
    settle();
    tap("btn_start");
    EXPECT_EQ(textOf("txt_number"), "第2/20题");
    tap("btn_answer2");
    ASSERT_EQ(answers().size(), 2u);
    EXPECT_EQ(answers()[1].id(), 2);
    server.push<pb::DseQuestionAnswer>("res: 0");
    ++replied_;
    server.push<pb::DseQuestionRank>(fmt::format("finish: false answerindex: 2 answertime: {}", at(12, 2)));
    EXPECT_EQ(textOf("txt_number"), "第3/20题");
    settle();
    tap("btn_close");
    settle();
    const auto givenUpThird = ElementsAre(_, _, "answer: 0 id: 3 score: 0");
    EXPECT_THAT(answerTexts(), givenUpThird);
    passAnswering(95);
    EXPECT_THAT(answerTexts(), givenUpThird) << "no answers while the quiz is away";

    // A question answered just before the connection's dialog closes the quiz is not answered again while its reply
    // is on its way.
    open(route::Answer{});
    settle();
    server.push<pb::DseQuestionList>("questionlist: [1, 2, 3, 4]");
    server.push<pb::DseQuestionRank>(fmt::format("finish: false answerindex: 3 answertime: {}", at(12, 2)));
    settle();
    tap("btn_start");
    EXPECT_EQ(textOf("txt_number"), "第4/20题");
    tap("btn_answer1");
    postEvent(event::Answer_Close{});
    settle();
    passAnswering(95);
    EXPECT_THAT(answerTexts(), ElementsAre(_, _, _, StartsWith("answer: 1 id: 4 ")));
}

}  // namespace
}  // namespace zorvy
