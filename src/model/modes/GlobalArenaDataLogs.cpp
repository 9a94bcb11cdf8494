// The cross-server arena's battle logs, its highlights, and the ladder's pinned position.
#include "model/modes/GlobalArenaData.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/UserDefaultHelper.h"
#include "core/Utils.h"
#include "core/events/BattleEvents.h"
#include "core/events/GlobalArenaEvents.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/player/MailData.h"
#include "tables/BattleTypes.h"
#include "tables/StageIds.h"

namespace zorvy {
namespace {

// Mail messages of other kinds reach the same handlers, so requests carry this kind and replies
// are filtered by it.
constexpr int kLogKind = static_cast<int>(MailKind::GlobalArena);
constexpr int kArenaHighlights = 1;

/// About three times the real count, blurred so that it does not show as a multiple.
std::int64_t shownViews(const pb::GlobalBattleReplyInfo& record) {
    // The extra 0 to 2 depends on the record's time and count alone, so the same record shows the
    // same number each time. With 10 views and time 1000 it is 30 + 1000 % 110 % 3, which gives
    // 31. Adding 100 keeps the divisor above zero.
    const std::int64_t views = std::max(record.readtimes(), 0);
    return views * 3 + std::max(record.time(), 0) % (views + 100) % 3;
}

// Reads the text that setLockData() writes, in the order locked, offset, grade: "1_250_4" is
// locked at 250 in grade 4.
GlobalArenaLock savedLock() {
    std::vector<std::string> pieces =
        split(UserDefaultHelper::get().getString(UserDefaultHelper::KEY::GLOBALARENA_LOCK), '_');
    // A setting that was never saved or is too short yields fewer pieces. The resize ensures that
    // all three can be indexed.
    pieces.resize(3);
    GlobalArenaLock lock{.locked = toNumber(pieces[0]) == 1.0, .offPos = toNumber(pieces[1])};
    if (toNumber(pieces[2])) lock.gradeid = checkint(pieces[2]);
    return lock;
}

}  // namespace

// The flag is set by the reply and not here, so calls made before it arrives each send a request.
void GlobalArenaData::requestBattleLog() {
    if (logsArrived_) return;
    pb::DceMailList request;
    request.set_type(kLogKind);
    sendRequest(request);
}

void GlobalArenaData::setBattleLogData(std::vector<GlobalArenaLog> logs) {
    logs_ = std::move(logs);
    // The mark goes by position, so the logs must come in newest first. With a limit of 50, the
    // 51st log and those after it are marked.
    for (int i = 0; i < std::ssize(logs_); ++i) logs_[i].exceed = i >= MailData::MAIL_LIMIT_NUM;
    postEvent(event::GlobalArenaBattleLogChange{});

    const int unread = getBattleLogUnreadNum();
    // A count above zero is announced only while the arena is open. Zero is announced regardless,
    // so that an earlier count can be taken back.
    if (unread == 0 || GlobalArenaManager::get().isOpen())
        postEvent(event::GlobalArenaUnreadBattleLog{unread > 0, unread});
}

int GlobalArenaData::getBattleLogUnreadNum() const {
    return static_cast<int>(
        std::ranges::count_if(logs_, [](const GlobalArenaLog& log) { return !log.isAttack && !log.mail.readed(); }));
}

void GlobalArenaData::clearBattleLogUnreadNum() {
    // The server is told every time: it also keeps attack reports unread, which never count here.
    for (GlobalArenaLog& log : logs_) log.mail.set_readed(true);
    // The local marks are already set, so getBattleLogUnreadNum() gives 0 to whoever hears this.
    // The server's answer is not awaited.
    postEvent(event::GlobalArenaUnreadBattleLog{});
    pb::DceReadMailList request;
    request.set_type(kLogKind);
    sendRequest(request);
}

void GlobalArenaData::onDseMailList(const pb::DseMailList& list) {
    if (list.type() != kLogKind) return;
    // Set before the test for an empty list, because an empty answer is an answer too and need not
    // be asked for again.
    logsArrived_ = true;
    if (list.maillist().empty()) return;
    std::vector<GlobalArenaLog> logs;
    for (const pb::MailData& mail : list.maillist()) logs.push_back(GlobalArenaLog::of(mail));
    // Must come before setBattleLogData(), which marks logs by their position.
    sortOn(logs, SortOrder::Descending, [](const GlobalArenaLog& log) { return log.mail.time(); });
    setBattleLogData(std::move(logs));
}

void GlobalArenaData::onDseAddMail(const pb::DseAddMail& news) {
    if (news.type() != kLogKind || !news.has_mail()) return;
    // Works on a copy and goes through the setter, so that the new log in front shifts the limit
    // marks and the unread count is announced anew. logsArrived_ is left alone: one new mail does
    // not stand for the full list.
    std::vector<GlobalArenaLog> logs = logs_;
    logs.insert(logs.begin(), GlobalArenaLog::of(news.mail()));
    setBattleLogData(std::move(logs));
}

void GlobalArenaData::requestGlobalReplayList(bool onlySend) {
    pb::DceGlobalBattleReplyList request;
    request.set_type(kArenaHighlights);
    sendRequest(request, {.onlySend = onlySend});
}

void GlobalArenaData::requestGlobalReplay(const std::string& id, int globalid) {
    pb::DceGlobalBattleReply request;
    request.set_id(id);
    request.set_globalid(globalid);
    // A later request replaces this id, so of several requests just the last one gets its replay
    // played.
    askedReplay_ = id;
    sendRequest(request);
}

void GlobalArenaData::setGlobalReplayList(std::vector<GlobalArenaHighlight> list) {
    highlights_ = std::move(list);
    postEvent(event::GlobalArenaGlobalReplayChange{});
}

void GlobalArenaData::onDseGlobalBattleReplyList(const pb::DseGlobalBattleReplyList& list) {
    if (list.type() != kArenaHighlights) return;
    std::vector<GlobalArenaHighlight> highlights;
    // The shown count is worked out once, on arrival, and kept with the row.
    for (const pb::GlobalBattleReplyInfo& record : list.infolist()) highlights.push_back({record, shownViews(record)});
    sortOn(highlights, SortOrder::Descending, [](const GlobalArenaHighlight& entry) { return entry.record.time(); });
    setGlobalReplayList(std::move(highlights));
}

void GlobalArenaData::onDseGlobalBattleReply(const pb::DseGlobalBattleReply& reply) {
    // The tournament asks for replays of the same kind, and hears the answers to its own.
    if (!askedReplay_ || (reply.info().has_id() && reply.info().id() != *askedReplay_)) return;
    // Cleared before the outcome is judged, so a second answer to the same request is ignored.
    askedReplay_.reset();
    if (reply.res() > 0 || !reply.info().has_battleinfo()) {
        // The list is fetched again because it still offers a replay that can no longer be played.
        requestGlobalReplayList();
        return showTips(getLang("该精彩对决已过期"));
    }
    const pb::GlobalBattleReplyInfo& record = reply.info();
    pb::DseBattleStart start;
    start.set_type(BATTLE_TYPE_GLOBALARENA);
    start.set_targetid(record.defplayer().uid());
    start.set_star(record.iswin() ? kStarsPerStage : 0);
    *start.mutable_atkplayer() = record.atkplayer();
    *start.mutable_defplayer() = record.defplayer();
    // The replay uses the same event as a live battle, and the extras mark it as coming from a
    // log. Its pointers lead into the reply and to a local, so they hold only for the duration of
    // this handler.
    postEvent(event::Battle_GlobalArena_Start{.info = &record.battleinfo(),
                                              .battleStart = &start,
                                              .extras = {.fromLog = true, .globalReplay = true, .win = record.iswin()},
                                              .bgId = GlobalArenaManager::getBattleBg()});
}

// It is read on first use, after the login, so that the setting is the player's and not the device's.
const GlobalArenaLock& GlobalArenaData::getLockData() {
    if (!lock_) lock_ = savedLock();
    return *lock_;
}

void GlobalArenaData::setLockData(GlobalArenaLock data) {
    lock_ = data;
    // The layout must match savedLock(). The d format writes the flag as 1 or 0 instead of true or
    // false, which is what the reader compares with. A missing offset or grade is written as 0.
    UserDefaultHelper::get().setString(
        UserDefaultHelper::KEY::GLOBALARENA_LOCK,
        fmt::format("{:d}_{}_{}", data.locked, numberText(data.offPos.value_or(0)), data.gradeid.value_or(0)));
    postEvent(event::GlobalArenaLockChange{});
}

}  // namespace zorvy
