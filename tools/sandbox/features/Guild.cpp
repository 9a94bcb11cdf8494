#include "tools/sandbox/features/Guild.h"

#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

enum Position { kLeader, kDeputy, kMember };
enum class Application { Done, InAGuild, NoSuchGuild, AnotherCamp = 6 };

constexpr const char* kNames[kCamps] = {"深蓝舰队", "皇家海军", "铁血联盟"};
constexpr int kFirstId = 10001;
constexpr int kLevel = 12;
constexpr int kScienceLevels[] = {5, 4, 5, 3, 3, 4, 2, 1};

void addLog(pb::DseGuildData& guild, int kind, const std::string& actor, const std::vector<std::string>& parameters) {
    pb::GuildLogData& entry = *guild.add_loglist();
    entry.set_type(kind);
    entry.set_name(actor);
    entry.set_time(now());
    entry.mutable_param()->Add(parameters.begin(), parameters.end());
}

void join(Position position) {
    constexpr int kDonated = 0;
    constexpr int kJoined = 9;

    const pb::GuildData listed = guildOfCamp(player().camp());
    player().set_guildid(listed.id());
    pb::DseGuildData& guild = saved<pb::DseGuildData>();
    copyMatchingFields(listed, guild);
    guild.set_declaration(listed.annoucement());
    guild.set_notify("每日记得捐献，军团战请准时出击。");
    guild.set_pos(position);
    guild.mutable_guildsciencelevel()->Assign(std::begin(kScienceLevels), std::end(kScienceLevels));
    addLog(guild, kDonated, listed.chiefname(), {"3"});
    addLog(guild, kJoined, player().name(), {});
}

void describeOwnGuild(pb::DseGuildData& guild) {
    if (!isInGuild()) return guild.set_pos(kMember);

    guild = saved<pb::DseGuildData>();
    guild.set_membercount(static_cast<int>(membersOfCamp(player().camp()).size()));
    guild.set_guildpoint(static_cast<int>(holding(RewardKind::GuildContribution)));
}

void describeMembers(pb::DseGuildMemberList& list) {
    list.set_page(1);
    if (!isInGuild()) return;

    for (const OtherPlayer& other : membersOfCamp(player().camp())) {
        const bool isPlayer = other.uid == playerUid();
        pb::GuildMemberData& member = *list.add_memberlist();
        describe(other, member);
        member.set_face(other.head);
        member.set_militaryranktype(other.militaryrank);
        member.set_pos(isPlayer ? saved<pb::DseGuildData>().pos() : list.memberlist_size() == 1 ? kLeader : kMember);
        member.set_online(isPlayer || other.level % 2 == 0);
        member.set_totalcontribute(other.level * 300);
    }
}

void listGuilds(const pb::DceGuildList& request, pb::DseGuildList& reply) {
    pb::GuildList& guilds = *reply.mutable_guildlist();
    for (int camp = 1; camp <= kCamps && request.page() <= 1; ++camp) {
        if (request.camp() == 0 || request.camp() == camp) *guilds.add_guildlist() = guildOfCamp(camp);
    }
}

// Every guild admits at once.
Application apply(const pb::DceGuildApply& request, pb::DseGuildApply& reply) {
    if (isInGuild()) return Application::InAGuild;

    for (int camp = 1; camp <= kCamps; ++camp) {
        if (guildOfCamp(camp).id() != request.uid()) continue;
        if (camp != player().camp()) return Application::AnotherCamp;
        join(kMember);
        reply.set_isverified(true);
        return Application::Done;
    }
    return Application::NoSuchGuild;
}

}  // namespace

bool isInGuild() {
    return player().guildid().size() > 1;
}

std::vector<OtherPlayer> membersOfCamp(int camp) {
    std::vector<OtherPlayer> members = cast();
    if (isInGuild()) members.push_back(playerAsOther());
    std::erase_if(members, [camp](const OtherPlayer& other) { return other.camp != camp; });
    return members;
}

pb::GuildData guildOfCamp(int camp) {
    camp = std::clamp(camp, 1, kCamps);
    const std::vector<OtherPlayer> members = membersOfCamp(camp);
    pb::GuildData guild;
    guild.set_index(camp);
    guild.set_id(std::to_string(kFirstId + camp - 1));
    guild.set_name(kNames[camp - 1]);
    guild.set_annoucement("欢迎加入军团，让我们一起成长！");
    guild.set_level(kLevel + 1 - camp);
    guild.set_membercount(static_cast<int>(members.size()));
    guild.set_medal(camp);
    guild.set_build(4000 * guild.level());
    guild.set_camp(camp);
    guild.set_chiefname(members.front().name);
    return guild;
}

std::string guildNameOf(const OtherPlayer& other) {
    const bool isMember = other.uid != playerUid() || isInGuild();
    return isMember ? kNames[std::clamp(other.camp, 1, kCamps) - 1] : "";
}

void installGuild() {
    publishView<pb::DseGuildData>(describeOwnGuild);
    publishView<pb::DseGuildMemberList>(describeMembers);
    onVeteran([] { join(kDeputy); });

    handle(listGuilds);
    handle(apply);
    handle([](const pb::DceApplyList&, pb::DseApplyList&) {});
    handle([](const pb::DceGuildApplyList&, pb::DseGuildApplyList&) {});
}

}  // namespace zorvy::sandbox
