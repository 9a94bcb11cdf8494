// The daily quiz: twenty questions a day from the bank, each answered once and in turn, and the score they earn.
#include <algorithm>
#include <functional>
#include <vector>

#include "protocol/quiz.pb.h"
#include "tables/QuizTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Calendar.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Tasks.h"

namespace zorvy::sandbox {
namespace {

constexpr int kQuestions = 20;
constexpr int kMaxScore = 10;
constexpr int kTooLate = 6;
constexpr int kRankedOthers = 4;
constexpr int kBestOtherScore = 180;
constexpr int kScoreStep = 30;

pb::DseQuestionRank& record() {
    return saved<pb::DseQuestionRank>();
}

/// The same twenty questions all day, and others the next.
void listQuestions(pb::DseQuestionList& list) {
    const auto bank = QuestionLibDataTemplate::all();
    if (bank.empty()) return;
    for (int place = 0; place < kQuestions; ++place) {
        list.add_questionlist(bank[(dayNumber() * 7 + place * 13) % bank.size()].id);
    }
}

/// A few of the cast have taken today's quiz with fixed scores; the player stands among them by his own.
void describeRecord(pb::DseQuestionRank& rank) {
    // A quiz left unfinished ends with its day; a finished one stays the last taken until the next day's first answer.
    if (record().finish() || record().lastday() == dayNumber()) rank.CopyFrom(record());
    const auto entry = [](const OtherPlayer& who, int score) {
        pb::RankPlayer ranked;
        ranked.set_uid(who.uid);
        ranked.set_name(who.name);
        ranked.set_level(who.level);
        ranked.set_score(score);
        return ranked;
    };
    std::vector<pb::RankPlayer> entries;
    for (int place = 0; place < kRankedOthers && place < std::ssize(cast()); ++place) {
        entries.push_back(entry(cast()[place], kBestOtherScore - place * kScoreStep));
    }
    const OtherPlayer self = playerAsOther();
    if (rank.score() > 0) entries.push_back(entry(self, rank.score()));
    std::ranges::stable_sort(entries, std::greater{}, &pb::RankPlayer::score);
    rank.set_rank(0);
    for (int place = 0; place < std::ssize(entries); ++place) {
        entries[place].set_rank(place + 1);
        if (entries[place].uid() == self.uid) rank.set_rank(place + 1);
        *rank.mutable_ranklist()->add_list() = entries[place];
    }
}

/// Only the next question of the day can be answered; a right answer earns what the client says it is worth.
void answer(const pb::DceQuestionAnswer& request, pb::DseQuestionAnswer& reply) {
    pb::DseQuestionRank& rank = record();
    if (rank.lastday() != dayNumber()) {
        rank.Clear();
        rank.set_lastday(dayNumber());
    }
    if (rank.finish() || request.id() != rank.answerindex() + 1) {
        reply.set_res(kTooLate);
        return;
    }
    pb::DseQuestionList today;
    listQuestions(today);
    const int question = request.id() <= today.questionlist_size() ? today.questionlist(request.id() - 1) : 0;
    const QuestionAnswerDataTemplate* right = QuestionAnswerDataTemplate::find(question);
    if (right && right->answer == request.answer()) {
        rank.set_score(rank.score() + std::clamp(request.score(), 1, kMaxScore));
    }
    rank.set_answerindex(request.id());
    rank.set_answertime(now());
    rank.set_answernum(rank.answernum() + 1);
    if (request.id() >= kQuestions) rank.set_finish(true);
    countMission(DailyMission::Quiz);
}

}  // namespace

void installQuiz() {
    publishView<pb::DseQuestionList>(listQuestions, FirstPush::WhenAsked);
    publishView<pb::DseQuestionRank>(describeRecord, FirstPush::WhenAsked);
    handle(answer);
}

}  // namespace zorvy::sandbox
