/*
 * Provides the common part of the draw screens: the free or paid button, the score bar and the
 * ranking. openDraws has to run first, since it creates the ranking and the score bar that
 * setScore and onRankList write to. askForState sends the requests, and derived screens pass on
 * what they learn through setFreeTimes and setScore. onClose stops the ranking tick that openDraws
 * started.
 */
#include "screens/limitActivity/DailyFreeDrawViewLogic.h"

#include "base/Clock.h"
#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "model/activity/ActivityTimers.h"

namespace zorvy {
namespace {

constexpr double kDrawInterval = 0.3;
constexpr double kCountdownTick = 0.016;

}  // namespace

DailyFreeDrawViewLogic::DailyFreeDrawViewLogic(std::string layout, int activityType, int rankType)
    : ViewBaseLogic(std::move(layout), BASE_II_LYAER), activityType_(activityType), rankType_(rankType) {}

void DailyFreeDrawViewLogic::initNetListener() {
    registerNetListener<pb::DseRankList>([this](const pb::DseRankList& reply) { onRankList(reply); });
}

void DailyFreeDrawViewLogic::openDraws(std::string scoreFormat, std::string freeFormat) {
    freeFormat_ = std::move(freeFormat);
    // Read before the next line overwrites it, as onRankList needs the placeholder again for each
    // reply.
    rankFormat_ = text("Text_rank").getString();
    text("Text_rank").setString(BroadcastManager::concatStr(rankFormat_, {getLang("未上榜")}));
    ranking_ = make<TableViewLogic<pb::RankPlayer, LA_WolfCaveNode>>(
        *this, "list_rank", ListSettings{.gap = 3, .emptyNote = "txt_empty"}, std::move(scoreFormat));
    ranking_->reloadData({});
    scoreBar_.emplace(node("ProjectNode_1"), LimitActivityManager::getRewardPointByType(activityType_));
    setScore(0);
    checkFreeTimes();
    ActivityTimers::get().StarTickRankView(activityType_);
}

void DailyFreeDrawViewLogic::onClose() {
    ActivityTimers::get().StopTickRankView();
    ActivityTimers::get().clearFiveMinCD();
    ActivityTimers::get().clearCountdownCD();
}

void DailyFreeDrawViewLogic::sendRanking() {
    pb::DceRankList request;
    request.set_type(rankType_);
    sendRequest(request);
}

void DailyFreeDrawViewLogic::setFreeTimes(int count) {
    _freetimes = count;
    checkFreeTimes();
}

void DailyFreeDrawViewLogic::setScore(int score) {
    scoreBar_->setScore(score, LimitActivityManager::getRewardPointByType(activityType_).highScore);
}

void DailyFreeDrawViewLogic::checkFreeTimes() {
    button("Button_1_free").setVisible(_freetimes > 0);
    button("Button_1").setVisible(_freetimes <= 0);
    // setFreeTimes can come repeatedly with a count of 0; without this each call would leave one
    // more countdown running.
    unschedule(freeCountdown_);
    if (_freetimes > 0) {
        text("Text_free").setString(BroadcastManager::concatStr(freeFormat_, {std::to_string(_freetimes)}));
        return;
    }
    // Zero differs from the current time, so the call below writes the text at once.
    shownSecond_ = 0;
    showNextDay();
    freeCountdown_ = every(kCountdownTick, [this] { showNextDay(); });
}

void DailyFreeDrawViewLogic::showNextDay() {
    const std::int64_t now = Time::getTime();
    // The timer fires about sixty times a second, which keeps the change close to the turn of the
    // second; this test limits the writing to once per second.
    if (now == shownSecond_) return;
    shownSecond_ = now;
    text("Text_free").setString(Time::getFormatTime(Time::getCDNewDay() + 1, true));
}

void DailyFreeDrawViewLogic::sendDraw(const std::function<void()>& send) {
    const double now = Clock::get().monotonic();
    // A dropped draw does not move `lastDraw_`: after one sent at 10.0, a tap at 10.2 is dropped
    // and one at 10.4 goes out. The monotonic clock keeps changes of the system time out of this.
    if (lastDraw_ && now - *lastDraw_ < kDrawInterval) return;
    lastDraw_ = now;
    send();
}

void DailyFreeDrawViewLogic::onRankList(const pb::DseRankList& reply) {
    // Ranks count from 1; a rank of 0 is shown as not ranked.
    const std::string own = reply.rank() > 0 ? std::to_string(reply.rank()) : getLang("未上榜");
    text("Text_rank").setString(BroadcastManager::concatStr(rankFormat_, {own}));
    if (reply.type() != rankType_) return;
    ranking_->reloadData({reply.data().list().begin(), reply.data().list().end()}, true);
}

}  // namespace zorvy
