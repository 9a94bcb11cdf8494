/*
 * Runs four chat channels in which the cast supplies the other voices. Lines from the player, from
 * the talk timer and from delayed answers are built by lineFrom or whisper and go through post,
 * which stores them in the saved log of their channel and sends them to the client. The timer
 * chain speaks the next line of a fixed script, and its turn is kept in the save, so the talk goes
 * on where it stopped. The block list is a saved record of its own, apart from the log.
 */
#include "tools/sandbox/features/Chat.h"

#include "protocol/chat.pb.h"
#include "protocol/guild.pb.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/OwnedLists.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Guild.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/save/social.pb.h"

namespace zorvy::sandbox {
namespace {

enum Channel { World, Camp, Guild, Private };
enum class Said { Done, NoSuchChannel = 2, NoGuild, NoSuchReceiver, Oneself = 7, TooLong = 9 };
enum class Blocked { Done, InvalidType, AlreadyListed = 3, NotListed };
enum BlockChange { Add = 1, Remove };

constexpr int kWorldLevel = 45;
constexpr int kMember = 2;
constexpr int kLinesKept = 30;
// Counted in bytes, not characters: a Chinese character takes three in UTF-8, so thirty of them
// fill a line.
constexpr std::size_t kMostBytes = 90;
constexpr int kSecondsBetweenLines = 45;
constexpr int kSecondsToAnswer = 6;
constexpr int kLinesAtFirst = 9;

/// In the order in which they are said. Every third one is said in the player's camp or guild.
constexpr const char* kTalk[] = {
    "各位司令好，今天海上风平浪静",
    "航母放后排，前排交给战列舰顶着",
    "同阵营的兄弟们，有事喊一声",
    "潜艇的鱼雷打战列舰真是太疼了",
    "终于凑齐一整套紫色雷达，泪目",
    "新来的朋友记得每天互送一下令牌",
    "有没有人卡在地中海那一段的？求个思路",
    "先把主力舰的速度堆上去，抢到先手就好打多了",
    "今晚八点都上线啊，别让对面看笑话",
    "驱逐舰别看个头小，闪避高起来谁都打不着",
    "油又用光了，泡杯茶慢慢等",
    "我们这边人气越来越旺了",
    "刚才差一丝血就三星，再来一次！",
    "穿甲弹打重甲，高爆弹清小船，别带反了",
    "哪位前辈帮我看看舰队该怎么排？",
    "攒了一个月，总算把心仪的旗舰开回港了",
    "恭喜恭喜，沾沾喜气",
    "先下了，大家明天海上见",
};
constexpr const char* kAnswers[] = {"收到，司令！", "好的，回头海上见", "哈哈，我也是这么想的", "正在出海，稍后细聊"};

pb::DseChatMsgLog& chatLog() {
    return saved<pb::DseChatMsgLog>();
}

pb::DseChatMsg lineFrom(const OtherPlayer& sender, int channel, const std::string& content, int time = now()) {
    pb::DseChatMsg line;
    describe(sender, line);
    line.set_militaryranktype(sender.militaryrank);
    line.set_type(channel);
    line.set_time(time);
    line.set_content(content);
    line.set_guildname(guildNameOf(sender));
    if (channel == Guild) line.set_pos(sender.uid == playerUid() ? saved<pb::DseGuildData>().pos() : kMember);
    return line;
}

pb::DseChatMsg whisper(const OtherPlayer& sender, const OtherPlayer& receiver, const std::string& content) {
    pb::DseChatMsg line = lineFrom(sender, Private, content);
    line.set_destname(receiver.name);
    line.set_destmilitaryrank(receiver.militaryrank);
    return line;
}

List<pb::DseChatMsg>& linesOf(int channel) {
    switch (channel) {
        case World: return *chatLog().mutable_msglist();
        case Camp: return *chatLog().mutable_campmsglist();
        case Guild: return *chatLog().mutable_guildmsglist();
        default: return *chatLog().mutable_privatemsglist();
    }
}

void post(const pb::DseChatMsg& line) {
    List<pb::DseChatMsg>& lines = linesOf(line.type());
    *lines.Add() = line;
    if (lines.size() > kLinesKept) lines.erase(lines.begin());
    GameServer::get().sendAsIs(line);
}

void sayNextLine(int time) {
    save::Society& society = saved<save::Society>();
    const int turn = society.linessaid();
    // The turn moves on even when nobody can speak, so a channel without speakers doesn't hold up
    // the script.
    society.set_linessaid(turn + 1);
    // Turns 0 and 1 go to the world and turn 2 to the camp. Turn 5, being odd, goes to the guild
    // if the player is in one, else to the camp.
    const Channel channel = turn % 3 != 2 ? World : turn % 2 == 1 && isInGuild() ? Guild : Camp;
    std::vector<const OtherPlayer*> speakers;
    for (const OtherPlayer& other : cast()) {
        if (channel == World ? other.level >= kWorldLevel : other.camp == player().camp()) speakers.push_back(&other);
    }
    // Steps of seven spread the turns over the speakers: with ten of them, turns 0, 1 and 2 pick
    // places 0, 7 and 4. The check keeps an empty list from causing a division by zero.
    if (!speakers.empty())
        post(lineFrom(*speakers[turn * 7 % speakers.size()], channel, kTalk[turn % std::size(kTalk)], time));
}

/// What was said before the player came, from that many seconds ago.
void fillLog(int age) {
    // Nine lines five minutes apart span forty minutes, so with an age of one hour the last is
    // dated twenty minutes ago, still in the past.
    for (int line = 0; line < kLinesAtFirst; ++line) sayNextLine(now() - age + line * 5 * kMinute);
}

/// One chain of timers serves every login of this sandbox.
struct Chatter : Service<Chatter> {
    Chatter() { keepTalking(); }

