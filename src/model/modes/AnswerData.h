#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Alarm.h"
#include "model/modes/SecondGate.h"
#include "net/Model.h"
#include "protocol/quiz.pb.h"

namespace zorvy {

struct QuestionLibDataTemplate;

/// The daily quiz: its hours, the hidden question timer, the verdict on each answer, and giving up the question that
/// was open when the player left the quiz or the app closed. Questions and answers are numbered from 1, as on the wire.
class AnswerData : public Model<AnswerData> {
public:
    static constexpr int CONST_QUESTION_MAX = 20;
    static constexpr int CONST_ANSWER_TIME = 30;

    enum class DayState { NotTaken = 1, Taken, InProgress, ToResume };
    enum class Answering { Idle = 1, Live = 2, StopAfterReply = 3, BrokenOff = 5, ResumedAfterExit = 6 };
    enum class Resume { Undecided, Ended, Yes };

    void init();

    static const QuestionLibDataTemplate* getQuestionDataByID(int id);
    /// The bank's id of today's n-th question: `n` itself until the list is known, and 0 beyond its end.
    int getCurQuestionByID(int n) const;
    /// Every entry of the ranking.
    static std::vector<pb::RankPlayer> getTopTenByList(const pb::RankPlayerList& ranking);
    void nextQuestion() { ++_curQuestion; }

    // The clock of the whole quiz.

    static constexpr int getActivityTime() { return CONST_QUESTION_MAX * CONST_ANSWER_TIME; }
    /// The quiz starts without a countdown.
    static constexpr int getCountdownStart() { return 0; }
    /// Whether now is within the opening hours.
    static bool checkActivityStart();
    static std::int64_t getCurDay();
    void handleTime(std::int64_t start);
    /// Once a second, the question's countdown from 29 to 0; in between, nothing.
    std::optional<int> handleTita();
    /// Whether that countdown is about to turn over, or just has.
    bool checkDeviation() const;
    /// True once a second.
    bool timeChange() { return changeGate_.pass(); }
    std::int64_t getTimePassed() const { return passed_; }
    /// Whether the quiz runs; if so, it also moves `_curQuestion` to where the clock stands.
    bool checkActivityTime();
    bool checkActivityEnd() const { return !running_; }

    // The question timer.

    int getAnswerTime() const;
    void AnswerCountDown();
    void unScheduler();
    std::optional<int> getCurCountTime() const;
    /// The score of an answer given now.
    int getAnswerScore() const;
    /// Answers for a player whose time is up.
    void startNextQuestion();

    // Breaking off and resuming.

    DayState checkAnswerCurState(const pb::DseQuestionRank& rank);
    bool isTimeout();
    void setBreakIndex();
    /// Remembers a question, by default the open one, across a restart.
    void saveNextQuestion(std::optional<int> value = {});
    void checkAnswerExitGame();

    // The screens write these.
    int _curQuestion = 0;
    std::vector<int> _questionList;
    pb::DseQuestionRank _questionRank;
    int _selectID = 0;          ///< the answer picked
    int _click = 0;             ///< the last question that the player answered in person
    std::int64_t _outTime = 0;  ///< when the player left the screen
    int _countdownTime = 0;     ///< what the timer had left then
    Answering _hasBreak = Answering::Idle;
    Resume _firstIndex = Resume::Undecided;
    bool _isEnd = false;
    int _lastQuestion = 0;
    bool _AnswerResult = false;
    bool _isBreak = false;

private:
    void startTimer(int seconds);
    void onDseQuestionAnswer(const pb::DseQuestionAnswer& reply);
    void showVerdict() const;
    void continueLive();
    void announceResult() const;

    bool running_ = false;
    std::int64_t start_ = 0;
    std::int64_t passed_ = 0;
    int countdown_ = 0;
    SecondGate stepGate_;
    SecondGate changeGate_;

    Alarm timer_;
    std::optional<double> timerEnd_;  ///< by the device's clock
};

}  // namespace zorvy
