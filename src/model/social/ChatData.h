#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/social/ChatEntry.h"
#include "net/Model.h"
#include "protocol/PacketType.h"

namespace zorvy {

/// The lines of the four channels, the block list and the unread marks, and the rules for sending.
class ChatData : public Model<ChatData> {
public:
    using Entries = std::vector<ChatEntry>;

    /// The panel's tabs in their order. All but the block list are channels, with these numbers on the wire.
    struct LABEL {
        enum : int { NONE = -1, WORLD, CAMP, GUILD, PRIVATE, BLACK };
    };
    enum class BlockChange { Add = 1, Remove = 2 };

    static constexpr int BATTLE_RECORD_LIMIT = 5;
    static constexpr int WORLD_CHAT_LIMIT_LVL = 45;
    /// The most lines a channel keeps; the oldest give way, so a long game never piles them up.
    static constexpr std::size_t kMostLines = 200;
    static constexpr std::size_t kMostBytes = 90;
    /// The level needed to chat at all.
    static int LIMIT_LVL();
    /// From this level on every message is free.
    static int LIMIT_LESS_LVL();

    void init();

    // Reading. No list holds the lines of blocked players.

    /// What a tab shows, oldest first.
    Entries getChatDataByIdx(int label) const;
    /// The newest few of all channels, oldest first, for the main screen.
    Entries getAllChatDataByIdx() const { return filterList(_allmsgList); }
    bool checkHasBlackListByUID(std::string_view uid) const;
    /// Whether a guild notice has expired or has been answered.
    static bool checkTimeOrAction(const ChatEntry& notice);
    /// Masks the words that no name may hold.
    static std::string filterStr(std::string_view text);

    bool hasNotice(int label) const;
    bool hasNewMsg() const;
    /// The panel has begun to show that tab.
    void setMsgReaded(int label);
    /// Sets the red dots of the main menu and of the panel.
    void announceUnread() const;
    void saveMsgHotState() const;

    // Sending. A check that refuses shows its reason.

    /// Cuts the text to whole characters within `len` bytes, and tidies its blanks.
    static std::string checkStrLen(std::string_view str, std::size_t len = kMostBytes);
    /// Whether the player may write on the current channel.
    bool checkChatContent() const { return checkChatContent(_curLable); }
    bool checkChatContent(int label) const;
    static bool checkChatLevel(int label);
    /// True when the next message is free. Otherwise it names the price, and calls back if that is accepted.
    bool checkChatLimit(std::function<void()> callback) const;
    /// The activeness that the player needs after the day's first message.
    static int getChatLiveness();
    /// Checks and sends a line. A private one goes to `_playerData`.
    void checkRequest(int label, std::string_view text);
    void requestBlackList() const;
    /// Looks up the receiver of a private line; `Chat_Send_Private` follows when there is one.
    static void searchPlayer(const std::string& name);
    static void sendAddBlackList(BlockChange change, const std::string& uid);
    /// Agrees to a guild mate's call for help.
    void sendChatAction(const ChatEntry& notice);

    /// The tab that the panel shows or will open on.
    int _curLable = LABEL::WORLD;
    /// The tab in view; none while the panel is closed.
    int _curLableView = LABEL::NONE;
    /// By channel: unread or read. A channel that has been neither has no entry.
    std::map<int, bool> _hasNotice;
    /// By channel, what was typed and not sent.
    std::map<int, std::string> _holdInput;
    /// The messages sent today outside the guild.
    int _times = 0;
    pb::DseSearchPlayer _playerData;

private:
    static constexpr int kChannels = LABEL::BLACK;

    void onDseChatMsgLog(const pb::DseChatMsgLog& log);
    void onDseChatMsg(const pb::DseChatMsg& message);
    void onDseChatBattleMsg(const pb::DseChatBattleMsg& record);
    void onDseBlackList(const pb::DseBlackList& list);
    void onBroadcast(const event::Chat_Broadcast& news);
    void addLine(int label, ChatEntry entry);
    void addToStrip(ChatEntry entry);
    void rebuildStrip();
    Entries filterList(const Entries& list) const;

    void loadMsgHotState();
    void setActiveTips(const pb::DseActiveTips& tips);
    void checkInitialUnread(int label, const Entries& list);
    void checkLiveUnread(const ChatEntry& entry, int previousTime);
    void checkHot(int label, std::int64_t known, std::int64_t latest);

    void initSending();
    void sendMsg(const pb::DceChat& request);
    bool isLastSend(const pb::DceChat& request) const;
    void onDseChat(const pb::DseChat& reply);
    void onDseChatAction(const pb::DseChatAction& reply);

    /// By channel, in the order of arrival.
    std::array<Entries, kChannels> lines_;
    Entries _msgBattleRecordList;
    Entries _allmsgList;
    Entries _blacklist;

    /// By channel, the time of the newest line known.
    std::array<std::int64_t, kChannels> knownTimes_{};
    bool isAssistOther_ = false;
    bool tipsTaken_ = false;
    int lastRequested_ = LABEL::WORLD;
    /// The time of the notice whose answer is on its way.
    std::optional<int> pendingNotice_;
};

}  // namespace zorvy
