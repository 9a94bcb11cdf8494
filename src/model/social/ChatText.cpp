/*
 * Turns a ChatEntry into coloured text pieces for two places. heading, message and battleTitle
 * serve a row of the chat window, where the tab decides the wording; stripLine serves the main
 * screen and goes by the channel stored in the line. Both share noticeText and systemText, and
 * words typed by players pass through correctWords on either path.
 */
#include "model/social/ChatText.h"

#include "core/Lang.h"
#include "core/Time.h"
#include "model/battle/BattleManager.h"
#include "model/player/MessageParams.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "model/social/ChatData.h"
#include "model/text/SensitiveWordManager.h"
#include "tables/ChatTables.h"
#include "tables/GuildTables.h"
#include "tables/PlayerTables.h"

namespace zorvy::ChatText {
namespace {

using LABEL = ChatData::LABEL;
using SensitiveWordManager::correctWords;

constexpr Color kOwnWords{0x5C, 0xED, 0x2F};
constexpr Color kOthersWords{0xFF, 0xF9, 0xD5};
constexpr Color kBlockedPower{0xFF, 0x00, 0x00};

/// Entries of `PropertyKey::getChatColor`.
enum ChatColor { kCampColor = 7, kPrivateColor, kWorldColor, kGuildColor, kWordsColor };

/// Rows of TalkDataTemplate.
enum Talk { kOwnMineCall = 2, kBossOpened, kRedPacket, kEscortCall, kOwnEscortCall };

/// For a key that holds a number from the server.
std::string langOrNothing(const std::string& key) {
    // A number without a text gives an empty string, so the rest of the line can still be shown.
    return hasLang(key) ? getLang(key) : "";
}

Color rankColor(int rank) {
    // A rank without a row is coloured as quality 1.
    const MilitaryRankTemplate* row = MilitaryRankTemplate::find(rank);
    return PropertyKey::getColor(row ? row->quality : 1);
}

std::string redPacketName(int grade) {
    const GuildRedPacketGiveTemplate* row = GuildRedPacketGiveTemplate::find(grade);
    return row ? row->name : getLang("红包");
}

TextPieces noticeText(const ChatEntry& notice) {
    MessageParams params{{notice.line.paramlist().begin(), notice.line.paramlist().end()}, {}};
    // This start value is right for mine calls only: 1 for another's, 2 for the player's own. The
    // other kinds must replace it, because their numbers differ from the rows: chatid 2 is row 3,
    // 3 is row 4, and 4 is row 5 or, if own, 6.
    int talk = notice.isOwn() ? kOwnMineCall : notice.line.chatid();
    switch (notice.line.chatid()) {
        case GuildNotice::EscortAssist: talk = notice.isOwn() ? kOwnEscortCall : kEscortCall; break;
        case GuildNotice::BossOpened:
            talk = kBossOpened;
            // The server sends a number here; it is replaced by the name before fill() puts the
            // parameters into the text.
            params.set(2, guildBossName(params.number(2)));
            break;
        case GuildNotice::RedPacket:
            talk = kRedPacket;
            params.set(2, redPacketName(params.number(2)));
            break;
    }
    const TalkDataTemplate& row = TalkDataTemplate::findOrBlank(talk);
    params.color = row.color;
    return params.fill(row.content);
}

TextPieces systemText(const ChatEntry& entry) {
    return entry.broadcast ? entry.broadcast->content : TextPieces{{entry.line.content(), palette::white}};
}

TextPieces privateStripLine(const pb::DseChatMsg& line) {
    const Color color = PropertyKey::getChatColor(kPrivateColor);
    const bool sent = line.name() == PlayerData::get().name;
    TextPieces pieces = getRichKVs(getLang(sent ? "txt_chat_prative_1" : "txt_chat_prative_2"),
                                   {{sent ? line.destname() : line.name(), PropertyKey::getColor(3)}}, color);
    pieces.insert(pieces.begin(), {getLang("txt_chat_prative"), color});
    pieces.push_back({correctWords(line.content()), palette::white});
    return pieces;
}

TextPieces publicStripLine(const ChatEntry& entry, std::string_view channelKey, ChatColor color) {
    const pb::DseChatMsg& line = entry.line;
    // Becomes part of the text key: an own mine call gives mainChatApplyMy_1, another's gives
    // mainChatApply_1.
    const std::string_view whose = entry.isOwn() ? "My" : "";
    // An escort call counts with or without content, but a mine call only when its content is
    // empty. With content it is quoted like ordinary words.
    const bool callsForHelp =
        line.type() == LABEL::GUILD && (line.chatid() == GuildNotice::EscortAssist ||
                                        (line.chatid() == GuildNotice::MineAssist && line.content().empty()));

    // A deed is told of its doer, where words are quoted after a colon.
    std::string sender = entry.isOwn() ? "" : line.name();
    std::string words;
    if (entry.battle) {
        words = getLang(fmt::format("mainBattleShare{}", whose));
    } else if (callsForHelp) {
        words = getLang(fmt::format("mainChatApply{}_{}", whose, line.chatid()));
    } else if (entry.isNotice() && line.content().empty()) {
        // The notice text stands alone, so no name goes before it.
        sender.clear();
        words = plainText(noticeText(entry));
    } else {
        sender = line.name() + ":";
        words = correctWords(line.content());
    }
    const int quality = MilitaryRankTemplate::findOrBlank(line.militaryranktype()).quality;
    return {{getLang(channelKey), PropertyKey::getChatColor(color)},
            {sender, PropertyKey::getMilitaryColor(quality)},
            {words, PropertyKey::getChatColor(kWordsColor)}};
}

}  // namespace

std::string getTime(int time) {
    const Date date = Time::GetDateFormat(time);
    return fmt::format("{}:{:02}", date.hour, date.min);
}

int rankOf(const ChatEntry& entry) {
    // An own line carries the rank held when it was sent, so the present one is taken from
    // PlayerData.
    return entry.isOwn() ? PlayerData::get().militaryrank : entry.line.militaryranktype();
}

TextPieces heading(const ChatEntry& entry, int label) {
    const pb::DseChatMsg& line = entry.line;
    // A broadcast goes under the system's own picture, without a name.
    if (entry.isSystem()) return {};
    const TextPiece sender{line.name(), rankColor(rankOf(entry))};
    if (label == LABEL::PRIVATE) {
        const TextPiece receiver{line.destname(), rankColor(line.destmilitaryrank())};
        // Only the other side is named, in the colour of that player's rank; the text itself says
        // who speaks to whom.
        return getRichKVs(getLang(entry.isOwn() ? "您对 %s 说:" : "%s 对您说:"), {entry.isOwn() ? receiver : sender},
                          PropertyKey::getColor(1));
    }
    if (label != LABEL::GUILD) return {sender};
    // The post reads as part of the name, in the same colour.
    return {sender, {" " + langOrNothing(fmt::format("guild_job_{}", line.pos())), sender.color}};
}

TextPieces message(const ChatEntry& entry, int label) {
    const pb::DseChatMsg& line = entry.line;
    // Tested first, so that a broadcast keeps its own pieces on whatever tab it appears. The block
    // list comes next, since its rows show the power in place of words.
    if (entry.isSystem()) return systemText(entry);
    if (label == LABEL::BLACK) {
        return {{line.has_power() ? getLang("战斗力:") + std::to_string(line.power()) : "", kBlockedPower}};
    }
    if (line.chatid() > 0) return noticeText(entry);
    return {{correctWords(line.content()), entry.isOwn() ? kOwnWords : kOthersWords}};
}

std::string battleTitle(const ChatEntry& entry) {
    // value() throws if the entry has no battle, so callers must test for one first.
    const pb::DseChatBattleMsg& battle = entry.battle.value();
    const std::string mode = langOrNothing(fmt::format("battleRecordShare_{}", battle.battletype()));
    const std::string& defender = battle.defname();
    // With no defender's name, or one that contains the NPC flag, the title names the attacker
    // alone.
    if (defender.empty() || defender.find(BattleManager::shareRecordNpcFlag) != std::string::npos) {
        return getLang("%s的战斗(%s)", battle.atkname(), mode);
    }
    return getLang("%s VS %s(%s)", battle.atkname(), defender, mode);
}

TextPieces stripLine(const ChatEntry& entry) {
    const pb::DseChatMsg& line = entry.line;
    switch (line.type()) {
        case LABEL::CAMP: return publicStripLine(entry, "txt_chat_camp", kCampColor);
        case LABEL::GUILD:
            // A guild line without a post, like a private one without a receiver, leaves the
            // switch and ends as bare words with no channel or sender.
            if (line.has_pos()) return publicStripLine(entry, "txt_chat_guild", kGuildColor);
            break;
        case LABEL::PRIVATE:
            if (!line.destname().empty()) return privateStripLine(line);
            break;
        default:
            if (!entry.isSystem()) return publicStripLine(entry, "txt_chat_world", kWorldColor);
            TextPieces pieces = systemText(entry);
            pieces.insert(pieces.begin(), {getLang("txt_chat_system"), PropertyKey::DEF_COLOR::red});
            return pieces;
    }
    return {{correctWords(line.content()), PropertyKey::getChatColor(kWordsColor)}};
}

}  // namespace zorvy::ChatText
