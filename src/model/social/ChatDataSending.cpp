/*
 * Takes a chat line from the player's input to the server and acts on the reply. checkRequest puts
 * the text through the level, activeness and price rules, and sendMsg stops repeats. onDseChat
 * then counts the accepted line in _times, which the next activeness and price checks read. On a
 * second path, sendChatAction answers a guild call for help and marks the notice at once, and
 * onDseChatAction takes the mark back if the notice can be answered again.
 */
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/Wallet.h"
#include "model/arena/MineManager.h"
#include "model/guild/GuildInfo.h"
#include "model/player/AreaLinks.h"
#include "model/player/PlayerData.h"
#include "model/player/TaskData.h"
#include "model/social/ChatData.h"
#include "model/social/ChatPanel.h"
#include "model/social/SocialReplies.h"
#include "model/text/SensitiveWordManager.h"
#include "protocol/guild.pb.h"
#include "tables/ChatTables.h"

namespace zorvy {
namespace {

using LABEL = ChatData::LABEL;

constexpr int kRepeatWindow = 2 * kSecondsPerHour;
/// Frees a player from the activeness rule and from the price.
constexpr int kTrustedVipLevel = 3;
/// From this level the last row of the limits holds.
constexpr int kTopLivenessLevel = 40;
// A marker in freeTimes, not a count. It is tested by itself, since _times < -1 would fail and
// lead to the price.
constexpr int kUnlimited = -1;
constexpr int kReceiverSearch = 2;

// The texts for 11 and 12 need an argument, so onDseChat handles both codes before the general
// refusal.
constexpr int kLivenessTooLow = 11;
constexpr int kBanned = 12;
constexpr int kNoticeOpenAgain = 10;

/// Whether a message on that channel counts towards the day's free ones.
bool isCounted(int label) {
    return label == LABEL::WORLD || label == LABEL::CAMP || label == LABEL::PRIVATE;
}

// The last row in table order whose level the player has reached wins, so the rows must ascend.
// With rows at 10 and 20, say, level 15 takes the row of 10. Below the first row the answer is 0,
// and the price applies from the first message.
int freeMessages(int level) {
    int free = 0;
    for (const ChatLimitTemplate& row : ChatLimitTemplate::all()) {
        if (row.level <= level) free = row.freeTimes;
    }
    return free;
}

/// The text key of the reason why the player cannot assist at a mine; null when there is none.
const char* mineAssistRefusal(const ChatEntry& notice) {
    const ModeLink::MineAssists assists = ModeLink::get().mineAssists();
    if (PlayerData::get().level < MineManager::openLevel) return "金矿争夺28级开启";
    if (assists.given > MineManager::_CONST_VALUE::TYPE_16) return "mine_help_error";
    if (notice.isOwn()) return "mine_invite_error_10";
    return assists.assisting ? "mine_help_error_1" : nullptr;
}

std::string localDateTime(std::int64_t milliseconds) {
    const Date date = Time::getDeviceDate(milliseconds / 1000);
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", date.year, date.month, date.day, date.hour, date.min,
                       date.sec);
}

void onDseBlackListOpt(const pb::DseBlackListOpt& reply) {
    // The server refuses with a code above 0; 0 and below are done.
    if (reply.res() > 0) return showRefusal("blackList_error_", reply.res());
    showTips(getLang(reply.type() == static_cast<int>(ChatData::BlockChange::Add) ? "添加成功" : "操作成功"));
    postEvent(event::Chat_Update{});
    postEvent(event::Main_Chat_Update{});
}

void onDseGuildInvite(const pb::DseGuildInvite& reply) {
    // As with the chat's other replies, a code above 0 refuses and 0 and below are done.
    if (reply.res() <= 0) return showTips(getLang("邀请发送成功"));
    const std::map<int, std::string_view> refusals{
        {3, "阵营不同"},         {4, "该玩家未到18级,无法加入军团"}, {5, "对方已加入军团"},
        {6, "军团成员已达上限"}, {7, "军团申请列表已达上限"},        {8, "该玩家已经收到过本军团的邀请"},
    };
    // A code without an entry shows nothing; contains() is asked first because at() throws on a
    // missing key.
    if (refusals.contains(reply.res())) showTips(getLang(refusals.at(reply.res())));
}

}  // namespace

