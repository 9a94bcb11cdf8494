// The one row of guild members, applicants and guild-war participants.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "protocol/guild.pb.h"
#include "protocol/guild_war.pb.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// What a member row shows, taken from whichever record its list holds.
struct GuildMemberRecord {
    std::string uid;
    std::string name;
    /// The head code, camp * 10 + portrait.
    std::optional<int> head;
    std::optional<int> camp;
    int power = 0;
    std::optional<int> level;
    std::optional<int> pos;
    bool online = false;
    std::optional<int> totalcontribute;
    int donatetype = 0;
    int nodonatedaycount = 0;
    std::optional<int> military;
    /// A record that names a head frame has its head on the camp's frame ground, one without on the camp's plain
    /// background.
    bool namesFrame = false;

    static GuildMemberRecord of(const pb::GuildMemberData& member);
    static GuildMemberRecord of(const pb::GuildApplyData& applicant);
    static GuildMemberRecord of(const pb::GuildBattleMemberData& participant);
};

/// One guild member, applicant or participant. The mode chooses the list it serves and what a tap does.
class GuildView_MemItem : public ViewBaseLogic {
public:
    enum Mode : int {
        kMembers = 1,     ///< the members tab; a tap opens the member card
        kReview = 2,      ///< an applicant, with accept and refuse
        kIslandHelp = 3,  ///< the gold island's assistant invitation, with a check box
        kWarChoose = 4,   ///< the guild war's roster, with a check box
        kWarView = 5,     ///< the same, read-only
        kChampions = 6    ///< the champion guild's participants, read-only
    };
    /// Tells mode 4 whether a uid is on the roster being chosen.
    using IsChosen = std::function<bool(const std::string& uid)>;

    explicit GuildView_MemItem(int mode = kMembers, IsChosen isChosen = {});

    /// The list's cell size.
    Size getSize();
    void setMode(int mode);
    int getMode() const { return mode_; }

    void UpdateInfo(const pb::GuildMemberData& member, int index = 0);
    void UpdateInfo(const pb::GuildApplyData& applicant, int index = 0);
    void UpdateInfo(const pb::GuildBattleMemberData& participant, int index = 0);
    const GuildMemberRecord& getRecord() const { return record_; }

    /// The text of today's donation, or of the days without one.
    static std::string donationText(int donatetype, int daysWithout, std::string_view format);

protected:
    void initEventListener() override;
    void onOpen() override;

private:
    void show(const GuildMemberRecord& record);
    void showModePart();
    void onTapRow();
    void answer(bool accept);
    void onTapCheck(bool ticked);

    int mode_;
    IsChosen isChosen_;
    GuildMemberRecord record_;
    std::variant<std::monostate, pb::GuildMemberData, pb::GuildApplyData, pb::GuildBattleMemberData> source_;
    std::string levelFormat_;
    std::string powerFormat_;
    std::string contributeFormat_;
    std::string todayFormat_;
};

}  // namespace zorvy
