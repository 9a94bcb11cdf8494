/*
 * Runs the daily quiz in one view with a lobby panel and a question panel, keeping its progress in
 * the shared AnswerData. Two server replies, the question list and the player's rank, must both
 * arrive before the lobby offers a start. From there start shows a question, pick sends the
 * answer, and the Refresh_Answer_Result event leads through afterAnswer to the next question or
 * back to the lobby. answering_ tells which of the two panels is live, and a tick each second
 * updates the countdown or redraws a lobby that has gone stale.
 */
#include "screens/quiz/AnswerViewLogic.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/ContestEvents.h"
#include "model/modes/AnswerData.h"
#include "net/NetMessageSystem.h"
#include "protocol/quiz.pb.h"
#include "tables/QuizTables.h"

namespace zorvy {
namespace {

constexpr int kAnswers = 3;
constexpr int kRankingRows = 10;

AnswerData& quiz() {
    return AnswerData::get();
}

}  // namespace

AnswerViewLogic::AnswerViewLogic() : ViewBaseLogic("quiz/AnswerView", BASE_II_LYAER) {}

void AnswerViewLogic::initNetListener() {
    registerNetListener<pb::DseQuestionList>([this](const pb::DseQuestionList& list) {
        // Replaces the held list, so a repeated reply does not pile up questions.
        quiz()._questionList.assign(list.questionlist().begin(), list.questionlist().end());
        listHeld_ = true;
        refresh();
    });
    registerNetListener<pb::DseQuestionRank>([this](const pb::DseQuestionRank& rank) {
        quiz()._questionRank = rank;
        // The question that was open when the game last closed is given up, once.
        if (!std::exchange(rankHeld_, true)) quiz().checkAnswerExitGame();
        refresh();
    });
}

void AnswerViewLogic::initEventListener() {
    // The next question waits for this event; a tap on an answer does not move the quiz on by
    // itself.
    registerEventListener<event::Refresh_Answer_Result>([this] { afterAnswer(); });
    registerEventListener<event::Answer_Close>([this] { closeView(); });
}

void AnswerViewLogic::onOpen() {
    closeOnClick("btn_close");
    onClick("btn_start", [this] { start(); });
    for (int answer = 1; answer <= kAnswers; ++answer) {
        onClick(fmt::format("btn_answer{}", answer), [this, answer] { pick(answer); });
    }
    // The view starts in the lobby. The requests go out last, when the buttons and panels are set.
    node("panel_question").setVisible(false);
    node("panel_lobby").setVisible(true);
    everySecond([this] { tick(); });
    sendRequest(pb::DceQuestionRank{});
    sendRequest(pb::DceQuestionList{});
}

void AnswerViewLogic::onClose() {
    // A quiz that ran to its end has already cleared answering_, so nothing is broken off then.
    if (!answering_) return;
    // Leaving breaks the quiz off: the open question is given up, and nothing is answered for the player while away.
    // Coming back within the time that its timer had left gives the next question what remains of it.
    quiz()._outTime = Time::getTime();
    quiz()._countdownTime = quiz().getCurCountTime().value_or(0);
    quiz().setBreakIndex();
}

// Score, rank and ranking are redrawn on any call. The start button and its note wait for both
// replies and stay untouched while a question is open.
void AnswerViewLogic::refresh() {
    const pb::DseQuestionRank& rank = quiz()._questionRank;
    text("txt_score").setString(std::to_string(rank.score()));
    text("txt_rank").setString(rank.rank() > 0 ? std::to_string(rank.rank()) : getLang("未上榜"));
    showRanking();
    if (!listHeld_ || !rankHeld_ || answering_) return;
    // Noted ahead of the early returns below, so that tick knows the hours and day of whichever
    // lobby state was drawn. Noting it later would make a closed or finished lobby redraw each
    // second.
    lobbyDrawnFor_ = {AnswerData::checkActivityStart(), AnswerData::getCurDay()};
    const AnswerData::DayState state = quiz().checkAnswerCurState(rank);
    Button& go = button("btn_start");
    Label& note = text("txt_state");
    if (state == AnswerData::DayState::Taken) {
        note.setString(getLang("今日答题已完成，明天再来吧"));
        go.setVisible(false);
        return;
    }
    // Undoes the hiding done for a day already taken, once a new day makes the quiz available
    // again.
    go.setVisible(true);
    if (!AnswerData::checkActivityStart()) {
        note.setString(getLang("答题时间为每日9:00至22:00"));
        go.setEnabled(false);
        go.setBright(false);
        return;
    }
    go.setEnabled(true);
    go.setBright(true);
    // A quiz to resume without an answered question is worded as a fresh start. With 7 answered,
    // the note names question 7 and start goes on with question 8.
    const bool resume = state == AnswerData::DayState::ToResume && rank.answerindex() > 0;
    note.setString(resume ? formatLang(getLang("已答到第%d题"), rank.answerindex())
                          : getLang("共20题，每题30秒，答得越快得分越高"));
    go.setCaption(getLang(resume ? "继续答题" : "开始答题"));
}

void AnswerViewLogic::showRanking() {
    const std::vector<pb::RankPlayer> ranking = AnswerData::getTopTenByList(quiz()._questionRank.ranklist());
    node("txt_empty").setVisible(ranking.empty());
    for (int row = 1; row <= kRankingRows; ++row) {
        Node& line = node(fmt::format("rank_{}", row));
        line.setVisible(row <= std::ssize(ranking));
        if (row > std::ssize(ranking)) continue;
        const pb::RankPlayer& entry = ranking[static_cast<std::size_t>(row - 1)];
        // An entry without a positive rank shows its line number as its place.
        line.child<Label>("txt_place").setString(std::to_string(entry.rank() > 0 ? entry.rank() : row));
        line.child<Label>("txt_name").setString(entry.name());
        line.child<Label>("txt_points").setString(std::to_string(entry.score()));
    }
}

void AnswerViewLogic::start() {
    AnswerData& data = quiz();
    const pb::DseQuestionRank& rank = data._questionRank;
    // The server keeps the record of a quiz finished on an earlier day until today's first answer.
    const bool earlierDay = rank.finish() && rank.lastday() != AnswerData::getCurDay();
    const int answered = earlierDay ? 0 : rank.answerindex();
    if (answered >= AnswerData::CONST_QUESTION_MAX) return;
    answering_ = true;
    data._hasBreak = AnswerData::Answering::Live;
    data._curQuestion = answered + 1;
    data._selectID = 0;
    // Questions count from 1, so 0 matches none of them and the first pick gets through.
    data._click = 0;
    data._isEnd = false;
    // The countdown starts before showQuestion, whose closing tick already displays the time left.
    data.AnswerCountDown();
    node("panel_lobby").setVisible(false);
    node("panel_question").setVisible(true);
    showQuestion();
}

void AnswerViewLogic::showQuestion() {
    AnswerData& data = quiz();
    // The quiz position is first turned into the id of a library question. When that finds no
    // question, the texts become "--" and the buttons still work.
    const QuestionLibDataTemplate* question =
        AnswerData::getQuestionDataByID(data.getCurQuestionByID(data._curQuestion));
    text("txt_number").setString(formatLang(getLang("第%d/%d题"), data._curQuestion, AnswerData::CONST_QUESTION_MAX));
    text("txt_question").setString(question ? question->question : "--");
    for (int answer = 1; answer <= kAnswers; ++answer) {
        Button& choice = button(fmt::format("btn_answer{}", answer));
        choice.setCaption(question ? question->a[answer - 1] : "--");
        // Releases the buttons that pick locked and marked for the question before.
        choice.setEnabled(true);
        choice.setSelected(false);
    }
    // Draws the countdown at once instead of up to a second later.
    tick();
}

void AnswerViewLogic::pick(int answer) {
    AnswerData& data = quiz();
    // _click holds the number of the last question answered, so a second tap on the same question
    // sends nothing.
    if (!answering_ || data._click == data._curQuestion) return;
    data._selectID = answer;
    data._click = data._curQuestion;
    for (int other = 1; other <= kAnswers; ++other) {
        Button& choice = button(fmt::format("btn_answer{}", other));
        choice.setSelected(other == answer);
        choice.setEnabled(false);
    }
    pb::DceQuestionAnswer request;
    request.set_answer(answer);
    // The id sent is the question's position in today's quiz, not its id in the question library.
    request.set_id(data._curQuestion);
    // The score is worked out at the moment of the tap, after the choice has been stored.
    request.set_score(data.getAnswerScore());
    sendRequest(request);
}

void AnswerViewLogic::afterAnswer() {
    // A result that arrives after the quiz has ended, or before it starts, changes nothing.
    if (!answering_) return;
    AnswerData& data = quiz();
    if (data._isEnd || data._curQuestion >= AnswerData::CONST_QUESTION_MAX) {
        answering_ = false;
        data.unScheduler();
        node("panel_question").setVisible(false);
        node("panel_lobby").setVisible(true);
        showTips(getLang("答题结束"));
        // With answering_ already false, the reply to this request makes refresh redraw the lobby
        // for the finished quiz.
        sendRequest(pb::DceQuestionRank{});
        return;
    }
    data.nextQuestion();
    // _click keeps the answered number, so pick opens again as soon as _curQuestion differs from
    // it.
    data._selectID = 0;
    showQuestion();
}

void AnswerViewLogic::tick() {
    // The lobby opens and closes with the quiz's hours, and a day's quiz taken is forgotten at the server's midnight.
    if (!answering_) {
        const std::pair now{AnswerData::checkActivityStart(), AnswerData::getCurDay()};
        // The value is empty until the lobby is first drawn in full, so no redraw comes earlier.
        // When the hours begin, {false, day} turns into {true, day} and the start button is
        // enabled.
        if (lobbyDrawnFor_ && *lobbyDrawnFor_ != now) refresh();
        return;
    }
    const std::optional<int> left = quiz().getCurCountTime();
    // Without a running countdown the label is blanked.
    text("txt_countdown").setString(left ? formatLang(getLang("剩余%d秒"), *left) : "");
}

}  // namespace zorvy