void ChatData::initSending() {
    registerNetListener(&ChatData::onDseChat);
    registerNetListener(&ChatData::onDseChatAction);
    registerNetListener<pb::DseBlackListOpt>(onDseBlackListOpt);
    registerNetListener<pb::DseGuildInvite>(onDseGuildInvite);
}

int ChatData::LIMIT_LVL() {
    const ChatLimitTemplate* row = ChatLimitTemplate::find(2);
    return row && row->level > 0 ? row->level : 18;
}

// From this level on messages have no price. The last row decides, or 10 if the table is empty or
// that level is not positive.
int ChatData::LIMIT_LESS_LVL() {
    const auto rows = ChatLimitTemplate::all();
    return !rows.empty() && rows.back().level > 0 ? rows.back().level : 10;
}

std::string ChatData::checkStrLen(std::string_view str, std::size_t len) {
    return SensitiveWordManager::filterChar(SensitiveWordManager::cutToBytes(str, len));
}

// A world message must pass two levels, its own and the general one; BLACK is exempt from the
// general one.
bool ChatData::checkChatLevel(int label) {
    const int level = PlayerData::get().level;
    if (label == LABEL::WORLD && level < WORLD_CHAT_LIMIT_LVL) {
        showTips(formatLang("玩家达到%s级才可以参与世界聊天", WORLD_CHAT_LIMIT_LVL));
        return false;
    }
    if (label != LABEL::BLACK && level < LIMIT_LVL()) {
        showTips(getLang("玩家到达%s级才可参与聊天", LIMIT_LVL()));
        return false;
    }
    return true;
}

bool ChatData::checkChatContent(int label) const {
    if (!checkChatLevel(label)) return false;
    // While _times is 0 the activeness rule is not applied, so the first counted message needs
    // none.
    if (_times <= 0 || !isCounted(label) || PlayerData::get().viplevel >= kTrustedVipLevel) return true;
    const TaskData& tasks = TaskData::get();
    const int need = getChatLiveness();
    if (std::max(tasks.activeness, tasks.lastactiveness) >= need) return true;
    showTips(getLang("chat_error_11", need));
    return false;
}

// A row covers the levels from its own up to, but not including, the next row's: with rows at 10
// and 20, level 19 still uses the first. The last row has no successor, so the loop cannot return
// it and kTopLivenessLevel selects it instead.
int ChatData::getChatLiveness() {
    const auto rows = ChatLimitTemplate::all();
    const int level = PlayerData::get().level;
    if (level >= kTopLivenessLevel && !rows.empty()) return rows.back().activeRequire;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i].level <= level && level < rows[i + 1].level) return rows[i].activeRequire;
    }
    return 0;
}

// True tells the caller to send now. False means that the dialog has taken over, and callback runs
// only if the player confirms and has the cash.
bool ChatData::checkChatLimit(std::function<void()> callback) const {
    const PlayerData& player = PlayerData::get();
    if (player.level >= LIMIT_LESS_LVL() || player.viplevel >= kTrustedVipLevel) return true;
    const int free = freeMessages(player.level);
    if (free == kUnlimited || _times < free) return true;

    // The price goes by the number of the paid message: with 5 free and 7 sent, 1 + 7 - 5 = 3, the
    // third. The sum is done in double, so it cannot overflow int before saturate.
    const int price = ChatCostTemplate::nearest(saturate(1.0 + _times - free)).costValue;
    showDialog({.title = getLang("温馨提示"),
                .content = getLang("chat_alert", price),
                .rightCallback =
                    [price, callback] {
                        // Cash is read at the press, as it may have changed while the dialog was
                        // open. Even a price of 0 needs 1 in hand.
                        if (PlayerData::get().cash < std::max(price, 1)) return showPayDlg();
                        callback();
                    },
                .bgClick = true});
    return false;
}

void ChatData::checkRequest(int label, std::string_view text) {
    if (label < 0 || label >= kChannels || !checkChatContent(label)) return;
    pb::DceChat request;
    request.set_type(label);
    request.set_content(checkStrLen(text));
    // Guild lines need a guild id above 0 and leave through this branch, without the price check.
    if (label == LABEL::GUILD) {
        const std::string guildId = GuildInfo::get().getSelfID();
        if (checknumber(guildId) <= 0) return showTips(getLang("没有加入军团"));
        request.set_uid(guildId);
        return sendMsg(request);
    }
    if (label == LABEL::PRIVATE) request.set_uid(_playerData.uid());
    // The lambda keeps its own copy of the request, because the dialog may be answered after this
    // call has returned.
    if (checkChatLimit([this, request] { sendMsg(request); })) sendMsg(request);
}

