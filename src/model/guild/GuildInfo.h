#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/TextPiece.h"
#include "net/Model.h"
#include "protocol/guild.pb.h"

namespace zorvy {

/// The player's guild, its members, the list of other guilds and the applications in both directions.
/// A `pre...` operation makes its checks and asks the player, and then calls its `req...` twin, which sends.
class GuildInfo : public Model<GuildInfo> {
public:
    enum Position : int { kLeader, kDeputy, kMember, kNoPosition = 99 };
    enum Approval : int { kAccept, kRefuse, kRefuseAll };
    enum VerifyOption : int { kReviewAll, kAdmitAll };

    static constexpr int LETTER_MAX_declaration = 35;
    static constexpr int LETTER_MAX_notify = 60;
    /// In a day.
    static constexpr int COUNT_MAX_Expel = 2;
    static constexpr int kPageSize = 50;

    void init();

    /// Whether the text names a guild at all.
    static bool isGuildId(const std::string& id) { return id.size() > 1; }
    /// The title of a position; empty for an unknown one.
    static std::string gradeName(int position);

    // The own guild.

    /// Its log is reversed. Empty before the first record and after quitting.
    const pb::DseGuildData& getSelf() const { return _pkgGuildData; }
    /// The player's record stands in until the guild's arrives; "0" without a guild.
    std::string getSelfID() const;
    int getSelfPos() const { return _pkgGuildData.has_pos() ? _pkgGuildData.pos() : kNoPosition; }
    bool isLeader() const { return getSelfPos() == kLeader; }
    bool isOfficer() const { return isLeader() || getSelfPos() == kDeputy; }
    const std::string& getGuildName() const { return _pkgGuildData.name(); }
    const std::string& getGuildId() const { return _pkgGuildData.id(); }
    const std::vector<pb::GuildMemberData>& getMemList() const { return _pkgMemberlist; }
    const pb::GuildMemberData* findMember(const std::string& uid) const;
    /// Moves a cursor round the member list, from the member with that uid if one is given. Null for an empty list.
    const pb::GuildMemberData* getMemItr(int dir = 1, const std::optional<std::string>& uid = {});
    /// The log's lines: all, those of one kind, or with -1 all but donations.
    std::vector<TextPieces> getRecDesc(std::optional<int> filter = {}) const;
    std::vector<TextPieces> getBuildDesc() const { return getRecDesc(0); }
    std::vector<TextPieces> getGuildDesc() const { return getRecDesc(-1); }
    /// Sets the main menu's dot from the applications, the boss and the red packets.
    void updateGuildDot() const;

    static void reqGuildData();
    static void reqGuildMemberList(int page = 1);

    // Finding, founding and joining.

    /// By their place in the list, from 0. Pages that have not arrived leave gaps.
    const std::map<int, pb::GuildData>& getGuildList() const { return _pkgGuildList; }
    /// A member of a guild is not sent a page again that is held or on its way. The camp defaults to the player's.
    void reqGuildList(int page = 1, std::optional<int> camp = {});
    /// Forgets the list.
    void resetGuildKey();
    /// The same, at most once in two minutes.
    void preResetGuildKey();
    /// The screen that searches hears the reply itself.
    static void reqSearchGuild(const std::string& id);
    static void reqCreateGuild(const std::string& name, int medal);
    static void reqGuildApply(const std::string& guildId);
    static void reqGuildCancelApply(const std::string& guildId);
    /// Asks for the guilds that the player has applied to.
    static void reqApplyList();
    /// Asks for the players who have applied to the own guild.
    static void reqGuildApplyList(int page = 1, bool sendOnly = false);
    static void reqGuildApproval(const std::string& uid, Approval type);

    // Building the guild up.

    /// Takes a row of GuildContributeTemplate.
    static void reqGuildDonate(int type);
    void preGuildUpgrade();
    static void reqGuildUpgrade();
    int getScienceLv(int scienceId) const;
    int getScienceLvMax(int scienceId) const;
    bool isScienceLvMax(int scienceId, std::optional<int> level = {}) const;
    void preScienceUpgrade(int scienceId);
    static void reqScienceUpgrade(int scienceId);

    // Its profile.

    void preGuildSetMedal() const;
    static void reqGuildSetMedal(int id);
    void preModifyDeclaration();
    /// `notDecTips` keeps the success quiet.
    void reqModifyDeclaration(const std::string& declartion, bool notDecTips = false);
    void preModifyNotify();
    void reqModifyNotify(const std::string& notify, bool notNtfTips = false);
    void preGuildRename() const;
    static void reqGuildRename(const std::string& newname);
    void preSetVerifyOptions() const;
    /// The record takes the option once the server has.
    void reqSetVerifyOptions(VerifyOption option);

    // Its members.

    void reqGuildSetDeputy(const std::string& uid) const;
    void preGuildFireDeputy(const pb::GuildMemberData& member) const;
    static void reqGuildFireDeputy(const std::string& uid);
    void preGuildExpel(const pb::GuildMemberData& member) const;
    static void reqGuildExpel(const std::string& uid);
    /// Hands the leadership over.
    void preGuildDemise(const pb::GuildMemberData& member) const;
    static void reqGuildDemise(const std::string& uid);
    void preGuildDismiss() const;
    static void reqGuildDismiss();
    void preGuildQuit() const;
    static void reqGuildQuit();

    bool _hasGuild = false;
    /// The server has admitted the player to a guild, or the player has founded one, and its record has not come yet.
    bool _admitted = false;
    /// The pages that have been asked for.
    std::set<int> _reqGuildKey;
    /// The number and the length of the page that came last. A full one may have a successor.
    int _pkgGuildListPage = 1;
    int _pkgGuildListCnt = 0;
    /// When the player last left a guild.
    std::int64_t _quittime = 0;
    /// The guilds that the player has applied to, by id.
    std::map<std::string, pb::GuildData> _pkgJoinToList;
    /// The players who have applied to the own guild.
    std::vector<pb::GuildApplyData> _pkgJoinMyList;
    bool _pkgJoinMy_had = false;
    /// The boss can be fought now.
    bool _GuildBossTips = false;
    /// The review screen counts the applicants that it has accepted.
    int _cntApproval = 0;

private:
    void onDseGuildData(const pb::DseGuildData& record);
    void onDseGuildList(const pb::DseGuildList& page);
    void onDseApplyList(const pb::DseApplyList& reply);
    void onDseGuildMemberList(const pb::DseGuildMemberList& reply);
    void setApplicantsWaiting(bool waiting);
    void applyScience() const;

    void hearBuildingReplies();
    void onDseGuildScienceUpgrade(const pb::DseGuildScienceUpgrade& reply);
    void hearProfileReplies();
    void hearMemberReplies();
    void clearDots();
    std::string deputyCapText() const;
    int getViceCmderCnt() const;
    int getViceCmderMax() const;

    pb::DseGuildData _pkgGuildData;
    std::vector<pb::GuildMemberData> _pkgMemberlist;
    std::map<int, pb::GuildData> _pkgGuildList;
    std::ptrdiff_t _itrIdxMem = 0;
    std::int64_t _resetListSec = 0;
    bool _notDecTips = false;
    bool _notNtfTips = false;
    std::optional<VerifyOption> requestedOption_;
    /// What the last review and science upgrade asked for, which a reply that does not echo it is about.
    Approval approvalAsked_ = kAccept;
    int scienceAsked_ = 0;
};

}  // namespace zorvy
