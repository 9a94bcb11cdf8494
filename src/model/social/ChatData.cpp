/*
 * Stores chat packets and broadcasts by channel and builds filtered, sorted copies of them for
 * reading. A short strip of the newest lines from all channels is kept beside them. Lines of
 * blocked players stay in store and are dropped on reading, so a new block list takes effect at
 * once. An unread mark comes from comparing a channel's newest line with a known time, which is
 * first loaded from the device, may be replaced once by the server's tips, and then follows the
 * lines.
 */
#include "model/social/ChatData.h"

#include "core/Time.h"
#include "core/UserDefaultHelper.h"
#include "core/Utils.h"
#include "core/events/MenuEvents.h"
#include "model/arena/MineManager.h"
#include "model/player/AreaLinks.h"
#include "model/player/PlayerData.h"
#include "protocol/func_switch.pb.h"
#include "tables/TextTables.h"

namespace zorvy {
namespace {

using Entries = ChatData::Entries;
using LABEL = ChatData::LABEL;
using KEY = UserDefaultHelper::KEY;

constexpr std::size_t kStripLength = 3;

/// The channels that can be unread, and where the device keeps the time of their newest line.
constexpr std::pair<int, const char*> kSavedTimes[] = {
    {LABEL::CAMP, KEY::CHAT_CAMP_EDN_TIME},
    {LABEL::GUILD, KEY::CHAT_GUILD_EDN_TIME},
    {LABEL::PRIVATE, KEY::CHAT_PRIVATE_EDN_TIME},
};

void sortByTime(Entries& list) {
    // _exIdx settles the order of lines with the same time.
    sortOn(list, SortOrder::Ascending, &ChatEntry::time, &ChatEntry::_exIdx);
}

// Sorts even when nothing has to go, and callers rely on that order. With 7 lines and a count of 5
// the 2 oldest are erased.
void keepNewest(Entries& list, std::size_t count) {
    sortByTime(list);
    if (list.size() > count) list.erase(list.begin(), list.end() - count);
}

bool isSpentNotice(const ChatEntry& entry) {
    return entry.isNotice() && ChatData::checkTimeOrAction(entry);
}

bool hasGuildNotice(const Entries& list) {
    return std::ranges::any_of(list, [](const ChatEntry& entry) { return entry.isNotice() && !isSpentNotice(entry); });
}

/// Of the notices that have expired or been answered, only the last stays.
Entries getFinalGuildList(const Entries& list) {
    const auto lastSpent = std::find_if(list.rbegin(), list.rend(), isSpentNotice);
    Entries shown;
    // This must stay a reference into `list`: the last spent notice is recognised by its address,
    // which a copy would never match.
    for (const ChatEntry& entry : list) {
        if (!isSpentNotice(entry) || &entry == &*lastSpent) shown.push_back(entry);
    }
    sortByTime(shown);
    return shown;
}

/// Puts the lines of one player together, in the run of broadcasts of that kind at the list's end.
void regroupBroadcasts(Entries& list, int broadcastId) {
    // The backward search stops at the last line that is not of this kind, and base() turns that
    // into the position just after it. If the whole list is of this kind, the run starts at the
    // beginning.
    const auto run = std::find_if(list.rbegin(), list.rend(), [broadcastId](const ChatEntry& entry) {
                         return !entry.broadcast || entry.broadcast->_bcid != broadcastId;
                     }).base();
    if (list.end() - run < 2) return;
    for (auto next = run; next != list.end();) {
        // Copied before the partition moves the lines about. Each pass brings the lines of one
        // name forward and goes on behind them, so X, Y, X becomes X, X, Y.
        const auto name = next->broadcast->groupName;
        next = std::stable_partition(next, list.end(),
                                     [&name](const ChatEntry& entry) { return entry.broadcast->groupName == name; });
    }
    // Read before the loop, which overwrites it. The lines get rising times, 101, 102 and 103 for
    // a first time of 100, so that a later sort by time keeps the groups together.
    const int firstTime = run->time();
    for (auto entry = run; entry != list.end(); ++entry) {
        entry->_exIdx = static_cast<int>(entry - run) + 1;
        entry->line.set_time(firstTime + entry->_exIdx);
    }
}

}  // namespace

void ChatData::init() {
    registerNetListener(&ChatData::onDseChatMsgLog);
    registerNetListener(&ChatData::onDseChatMsg);
    registerNetListener(&ChatData::onDseChatBattleMsg);
    registerNetListener(&ChatData::onDseBlackList);
    registerNetListener(&ChatData::setActiveTips);
    registerEventListener(&ChatData::onBroadcast);
    initSending();
}

// The lists.

void ChatData::onDseChatMsgLog(const pb::DseChatMsgLog& log) {
    // Must come before the unread checks below, which compare against these times.
    loadMsgHotState();
    lines_ = {};
    isAssistOther_ = log.isassistother();
    const auto append = [this](int label, const auto& messages) {
        for (const pb::DseChatMsg& message : messages) addLine(label, ChatEntry(message, label));
    };
    append(LABEL::WORLD, log.msglist());
    append(LABEL::CAMP, log.campmsglist());
    append(LABEL::GUILD, log.guildmsglist());
    append(LABEL::PRIVATE, log.privatemsglist());
    for (const auto& [label, key] : kSavedTimes) {
        // An empty channel is skipped, because checkHot would set its known time to 0.
        if (!lines_[label].empty()) checkInitialUnread(label, lines_[label]);
    }
    // Added after the check, so these lines do not take part in this first judgement of the guild
    // channel.
    append(LABEL::GUILD, log.guildoptmsglist());
    if (log.has_times()) _times = log.times();

    _msgBattleRecordList = Entries(log.battlemsglist().begin(), log.battlemsglist().end());
    keepNewest(_msgBattleRecordList, BATTLE_RECORD_LIMIT);
    rebuildStrip();
    postEvent(event::Main_Chat_Update{});
}

void ChatData::rebuildStrip() {
    _allmsgList = _msgBattleRecordList;
    for (const Entries& channel : lines_) _allmsgList.insert(_allmsgList.end(), channel.begin(), channel.end());
    keepNewest(_allmsgList, kStripLength);
}

void ChatData::addLine(int label, ChatEntry entry) {
    Entries& channel = lines_[label];
    // Makes room for one more: at 200 lines one is erased, and the push below brings the channel
    // back to 200.
    if (channel.size() >= kMostLines) channel.erase(channel.begin(), channel.end() - (kMostLines - 1));
    channel.push_back(std::move(entry));
}

// Appends without sorting, on the footing that a live line is the newest.
void ChatData::addToStrip(ChatEntry entry) {
    if (_allmsgList.size() >= kStripLength) _allmsgList.erase(_allmsgList.begin());
    _allmsgList.push_back(std::move(entry));
}

void ChatData::onDseChatMsg(const pb::DseChatMsg& message) {
    const int label = message.type();
    const ChatEntry entry(message, label);
    if (label >= 0 && label < kChannels) {
        const Entries& channel = lines_[label];
        // Must be read before addLine, after which the newest line is this one and would never
        // seem new.
        const int previousTime = channel.empty() ? 0 : channel.back().time();
        addLine(label, entry);
        // World lines never leave a mark, nor do those of blocked players.
        if (label != LABEL::WORLD && !checkHasBlackListByUID(message.uid())) checkLiveUnread(entry, previousTime);
    }
    if (label == LABEL::PRIVATE) postEvent(event::Chat_Action_Open{});
    addToStrip(entry);
    postEvent(event::Chat_Update{label});
    postEvent(event::Main_Chat_Update{});
    announceUnread();
}

void ChatData::onDseChatBattleMsg(const pb::DseChatBattleMsg& record) {
    if (!record.has_uid()) return;
    // Trimmed to 4, so that the new record makes 5.
    keepNewest(_msgBattleRecordList, BATTLE_RECORD_LIMIT - 1);
    _msgBattleRecordList.emplace_back(record);
}

void ChatData::onBroadcast(const event::Chat_Broadcast& news) {
    addLine(LABEL::WORLD, ChatEntry(news));
    _allmsgList.emplace_back(news);
    keepNewest(_allmsgList, kStripLength);
    // Follows the trim, so only the lines left in the strip are regrouped and given new times.
    if (news.groupName) regroupBroadcasts(_allmsgList, news._bcid);
    postEvent(event::Main_Chat_Update{});
}

void ChatData::onDseBlackList(const pb::DseBlackList& list) {
    _blacklist = Entries(list.blacklist().begin(), list.blacklist().end());
    postEvent(event::Chat_Update{});
    postEvent(event::Main_Chat_Update{});
}

Entries ChatData::getChatDataByIdx(int label) const {
    if (label == LABEL::BLACK) return _blacklist;
    if (label < 0 || label >= kChannels) return {};
    Entries list = filterList(lines_[label]);
    if (label == LABEL::GUILD) return getFinalGuildList(list);
    // Battle records are shown among the world lines but stored apart, so they do not use up that
    // channel's room.
    if (label == LABEL::WORLD) std::ranges::move(filterList(_msgBattleRecordList), std::back_inserter(list));
    sortByTime(list);
    return list;
}

Entries ChatData::filterList(const Entries& list) const {
    Entries allowed;
    for (const ChatEntry& entry : list) {
        if (!checkHasBlackListByUID(entry.line.uid())) allowed.push_back(entry);
    }
    return allowed;
}

bool ChatData::checkHasBlackListByUID(std::string_view uid) const {
    return std::ranges::any_of(_blacklist, [uid](const ChatEntry& blocked) { return blocked.line.uid() == uid; });
}

// Meant for notices only. One is spent once it has been answered or when its time plus the
// lifetime lies before now; at that very second it still holds.
bool ChatData::checkTimeOrAction(const ChatEntry& notice) {
    constexpr std::int64_t kLifetime = MineManager::_CONST_VALUE::TYPE_17 * kSecondsPerHour;
    return notice.line.action() > 0 || notice.time() + kLifetime < Time::getTime();
}

std::string ChatData::filterStr(std::string_view text) {
    std::string masked(text);
    for (const CheckNameDataTemplate& row : CheckNameDataTemplate::all()) {
        if (row.Word.empty()) continue;
        // The mask shows the rough size of the word and not its exact length: up to 3 gives one
        // star, 4 to 6 two, and more three. Each row works on the text as masked by the rows
        // before it.
        masked = replaceAll(masked, row.Word, row.Word.size() <= 3 ? "*" : row.Word.size() <= 6 ? "**" : "***");
    }
    return masked;
}

// The unread marks.

bool ChatData::hasNotice(int label) const {
    const auto found = _hasNotice.find(label);
    return found != _hasNotice.end() && found->second;
}

bool ChatData::hasNewMsg() const {
    return std::ranges::any_of(_hasNotice, [](const auto& mark) { return mark.second; });
}

void ChatData::setMsgReaded(int label) {
    // While the tab stays in view, checkHot keeps clearing its mark as new lines come.
    _curLableView = label;
    _hasNotice[label] = false;
    announceUnread();
}

void ChatData::announceUnread() const {
    postEvent(event::Notice_MainUI_Update{MenuNotice::chat, hasNewMsg()});
}

void ChatData::loadMsgHotState() {
    UserDefaultHelper& settings = UserDefaultHelper::get();
    // Times saved by another player say nothing about this one, so they count as 0 and lines with
    // a later time appear unread.
    const bool areOurs = settings.getString(KEY::CHAT_FROM_UID, "0") == PlayerData::get().userid;
    for (const auto& [label, key] : kSavedTimes) {
        knownTimes_[label] = areOurs ? toInteger(settings.getString(key, "0")).value_or(0) : 0;
    }
}

void ChatData::saveMsgHotState() const {
    UserDefaultHelper& settings = UserDefaultHelper::get();
    for (const auto& [label, key] : kSavedTimes) settings.setString(key, std::to_string(knownTimes_[label]));
    // Saved along with the times, since loadMsgHotState accepts them only for the same player.
    settings.setString(KEY::CHAT_FROM_UID, PlayerData::get().userid);
}

void ChatData::setActiveTips(const pb::DseActiveTips& tips) {
    // Only the first tips count; later ones would set the known times back from what has been seen
    // since.
    if (std::exchange(tipsTaken_, true)) return;
    if (tips.has_campchat()) knownTimes_[LABEL::CAMP] = tips.campchat();
    if (tips.has_guildchat()) knownTimes_[LABEL::GUILD] = tips.guildchat();
    if (tips.has_privatechat()) knownTimes_[LABEL::PRIVATE] = tips.privatechat();
    // The marks set so far rest on the old times, so they are dropped and judged anew. A time
    // missing from the tips keeps its earlier value.
    _hasNotice.clear();
    for (const auto& [label, key] : kSavedTimes) checkInitialUnread(label, getChatDataByIdx(label));
}

void ChatData::checkInitialUnread(int label, const Entries& list) {
    const Entries allowed = filterList(list);
    const ChatEntry* last = allowed.empty() ? nullptr : &allowed.back();
    if (label == LABEL::GUILD) {
        // A call for mine help leaves no mark if it is the player's own or if no unspent notice
        // remains in the list. This path also leaves the known time as it was.
        const bool idleCall =
            last && last->line.chatid() == GuildNotice::MineAssist && (last->isOwn() || !hasGuildNotice(allowed));
        if (idleCall || isAssistOther_) {
            _hasNotice[label] = false;
            return;
        }
    }
    checkHot(label, knownTimes_[label], last ? last->time() : 0);
}

void ChatData::checkLiveUnread(const ChatEntry& entry, int previousTime) {
    const int label = entry.line.type();
    const bool idleCall =
        entry.line.chatid() == GuildNotice::MineAssist && (entry.isOwn() || ModeLink::get().mineAssists().assisting);
    // In the guild a line can leave a mark only while an unspent notice is in the list.
    // isAssistOther_ holds back one mark at most, as it is cleared here.
    if (label == LABEL::GUILD && (idleCall || isAssistOther_ || !hasGuildNotice(filterList(lines_[label])))) {
        isAssistOther_ = false;
    } else {
        checkHot(label, previousTime, entry.time());
    }
    // An own line is the moment at which the known times go to the device.
    if (entry.isOwn()) saveMsgHotState();
}

void ChatData::checkHot(int label, std::int64_t known, std::int64_t latest) {
    // The time is taken over in any case, and the mark is decided from the old one. A known 100
    // and a latest 120 set the mark; equal times leave it as it was. The tab in view is tested
    // last, so that it overrules both.
    knownTimes_[label] = latest;
    if (known < latest) _hasNotice[label] = true;
    if (_curLableView == label) _hasNotice[label] = false;
}

}  // namespace zorvy