void ChatData::sendMsg(const pb::DceChat& request) {
    if (isLastSend(request)) return showTips(getLang("您已经发送过相同的内容，请稍后再试"));
    // Noted before sending, because the reply may come without a type.
    lastRequested_ = request.type();
    sendRequest(request, {.onlySend = true});
}

// Only the last own line in the channel is compared, so the texts A, B, A all pass. The same text
// is refused after 7199 seconds and allowed after 7200.
bool ChatData::isLastSend(const pb::DceChat& request) const {
    if (request.type() != LABEL::WORLD && request.type() != LABEL::CAMP) return false;
    const Entries& channel = lines_[request.type()];
    const auto own = std::find_if(channel.rbegin(), channel.rend(), std::mem_fn(&ChatEntry::isOwn));
    return own != channel.rend() && own->line.content() == request.content() &&
           Time::getTime() - own->time() < kRepeatWindow;
}

void ChatData::onDseChat(const pb::DseChat& reply) {
    if (reply.res() == kLivenessTooLow) return showTips(getLang("chat_error_11", getChatLiveness()));
    if (reply.res() == kBanned) return showTips(getLang("chat_error_12", localDateTime(reply.endtime())));
    // The server refuses with a code above 0; 0 and below mean that the line went out.
    if (reply.res() > 0) return showRefusal("chat_error_", reply.res());
    const int label = reply.has_type() ? reply.type() : lastRequested_;
    // Counted on acceptance only, so a refused line uses up no free message.
    if (isCounted(label)) _times = saturate(_times + 1.0);
    _holdInput.erase(label);
    ChatPanel::get().onSendDone(label);
}

void ChatData::requestBlackList() const {
    sendRequest(pb::DceBlackList{});
}

void ChatData::searchPlayer(const std::string& name) {
    pb::DceSearchPlayer request;
    request.set_type(kReceiverSearch);
    request.set_name(name);
    sendRequest(request);
}

void ChatData::sendAddBlackList(BlockChange change, const std::string& uid) {
    pb::DceBlackListOpt request;
    request.set_type(static_cast<int>(change));
    request.set_uid(uid);
    sendRequest(request);
}

void ChatData::sendChatAction(const ChatEntry& notice) {
    const int kind = notice.line.chatid();
    if (kind != GuildNotice::MineAssist && kind != GuildNotice::EscortAssist) return;
    if (kind == GuildNotice::MineAssist) {
        if (const char* refusal = mineAssistRefusal(notice)) return showTips(getLang(refusal));
    }
    Entries& guild = lines_[LABEL::GUILD];
    // The held entry is looked up by time, sender and kind, since the mark must go on the one in
    // the list. A notice that is gone or already answered is dropped silently.
    const auto held = std::ranges::find_if(guild, [&](const ChatEntry& entry) {
        return entry.time() == notice.time() && entry.line.uid() == notice.line.uid() && entry.line.chatid() == kind;
    });
    if (held == guild.end() || held->line.action() > 0) return;
    // Marked before the reply comes, so that a second press sends nothing. pendingNotice_ lets
    // onDseChatAction find the entry again.
    held->line.set_action(kind);
    pendingNotice_ = notice.time();

    pb::DceChatAction request;
    request.set_type(LABEL::GUILD);
    request.set_uid(notice.line.uid());
    request.set_time(notice.time());
    request.set_action(1);
    sendRequest(request);
}

void ChatData::onDseChatAction(const pb::DseChatAction& reply) {
    if (reply.result() == 0) ModeLink::get().countMineAssist();
    if (reply.result() == kNoticeOpenAgain) {
        for (ChatEntry& entry : lines_[LABEL::GUILD]) {
            // With action back at 0 the notice passes the check in sendChatAction again.
            if (entry.time() == pendingNotice_) entry.line.set_action(0);
        }
    }
    postEvent(event::Chat_Update{});
    showRefusal("chat_action_error_", reply.result());
}

}  // namespace zorvy
