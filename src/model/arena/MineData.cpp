// The island's state, its tokens and its countdowns.

#include "model/arena/MineData.h"

#include "core/Lang.h"
#include "core/Scheduler.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/Wallet.h"
#include "core/events/AppEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/MineEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/arena/MineManager.h"
#include "model/arena/RankData.h"
#include "model/guild/GuildInfo.h"
#include "model/player/MailData.h"
#include "model/player/PlayerData.h"
#include "protocol/ranking.pb.h"
#include "routes/ArenaRoutes.h"
#include "routes/OpenIfBuilt.h"
#include "tables/SettingTables.h"

namespace zorvy {
namespace {

using Rules = MineManager::_CONST_VALUE;

constexpr int kRetrySeconds = 6;
// The mailid of the reports that setLoseGold books against the mine; it ignores reports with
// another one.
constexpr int kRobbedMail = 15;
constexpr Color kDone{0, 187, 83};
constexpr Color kMining{255, 255, 0};

int tokenSeconds() {
    return GlobalConfTemplate::valueOf(GlobalConf::MineTokenSeconds);
}

void askForToken() {
    sendRequest(pb::DceUpdateMineral{});
}

void showDot(bool visible) {
    postEvent(event::Notice_MainUI_Update{MenuNotice::mine, visible});
}

// Replies for another rank type are dropped here. The event carries the address of the reply and
// no copy, so a listener must copy what it wants to keep.
void onDseRankList(const pb::DseRankList& reply) {
    if (reply.type() != RankData::_CONST_MINE) return;
    RankData::get().setSelfRankData({reply.type(), reply.rank(), reply.score()});
    postEvent(event::Mine_Show_Rank{&reply});
}

}  // namespace

void MineData::init() {
    registerNetListener(&MineData::onDseInviteMineral);
    registerNetListener(&MineData::onDseUpdateMineralData);
    registerNetListener<pb::DseAssistMineralAward>([this](const pb::DseAssistMineralAward& reply) {
        // A refused claim leaves the assist and its countdown as they are. After a successful one
        // both go together: with no end time on record, checkHelpState has nothing to claim again.
        if (!reply.res()) return;
        package().clear_assistdata();
        assistAlarm_.stop();
    });
    registerNetListener(&MineData::onDseUpdateMineral);
    registerNetListener<pb::DseRankList>(onDseRankList);
    registerEventListener<event::Another_Day>([this] { onNewDay(); });
    registerEventListener<event::UserDataUpdate>([this] { setMineraltimes(PlayerData::get().mineral); });
}

// Until the first package comes this gives the shared default record, so readers need no null
// check, but each field then reads as its default.
const pb::DseUpdateMineralData& MineData::getCurProduceNum() const {
    return _MineData ? *_MineData : pb::DseUpdateMineralData::default_instance();
}

// For writers. It creates an empty record when there is none, and tests of _MineData pass from
// then on, so code that merely reads should call getCurProduceNum.
pb::DseUpdateMineralData& MineData::package() {
    return _MineData ? *_MineData : _MineData.emplace();
}

// The message replaces the old record whole, so what is derived from it is worked out again here.
// The targets and the token countdown are left alone when the message lacks their fields.
void MineData::onDseUpdateMineralData(const pb::DseUpdateMineralData& message) {
    _MineData = message;
    if (message.has_searchdata()) buildTargets();
    if (message.has_mineraltimes()) checkMineToken();
    checkHelpState();
    checkHelpAward();
    checkMainNotice();
    postEvent(event::Mine_All_Update{});
    showDot(getMineAwardNotice());
}

// Searches start at 1 because the count is also the n that getSearchGoldByID prices, while
// robberies start at 0. Without a record there is nothing to reset, and package() is avoided so
// that no empty one appears.
void MineData::onNewDay() {
    if (!_MineData) return;
    _MineData->set_assisttimes(1);
    _MineData->mutable_searchdata()->set_searchtimes(1);
    _MineData->set_robnum(0);
    postEvent(event::Mine_All_Update{});
}

void MineData::openIsland() {
    // The exchange lets the member list be requested on the first visit and skipped on later ones.
    if (!std::exchange(membersAsked_, true)) GuildInfo::reqGuildMemberList();
    // Comes before the view opens, so that the view does not start with expired results.
    checkTimeInvalid();
    openIfBuilt(route::Mine{});
}

// The player's mine.

void MineData::reqOccupy() const {
    if (getMineraltimes() < MineManager::USE::DIG) return showTips(getLang("mine_error_1"));
    sendRequest(pb::DceOccupyMineral{});
}

void MineData::reqAddTime() {
    if (PlayerData::get().cash < Rules::TYPE_7) return showPayDlg();
    sendRequest(pb::DceAddOccupyMineralTime{});
}

void MineData::reqEnd(bool force) {
    pb::DceEndMineral request;
    request.set_force(force);
    sendRequest(request);
}

std::int64_t MineData::getOccuptionEndTime() const {
    return getMineEndTime() - Time::getTime();
}

bool MineData::getHasLeave() const {
    return Time::getTime() - getSelfMine().starttime() >= MineManager::_Leave_time;
}

std::int64_t MineData::getAddTime() const {
    return std::int64_t{getSelfMine().addnum()} * Rules::TYPE_16;
}

// A mine is either absent, running while seconds are left, or finished from the second they reach
// 0. getMineStateColor makes the same choices, so the two must change together.
std::string MineData::getMineStateDes(bool assist) const {
    if (assist) return getLang(getHelpTime() > 0 ? "已经协助" : "未协助");
    if (!hasMine()) return getLang("未开采");
    return getLang(getOccuptionEndTime() > 0 ? "开采中" : "开采完");
}

Color MineData::getMineStateColor(bool assist) const {
    if (assist) return getHelpTime() > 0 ? kDone : palette::white;
    if (!hasMine()) return palette::white;
    return getOccuptionEndTime() > 0 ? kMining : kDone;
}

// Books one extension in the local record. The end moves by TYPE_16 hours, the same number that
// getAddTime counts for each extension. The sums are made in double or in 64 bits, so they do not
// overflow an int before saturate sees them.
void MineData::setAddCount() {
    pb::MineralData& mine = *package().mutable_data();
    mine.set_addnum(saturate(mine.addnum() + 1.0));
    mine.set_endtime(saturate(std::int64_t{mine.endtime()} + Rules::TYPE_16 * kSecondsPerHour));
    // The end has moved, and the alarm set for the old end would show the dot too early.
    checkMainNotice();
}

void MineData::setEndMineData() {
    package().clear_data();
    checkMainNotice();
}

// Sets the alarm that shows the dot when mining ends. The old alarm is stopped first, so a mine
// that was extended or collected leaves no stale one behind. A finished mine gets no alarm.
void MineData::checkMainNotice() {
    miningAlarm_.stop();
    if (const std::int64_t left = getOccuptionEndTime(); hasMine() && left > 0) {
        miningAlarm_.set(static_cast<double>(left), [] { showDot(true); });
    }
}

// Tokens.

void MineData::setMineraltimes(int times) {
    package().set_mineraltimes(times);
    // At the cap no countdown runs and the period start grows old. When a token is then spent, the
    // new period has to begin now. With tokens of 600 seconds, a start at 1000 and a spend at
    // 5000, the start becomes 5000 and the countdown 600. The count is stored first because
    // checkMineToken reads it.
    if (times < Rules::TYPE_2 && package().has_recoverytime() && GetTokenRecoverTime() == 0) {
        package().set_recoverytime(saturate(Time::getTime()));
        checkMineToken();
    }
}

std::int64_t MineData::GetTokenRecoverTime() const {
    return std::max<std::int64_t>(0, tokenSeconds() - (Time::getTime() - getCurProduceNum().recoverytime()));
}

// The token under way needs just its remaining time, the others a full period each. With 3
// missing, 600 seconds a token and 200 left on the current one, the answer is 2 * 600 + 200 =
// 1400. At or above the cap it is 0.
std::int64_t MineData::getAllRestortTime() const {
    const std::int64_t missing = std::int64_t{Rules::TYPE_2} - getMineraltimes();
    return missing > 0 ? (missing - 1) * tokenSeconds() + GetTokenRecoverTime() : 0;
}

void MineData::checkMineToken() {
    // Stopping first keeps at most one countdown alive, and none once the cap is reached.
    tokenAlarm_.stop();
    if (const std::int64_t wait = GetTokenRecoverTime(); getMineraltimes() < Rules::TYPE_2 && wait > 0) {
        tokenAlarm_.set(static_cast<double>(wait), askForToken);
    }
}

// A granted token moves the period start on by one period, not to the present, so time already
// waited counts towards the next. With 600 seconds a token, a start at 1000 and an answer at 2300,
// the start becomes 1600 and another token is due; the next answer makes it 2200 and leaves 500
// seconds to count down.
void MineData::onDseUpdateMineral(const pb::DseUpdateMineral& reply) {
    if (reply.res()) {
        package().set_mineraltimes(saturate(getMineraltimes() + 1.0));
        package().set_recoverytime(saturate(std::int64_t{package().recoverytime()} + tokenSeconds()));
        checkMineToken();
        // After a long stay in the background more than one is due, and no countdown would run for the rest. The
        // server grants them one answer at a time, and each is counted here as it comes.
        if (getMineraltimes() < Rules::TYPE_2 && GetTokenRecoverTime() == 0) askForToken();
        postEvent(event::Mine_Update_Token{});
        postEvent(event::Mine_Restore_token{});
    } else if (std::exchange(tokenRetried_, false)) {
        // The retry was refused too, so the whole package is fetched to replace the local count
        // and period start.
        sendRequest(pb::DceUpdateMineralData{});
    } else {
        // A first refusal is answered with one more request after a pause. The flag is set when
        // that request goes out, so that the next refusal takes the branch above.
        Scheduler::get().scheduleOnce(
            [this] {
                askForToken();
                tokenRetried_ = true;
            },
            kRetrySeconds);
    }
}

// The player's assist.

void MineData::sendHelpAward() {
    sendRequest(pb::DceAssistMineralAward{});
}

// Gives 0 when there is no assist, but 0 or less when one is over. Code that must tell these apart
// has to test has_endtime as well, as checkHelpState does.
std::int64_t MineData::getHelpTime() const {
    const pb::AssistMineralData& assist = getCurProduceNum().assistdata();
    return assist.has_endtime() ? assist.endtime() - Time::getTime() : 0;
}

std::string MineData::getHelpName() const {
    const pb::RelationData& owner = getCurProduceNum().assistdata().data();
    return owner.has_name() ? owner.name() : getLang("无");
}

void MineData::setAssisttimes() {
    package().set_assisttimes(saturate(getAssisttimes() + 1.0));
}

void MineData::checkHelpState() const {
    // An assist that ends this very second is over too: its countdown would have nothing left to run.
    if (getCurProduceNum().assistdata().has_endtime() && getHelpTime() <= 0) sendHelpAward();
}

// The counterpart of checkHelpState: an assist still running gets an alarm that claims it at its
// end.
void MineData::checkHelpAward() {
    assistAlarm_.stop();
    if (const std::int64_t left = getHelpTime(); left > 0) assistAlarm_.set(static_cast<double>(left), sendHelpAward);
}

// Battle reports.

void MineData::reqBattleLog() {
    if (MailData::get().battleLog(MailKind::Mine).received) return;
    pb::DceMailList request;
    request.set_type(static_cast<int>(MailKind::Mine));
    sendRequest(request);
}

void MineData::reqReply(const std::string& mailId, int type) {
    pb::DceMailBattleReply request;
    request.set_mailid(mailId);
    request.set_type(type);
    sendRequest(request);
}

// Sorts a copy, so the list in MailData keeps its order. The sort has to come before
// justShowEight, which thereby receives the newest reports first.
std::vector<pb::MailData> MineData::getBattleLogData() {
    std::vector<pb::MailData> reports = MailData::get().battleLog(MailKind::Mine).mails;
    sortOn(reports, SortOrder::Descending, &pb::MailData::time);
    MailData::get().justShowEight(reports);
    return reports;
}

void MineData::setMineBattleReply(const pb::DseMailBattleReply& reply) {
    MailData::get().saveMailBattleLog(reply);
}

void MineData::setUnreadmail(int count) {
    package().set_unreadmail(count);
}

bool MineData::hasRobberRegion(const pb::MailData& report) {
    return report.paramlist_size() > 2 && !report.paramlist(1).empty();
}

// Of three parameters the third is the gold, of two the second; with fewer the loss is 0.
int MineData::getLostGold(const pb::MailData& report) {
    // The robber's region, when the report has its place, comes before the gold, even when it is left empty.
    const int at = report.paramlist_size() > 2 ? 2 : 1;
    return report.paramlist_size() > at ? checkint(report.paramlist(at)) : 0;
}

// The loss is added to losegold, which the gold formulas subtract, so what the mine holds drops at
// once without a new package.
void MineData::setLoseGold(const pb::MailData& report) {
    if (report.mailid() != kRobbedMail || !getSelfMine().has_losegold()) return;

    const int lost = getLostGold(report);
    pb::MineralData& mine = *package().mutable_data();
    mine.set_losegold(saturate(std::int64_t{mine.losegold()} + lost));
    mine.set_robbednum(saturate(mine.robbednum() + 1.0));
    postEvent(event::Mine_All_Update{});
}

}  // namespace zorvy
