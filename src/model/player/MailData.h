#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/events/SocialEvents.h"
#include "net/Model.h"
#include "protocol/PacketType.h"
#include "protocol/mail.pb.h"
#include "protocol/replay.pb.h"
#include "tables/MessageTables.h"

namespace zorvy {

/// The lists that travel as mail: the mailbox, and four kinds of battle report.
enum class MailKind { Mailbox = 0, Mine = 1, GuildWar = 2, GlobalArena = 3, Escort = 4 };

/// The rows of MailDataTemplate that have rules of their own.
struct MailId {
    enum : int {
        Operator = 0,  ///< no row: the parameters are the title and the text
        PieceRobbed = 4,
        PlayerMessage = 5,
        GuildDissolved = 7,
        GuildExpelled = 8,
        GuildInvitation = 11,
        MineInvitation = 12,
        MineHeld = 13,
        MineHeldByAssistant = 14,
        MineRobbed = 15,
        MineAssistantBeaten = 16,
        ArmsRace = 24,
        Welcome = 27,
        GuildBossOpened = 32,
        VipService = 33,
        ParadeReward = 40,
        ParadeMissed = 41,
    };
};

/// The `action` of an invitation.
struct MailAnswer {
    enum : int { None = 0, Accept = 1, Refuse = 2 };
};

/// The mailbox with its tabs, read marks and invitations, and the battle reports of the gold island, the guild war and
/// the escort. The cross-server arena keeps its own.
class MailData : public Model<MailData> {
public:
    static constexpr MailTab MAIL_ZHANBAO = MailTab::MAIL_ZHANBAO;
    static constexpr MailTab MAIL_YAOQING = MailTab::MAIL_YAOQING;
    static constexpr MailTab MAIL_XITONG = MailTab::MAIL_XITONG;
    /// The age in seconds from which a battle report has no replay.
    static constexpr int MAIL_LIMIT_TIME = 2 * 24 * 3600;
    /// Only so many of a list's newest reports have one.
    static constexpr int MAIL_LIMIT_NUM = 5;

    struct BattleLog {
        bool received = false;  ///< the server has sent the whole list
        std::vector<pb::MailData> mails;
    };

    void init();

    /// The mails of a tab, or all of them, newest first. They become the list whose reports may be replayed.
    std::vector<pb::MailData> GetMailData(std::optional<MailTab> tab = {});
    /// The first tab with a red dot, or else the first tab.
    MailTab GetOpenLabel() const;
    bool hasNotice(MailTab tab) const { return noticeTabs_.contains(tab); }
    void clearNotice(MailTab tab) { noticeTabs_.erase(tab); }
    /// Sets the main menu's red dot by the number of unread mails.
    void checkNotReadNum() const;
    /// Marks every mail read, as closing the mailbox does.
    void tapMailBtn();

    /// The reports of a kind, in the order of their arrival.
    BattleLog& battleLog(MailKind kind) { return battleLogs_[kind]; }
    /// Chooses the reports that may be replayed from a list that is sorted newest first.
    void justShowEight(std::span<const pb::MailData> list);
    /// Whether the report was chosen so, and is young enough.
    bool canReplay(const pb::MailData& mail) const;
    /// Keeps the replay of a mailbox report, so that it plays again without a request.
    void saveMailBattleLog(const pb::DseMailBattleReply& reply);
    const pb::DseMailBattleReply* savedReplay(const std::string& id) const;
    /// Tells why a report's replay was refused, in the words that the language tables give its code; a code that
    /// they do not word is refused in silence.
    static void showReplayRefusal(int code);

private:
    /// An answer to an invitation that the server has yet to confirm.
    struct PendingAnswer {
        std::string id;
        int action = MailAnswer::None;
        int mailid = 0;
        bool sent = false;
    };

    void onDseMailList(const pb::DseMailList& list);
    void onDseAddMail(const pb::DseAddMail& push);
    void addToMailbox(const pb::MailData& mail);
    void addReport(MailKind kind, const pb::MailData& report);
    pb::MailData* find(const std::string& id);
    void saveReadMarks() const;

    void onMailAction(const event::MailAction& answer);
    void onDseGuildApply(const pb::DseGuildApply& reply);
    bool awaitsGuild() const;
    void sendPendingAnswer();
    void onDseMailAction(const pb::DseMailAction& reply);
    void onDseSendMail(const pb::DseSendMail& reply);

    std::vector<pb::MailData> mails_;
    std::set<MailTab> noticeTabs_;
    std::map<MailKind, BattleLog> battleLogs_;
    std::set<std::string> replayable_;
    std::map<std::string, pb::DseMailBattleReply> replays_;
    std::optional<PendingAnswer> pending_;
};

}  // namespace zorvy
