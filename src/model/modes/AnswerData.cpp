/*
 * Runs the daily quiz on two clocks: the server's time places the whole quiz and its current
 * question, while an alarm on the device's clock times the question being answered. If the alarm
 * ends with no answer given, one that earns nothing is sent. The reply to an answer decides what
 * follows, with _hasBreak choosing between timing on, stopping and only announcing the result.
 * _firstIndex holds whether the quiz is to be resumed. The open question's number is stored at
 * exit, so that checkAnswerExitGame can give it up later.
 */
#include "model/modes/AnswerData.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "core/AppControl.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/UserDefaultHelper.h"
#include "core/Utils.h"
#include "core/events/ContestEvents.h"
#include "model/player/TaskData.h"
#include "tables/QuizTables.h"

namespace zorvy {
namespace {

// Seconds of the server's day, both included.
constexpr int kOpens = 9 * kSecondsPerHour;
constexpr int kCloses = 22 * kSecondsPerHour;

constexpr int kBestScore = 10;
constexpr int kSecondsPerPoint = 3;
constexpr int kTooLate = 6;

/// An answer that the client gives for the player earns nothing.
void sendAnswer(int question, int answer) {
    pb::DceQuestionAnswer request;
    request.set_answer(answer);
    request.set_id(question);
    request.set_score(0);
    sendRequest(request);
}

}  // namespace

void AnswerData::init() {
    registerNetListener(&AnswerData::onDseQuestionAnswer);
    keep(AppControl::get().savingBeforeExit.connect([this] { saveNextQuestion(); }));
}

const QuestionLibDataTemplate* AnswerData::getQuestionDataByID(int id) {
    return QuestionLibDataTemplate::find(id);
}

int AnswerData::getCurQuestionByID(int n) const {
    if (_questionList.empty()) return n;
    return n >= 1 && n <= std::ssize(_questionList) ? _questionList[n - 1] : 0;
}

std::vector<pb::RankPlayer> AnswerData::getTopTenByList(const pb::RankPlayerList& ranking) {
    return {ranking.list().begin(), ranking.list().end()};
}

bool AnswerData::checkActivityStart() {
    const int second = Time::getDate().secondOfDay();
    return second >= kOpens && second <= kCloses;
}

std::int64_t AnswerData::getCurDay() {
    return Time::dayNumber(Time::getTime());
}

// A quiz that began exactly 600 seconds ago still counts as running; after 601 seconds it does
// not, and start and passed time become 0. A start that lies ahead counts as running with a
// negative passed time.
void AnswerData::handleTime(std::int64_t start) {
    const std::int64_t now = Time::getTime();
    running_ = start >= now - getActivityTime();
    start_ = running_ ? start : 0;
    passed_ = running_ ? now - start : 0;
}

std::optional<int> AnswerData::handleTita() {
    if (!stepGate_.pass()) return std::nullopt;
    passed_ = Time::getTime() - start_;
    if (passed_ >= getActivityTime()) running_ = false;
    // The second remainder keeps the result within 0 to 29 even for a negative time: 65 seconds
    // passed give 5 used and 24 left, and -1 gives 29 used and 0 left.
    const auto used = static_cast<int>((passed_ % CONST_ANSWER_TIME + CONST_ANSWER_TIME) % CONST_ANSWER_TIME);
    return countdown_ = CONST_ANSWER_TIME - 1 - used;
}

bool AnswerData::checkDeviation() const {
    return countdown_ > 28 || countdown_ < 3;
}

bool AnswerData::checkActivityTime() {
    // The test uses the time of the last update, so from 0 this stays false until handleTita or
    // handleTime has moved it on. With 65 seconds passed, 65 / 30 + 1 makes question 3 the current
    // one.
    if (passed_ <= 0 || passed_ >= getActivityTime()) return false;
    passed_ = Time::getTime() - start_;
    _curQuestion = static_cast<int>(passed_ / CONST_ANSWER_TIME) + 1;
    return true;
}

int AnswerData::getAnswerTime() const {
    const std::int64_t away = Time::getTime() - _outTime;
    // An absence no longer than what the timer had left is taken off it: 20 left and 8 away give
    // 12, while 20 away give 0, for which AnswerCountDown starts no timer. After a longer one the
    // question gets its full 30 seconds.
    const bool resumes = _outTime > 0 && away > 0 && away <= _countdownTime;
    return resumes ? _countdownTime - static_cast<int>(away) : CONST_ANSWER_TIME;
}

void AnswerData::AnswerCountDown() {
    unScheduler();
    if (const int seconds = getAnswerTime(); seconds > 0) startTimer(seconds);
}

// timerEnd_ stays set after the alarm has fired, and only unScheduler clears it. continueLive
// relies on this to tell a quiz that goes on from one whose timer was stopped.
void AnswerData::startTimer(int seconds) {
    timerEnd_ = Clock::get().now() + seconds;
    timer_.set(seconds, [this] { startNextQuestion(); });
}

void AnswerData::unScheduler() {
    timer_.stop();
    timerEnd_.reset();
}

std::optional<int> AnswerData::getCurCountTime() const {
    if (!timerEnd_) return std::nullopt;
    return std::clamp(saturate(std::ceil(*timerEnd_ - Clock::get().now())), 0, CONST_ANSWER_TIME);
}

// Every full 3 seconds used cost a point, down to 1: with 20 seconds left, 10 / 3 takes off 3 and
// leaves 7. Without a timer the score is 0.
int AnswerData::getAnswerScore() const {
    const std::optional<int> left = getCurCountTime();
    return left ? std::max(kBestScore - (CONST_ANSWER_TIME - *left) / kSecondsPerPoint, 1) : 0;
}

void AnswerData::startNextQuestion() {
    if (_click != _curQuestion) sendAnswer(_curQuestion, _selectID);
}

AnswerData::DayState AnswerData::checkAnswerCurState(const pb::DseQuestionRank& rank) {
    if (!rank.finish()) return isTimeout() ? DayState::ToResume : DayState::InProgress;
    if (rank.lastday() == getCurDay()) return DayState::Taken;
    // Clears the stored question, since checkAnswerExitGame takes 0 for none.
    saveNextQuestion(0);
    return DayState::NotTaken;
}

bool AnswerData::isTimeout() {
    if (_firstIndex != Resume::Undecided) return _firstIndex == Resume::Yes;
    const int answered = _questionRank.answerindex();
    if (answered < 0 || _questionRank.answertime() < 0 || Time::getTime() <= _questionRank.answertime()) return false;
    // The open question is the one after the last answered: 7 gives 8, and 20 or more gives 21,
    // for which announceResult posts nothing. The finding is kept only once the question list is
    // there; until then a further call works it out again.
    _curQuestion = std::min(answered, CONST_QUESTION_MAX) + 1;
    if (!_questionList.empty()) _firstIndex = Resume::Yes;
    return true;
}

// The open question, unless the player has answered it, is given up with no score, and the timer stops: also on the
// day's first question, whose record has no time of an answer yet, so that nothing is answered for a player who left.
void AnswerData::setBreakIndex() {
    // Must be set when the reply to the answer below arrives: with Live, continueLive would start
    // the timer again.
    _hasBreak = Answering::BrokenOff;
    const bool answered = _click == _curQuestion || _questionRank.answerindex() == _curQuestion;
    if (!answered) sendAnswer(_curQuestion, _selectID);
    unScheduler();
    _firstIndex = Resume::Undecided;
    postEvent(event::Refresh_Answer_Clear{});
    announceResult();
}

void AnswerData::saveNextQuestion(std::optional<int> value) {
    if (!_questionRank.has_answertime()) return;
    UserDefaultHelper::get().setString(UserDefaultHelper::KEY::ANSWER_NEXT,
                                       std::to_string(value.value_or(_curQuestion)));
}

void AnswerData::checkAnswerExitGame() {
    const int question = checkint(UserDefaultHelper::get().getString(UserDefaultHelper::KEY::ANSWER_NEXT));
    const bool givenUp = _hasBreak == Answering::BrokenOff || _hasBreak == Answering::ResumedAfterExit;
    if (question == 0 || question == _questionRank.answerindex() || givenUp || _firstIndex == Resume::Ended) return;
    // Keeps the reply from showing a verdict, because the answer 1 sent here is not the player's
    // pick.
    _hasBreak = Answering::ResumedAfterExit;
    _firstIndex = Resume::Yes;
    sendAnswer(question, 1);
}

void AnswerData::onDseQuestionAnswer(const pb::DseQuestionAnswer& reply) {
    if (reply.res() == kTooLate) {
        showTips(getLang("答题超时"));
    } else if (_hasBreak != Answering::ResumedAfterExit) {
        showVerdict();
    }
    TaskData::get().changeMissionData(DailyMission::Quiz, 1);

    switch (_hasBreak) {
        case Answering::Live: return continueLive();
        case Answering::StopAfterReply: _firstIndex = Resume::Undecided; return unScheduler();
        case Answering::BrokenOff:
        case Answering::ResumedAfterExit: return announceResult();
        case Answering::Idle: return;
    }
}

void AnswerData::showVerdict() const {
    // Until the list is known, getCurQuestionByID returns the number itself, and the pick would be
    // judged by the answer stored under that id.
    if (_questionList.empty()) return;
    if (const auto* right = QuestionAnswerDataTemplate::find(getCurQuestionByID(_curQuestion))) {
        showTips(getLang(right->answer == _selectID ? "恭喜您回答正确" : "对不起回答错误"));
    }
}

void AnswerData::continueLive() {
    if (!checkActivityStart() || _curQuestion >= CONST_QUESTION_MAX) {
        _firstIndex = Resume::Ended;
        _isEnd = true;
        unScheduler();
    } else if (timerEnd_) {
        // The timer was not stopped, so a full 30 seconds begin. After a stop, AnswerCountDown
        // takes the time away into account instead.
        startTimer(CONST_ANSWER_TIME);
    } else {
        AnswerCountDown();
    }
    announceResult();
}

void AnswerData::announceResult() const {
    if (_curQuestion <= CONST_QUESTION_MAX) postEvent(event::Refresh_Answer_Result{});
}

}  // namespace zorvy