    // Each firing sets the next timer, even while the player is offline and nothing is said.
    // Without that the chain would end at the first firing after a logout.
    static void keepTalking() {
        after(kSecondsBetweenLines, [] {
            if (GameServer::get().isOnline()) sayNextLine(now());
            keepTalking();
        });
    }
};

// The timer keeps a reference, so the record must outlive the wait. A temporary such as the result
// of playerAsOther must not be passed here.
void answerLater(const OtherPlayer& other) {
    after(kSecondsToAnswer, [&other] {
        // Question and answer make two lines, so half the count numbers the exchange: 1 line
        // stored gives answer 0, 3 lines give answer 1.
        const int turn = chatLog().privatemsglist_size() / 2;
        post(whisper(other, playerAsOther(), kAnswers[turn % std::size(kAnswers)]));
    });
}

Said say(const pb::DceChat& request, pb::DseChat&) {
    if (request.type() < World || request.type() > Private) return Said::NoSuchChannel;
    if (request.type() == Guild && !isInGuild()) return Said::NoGuild;
    if (request.content().size() > kMostBytes) return Said::TooLong;
    if (request.type() == Private) {
        const OtherPlayer* receiver = findOtherPlayer(request.uid());
        // The lookup is null for the player as well, so the uid has to tell talking to oneself
        // from an unknown receiver.
        if (!receiver) return request.uid() == playerUid() ? Said::Oneself : Said::NoSuchReceiver;
        post(whisper(playerAsOther(), *receiver, request.content()));
        answerLater(*receiver);
    } else {
        post(lineFrom(playerAsOther(), request.type(), request.content()));
    }
    if (request.type() != Guild) chatLog().set_times(chatLog().times() + 1);
    return Said::Done;
}

Blocked changeBlockList(const pb::DceBlackListOpt& request, pb::DseBlackListOpt&) {
    List<pb::BlackListData>& blocked = *saved<pb::DseBlackList>().mutable_blacklist();
    const auto listed = std::ranges::find(blocked, request.uid(), &pb::BlackListData::uid);
    // Removal comes before the lookup in the cast, so an entry can be taken off even if its uid is
    // not found there.
    if (request.type() == Remove) {
        if (listed == blocked.end()) return Blocked::NotListed;
        blocked.erase(listed);
        return Blocked::Done;
    }
    const OtherPlayer* other = findOtherPlayer(request.uid());
    if (request.type() != Add || !other) return Blocked::InvalidType;
    if (listed != blocked.end()) return Blocked::AlreadyListed;
    describe(*other, *blocked.Add());
    return Blocked::Done;
}

}  // namespace

void postSharedBattle(const pb::DseChatBattleMsg& line) {
    List<pb::DseChatBattleMsg>& shared = *chatLog().mutable_battlemsglist();
    const auto earlier = std::ranges::find(shared, line.uid(), &pb::DseChatBattleMsg::uid);
    *(earlier == shared.end() ? shared.Add() : &*earlier) = line;
    GameServer::get().sendAsIs(line);
}

void installChat() {
    publish<pb::DseBlackList>();
    handle(say);
    handle(changeBlockList);
    handle([](const pb::DceReadChatList&, pb::DseReadChatList&) {});
    // Both succeed, and nothing follows from them.
    handle([](const pb::DceChatAction&, pb::DseChatAction&) {});
    handle([](const pb::DceGuildInvite&, pb::DseGuildInvite&) {});

    onNewPlayer([] { fillLog(2 * kHour); });
    onVeteran([] { fillLog(kHour); });
    onLogin([] {
        GameServer::get().sendAsIs(chatLog());
        Chatter::get();
    });
    onNewDay([] { chatLog().set_times(0); });
}

}  // namespace zorvy::sandbox
