/*
 * Runs the player's guild life among one guild per camp, one the player may found, and a run of
 * invented guilds that take applications but don't admit. The player's own guild is one saved
 * record; applicants, deputies, members and expelled players sit in a second, and whether a
 * founded guild exists decides how they are read. Joining and founding fill the own record through
 * enter(), and leaving or dismissing empties it through leave(). Requests check rank and
 * conditions before they take payment, and answer zero on success. Membership and rank are worked
 * out afresh on each call.
 */
#include "tools/sandbox/features/Guild.h"

#include "tables/GuildTables.h"
#include "tables/SettingTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Calendar.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Tasks.h"
#include "tools/sandbox/save/guild.pb.h"

namespace zorvy::sandbox {
namespace {

enum class Application { Done, InAGuild, NoSuchGuild, AnotherCamp = 6 };
enum class Founding { Done, LevelTooLow, InAGuild, NameTaken, ShortOfDiamonds };
enum class Officer { Done, NotAllowed = 3, Other = 4, Deputy = 5, Limit = 7 };

constexpr const char* kNames[kCamps] = {"深蓝舰队", "皇家海军", "铁血联盟"};
constexpr const char* kFillerNames[] = {"北风", "怒涛", "长空", "碧海", "雷霆", "星辰", "远航", "铁锚"};
// The three id ranges must not overlap: camps count up from 10001, invented guilds take 10101 to
// 10250, and the founded guild is 20001. isCampGuild() tells the kinds apart by range alone.
constexpr int kFirstId = 10001;
constexpr int kFirstFillerId = 10101;
constexpr int kFounded = 20001;
constexpr int kFillers = 150;
constexpr int kLevel = 12;
constexpr int kScienceLevels[] = {5, 4, 5, 3, 3, 4, 2, 1};
constexpr int kFoundingLevel = 18;
constexpr int kFoundingDiamonds = 100;
constexpr int kRenameDiamonds = 200;
constexpr int kApplicants = 2;
constexpr int kDailyExpulsions = 2;
constexpr int kPageSize = 50;

// addLog() stores these numbers in the saved guild record, so renumbering them would change the
// meaning of entries already written.
enum LogKind {
    kDonated = 0,
    kApproved = 1,
    kLeft = 3,
    kExpelled = 4,
    kAppointed = 5,
    kDismissed = 6,
    kHandedOver = 7,
    kUpgraded = 8,
    kJoined = 9,
    kScience = 11
};

// Holds what the own guild record can't: the founded guild as others see it, the lists of uids
// around it, and the pending applications. It outlasts leave(), which clears just some of its
// fields.
save::GuildLife& life() {
    return saved<save::GuildLife>();
}

// The guild the player is in, and blank outside one. Its position then reads 0, so callers test
// isInGuild() before they trust the rank.
pb::DseGuildData& own() {
    return saved<pb::DseGuildData>();
}

bool contains(const google::protobuf::RepeatedPtrField<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Removes every copy of the value, and does nothing when it is absent.
void erase(google::protobuf::RepeatedPtrField<std::string>& list, const std::string& value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

void addLog(int kind, const std::string& actor, const std::vector<std::string>& parameters = {}) {
    pb::GuildLogData& entry = *own().add_loglist();
    entry.set_type(kind);
    entry.set_name(actor);
    entry.set_time(now());
    entry.mutable_param()->Add(parameters.begin(), parameters.end());
}

// An unknown uid is returned as it is, so a log entry still names someone.
std::string nameOf(const std::string& uid) {
    if (uid == playerUid()) return player().name();
    const OtherPlayer* other = findOtherPlayer(uid);
    return other ? other->name : uid;
}

// Everything follows from the number, so nothing is saved and list, search and application all see
// the same guild. With three camps, number 10 gives id 10111, camp 2, level 3, 13 members, medal 5
// and 500 build.
pb::GuildData fillerGuild(int number) {
    pb::GuildData guild;
    const int camp = number % kCamps + 1;
    guild.set_index(number);
    guild.set_id(std::to_string(kFirstFillerId + number));
    guild.set_name(fmt::format("{}{}号", kFillerNames[number % std::size(kFillerNames)], number + 1));
    guild.set_annoucement("诚招有志之士，审核后加入。");
    guild.set_level(1 + number % 8);
    guild.set_membercount(3 + number % 17);
    guild.set_medal(1 + number % 6);
    guild.set_build(500 * (number % 9));
    guild.set_camp(camp);
    guild.set_chiefname(fmt::format("舰长{}", 100 + number));
    return guild;
}

/// Every guild of the server, the camps' first.
std::vector<pb::GuildData> allGuilds(int camp = 0) {
    std::vector<pb::GuildData> guilds;
    for (int c = 1; c <= kCamps; ++c) guilds.push_back(guildOfCamp(c));
    // The founded guild comes from its saved copy, not from the own record, so changes to its
    // name, level or medal must be written to both.
    if (life().has_founded()) guilds.push_back(life().founded());
    for (int number = 0; number < kFillers; ++number) guilds.push_back(fillerGuild(number));
    // Camp 0 stands for no filter.
    if (camp != 0) std::erase_if(guilds, [camp](const pb::GuildData& guild) { return guild.camp() != camp; });
    return guilds;
}

// Returns a copy, because the list it searches is built for this call and gone afterwards.
std::optional<pb::GuildData> findGuild(const std::string& id) {
    for (const pb::GuildData& guild : allGuilds()) {
        if (guild.id() == id) return guild;
    }
    return std::nullopt;
}

bool isCampGuild(const std::string& id) {
    const auto number = std::atoi(id.c_str());
    // Text that isn't a number becomes 0 and falls outside the range.
    return number >= kFirstId && number < kFirstId + kCamps;
}

// The one way into a guild, shared by applying, founding and the veteran's start. Clearing the
// record first keeps the previous guild's log and counters out of the new one.
void enter(const pb::GuildData& listed, GuildPosition position) {
    player().set_guildid(listed.id());
    pb::DseGuildData& guild = own();
    guild.Clear();
    copyMatchingFields(listed, guild);
    // The announcement has another name in the own record, so it is carried over by hand.
    guild.set_declaration(listed.annoucement());
    guild.set_notify("每日记得捐献，军团战请准时出击。");
    guild.set_pos(position);
    guild.set_verifyoption(isCampGuild(listed.id()) ? 1 : 0);
    guild.mutable_guildsciencelevel()->Assign(std::begin(kScienceLevels), std::end(kScienceLevels));
    // Entering ends all pending applications, and the deputies and leader named in an earlier
    // guild no longer apply.
    life().clear_appliedto();
    life().clear_deputies();
    life().clear_leader();
    addLog(kDonated, listed.chiefname(), {"3"});
    addLog(kJoined, player().name());
}

void leave() {
    // "0" marks a player without a guild, since isInGuild() asks for an id longer than one
    // character.
    player().set_guildid("0");
    own().Clear();
    life().clear_deputies();
    life().clear_leader();
    life().clear_applicants();
    // listGuilds() sends this time along with the list. The founded guild is left alone here, so
    // quit() and dismiss() drop it themselves.
    life().set_quittime(now());
}

bool isOfficer() {
    // A lower position number is a higher rank, so this covers leader and deputies.
    return isInGuild() && own().pos() <= kDeputy;
}

bool isLeader() {
    return isInGuild() && own().pos() == kLeader;
}

void describeOwnGuild(pb::DseGuildData& guild) {
    // Outside a guild the view carries nothing but the plain member's position.
    if (!isInGuild()) return guild.set_pos(kMember);

    guild = own();
    // The saved count dates from the moment of joining, so the view replaces it with the present
    // number of members. Contribution likewise comes from the player's holdings, and the
    // applicants from the other record.
    guild.set_membercount(static_cast<int>(membersOfOwnGuild().size()));
    guild.set_guildpoint(static_cast<int>(holding(RewardKind::GuildContribution)));
    guild.clear_applylist();
    guild.mutable_applylist()->Add(life().applicants().begin(), life().applicants().end());
}

void describeMembers(pb::DseGuildMemberList& list) {
    list.set_page(1);
    for (const OtherPlayer& other : membersOfOwnGuild()) {
        const bool isPlayer = other.uid == playerUid();
        pb::GuildMemberData& member = *list.add_memberlist();
        describe(other, member);
        member.set_face(other.head);
        member.set_militaryranktype(other.militaryrank);
        member.set_pos(positionOf(other.uid));
        // The others' activity is derived from their level, so it stays the same between calls.
        // Level 21 gives offline, 6300 contributed and one day without a donation.
        member.set_online(isPlayer || other.level % 2 == 0);
        member.set_totalcontribute(other.level * 300);
        if (isPlayer) member.set_donatetype(own().donatetimes() > 0 ? 1 : 0);
        if (!isPlayer) member.set_nodonatedaycount(other.level % 4);
    }
}

void listGuilds(const pb::DceGuildList& request, pb::DseGuildList& reply) {
    const std::vector<pb::GuildData> guilds = allGuilds(request.camp());
    // Pages count from 1, and 0 or less also gives the first. Page 3 starts at place 100; a page
    // past the end comes back empty.
    const int first = std::max(0, request.page() - 1) * kPageSize;
    pb::GuildList& page = *reply.mutable_guildlist();
    for (int place = first; place < first + kPageSize && place < static_cast<int>(guilds.size()); ++place) {
        *page.add_guildlist() = guilds[place];
    }
    reply.set_quittime(life().quittime());
}

void searchGuild(const pb::DceSearchGuild& request, pb::DseSearchGuild& reply) {
    const std::optional<pb::GuildData> found = findGuild(request.id());
    // The id must match in full; an unknown one leaves the reply blank.
    if (!found) return;
    *reply.mutable_data() = *found;
    reply.set_camp(found->camp());
}

// The camps' guilds admit at once; the others wait for the player to withdraw.
Application apply(const pb::DceGuildApply& request, pb::DseGuildApply& reply) {
    if (isInGuild()) return Application::InAGuild;
    const std::optional<pb::GuildData> guild = findGuild(request.uid());
    if (!guild) return Application::NoSuchGuild;
    if (guild->camp() != player().camp()) return Application::AnotherCamp;
    // Applying twice keeps one entry, so a single withdrawal is enough. The guild id stays unset,
    // and the player can go on applying elsewhere.
    if (!isCampGuild(guild->id())) {
        if (!contains(life().appliedto(), guild->id())) life().add_appliedto(guild->id());
        return Application::Done;
    }
    enter(*guild, kMember);
    reply.set_isverified(true);
    return Application::Done;
}

int cancelApplication(const pb::DceGuildCancelApply& request, pb::DseGuildCancelApply&) {
    if (isInGuild()) return 1;
    // Withdrawing an application that doesn't exist also succeeds.
    erase(*life().mutable_appliedto(), request.uid());
    return 0;
}

void listApplied(const pb::DceApplyList&, pb::DseApplyList& reply) {
    for (const std::string& id : life().appliedto()) {
        // An id that no longer leads to a guild is passed over.
        if (const auto guild = findGuild(id)) *reply.mutable_guildlist()->add_guildlist() = *guild;
    }
}

// All checks come before the payment, so a refused founding costs nothing. An empty name is
// answered as if it were taken.
Founding found(const pb::DceCreateGuild& request, pb::DseCreateGuild&) {
    if (player().level() < kFoundingLevel) return Founding::LevelTooLow;
    if (isInGuild()) return Founding::InAGuild;
    for (const pb::GuildData& guild : allGuilds()) {
        if (guild.name() == request.name()) return Founding::NameTaken;
    }
    if (request.name().empty()) return Founding::NameTaken;
    if (!pay(diamonds(kFoundingDiamonds))) return Founding::ShortOfDiamonds;

    pb::GuildData guild;
    // The id is fixed, so there is at most one founded guild at a time.
    guild.set_id(std::to_string(kFounded));
    guild.set_name(request.name());
    guild.set_level(1);
    guild.set_medal(std::clamp(request.medal(), 1, 6));
    guild.set_camp(player().camp());
    guild.set_chiefname(player().name());
    guild.set_annoucement("");
    *life().mutable_founded() = guild;
    // Members of an earlier founded guild could still be listed, because quit() leaves them in
    // place.
    life().clear_members();
    enter(guild, kLeader);
    own().set_notify("");
    // enter() has just written the opening entries of a guild with a past; a new one starts with
    // its founder's joining alone.
    own().clear_loglist();
    addLog(kJoined, player().name());
    // Word gets round the camp at once.
    life().clear_applicants();
    for (const OtherPlayer& other : membersOfCamp(player().camp())) {
        // The first two others of the camp apply. Players once expelled aren't among them, as
        // membersOfCamp() leaves them out.
        if (other.uid == playerUid() || life().applicants_size() == kApplicants) continue;
        life().add_applicants(other.uid);
    }
    return Founding::Done;
}

void listApplicants(const pb::DceGuildApplyList&, pb::DseGuildApplyList& reply) {
    reply.set_page(1);
    // Plain members get an empty page instead of an error.
    if (!isOfficer()) return;
    for (const std::string& uid : life().applicants()) {
        const OtherPlayer* other = findOtherPlayer(uid);
        if (other == nullptr) continue;
        pb::GuildApplyData& applicant = *reply.add_applylist();
        describe(*other, applicant);
        applicant.set_face(other->head);
        applicant.set_militaryrank(other->militaryrank);
    }
}

int approve(const pb::DceGuildApproval& request, pb::DseGuildApproval&) {
    if (!isOfficer()) return 3;
    // Type 2 answers the whole list, so it needs no uid.
    if (!contains(life().applicants(), request.uid()) && request.type() != 2) return 4;
    const auto answer = [&](const std::string& uid) {
        erase(*life().mutable_applicants(), uid);
        // Type 0 admits. Any other type just takes the applicant off the list, which means that
        // type 2 turns everyone away.
        if (request.type() != 0) return;
        life().add_members(uid);
        // Without this, someone expelled earlier and now admitted would still be left out of the
        // camp's members.
        erase(*life().mutable_gone(), uid);
        addLog(kApproved, player().name(), {nameOf(uid)});
    };
    if (request.type() == 2) {
        while (life().applicants_size() > 0) answer(life().applicants(0));
    } else {
        answer(request.uid());
    }
    return 0;
}

int setVerifyOption(const pb::DceSetVerifyOptions& request, pb::DseSetVerifyOptions&) {
    if (!isLeader()) return 3;
    own().set_verifyoption(request.option());
    return 0;
}

int setMedal(const pb::DceGuildSetMedal& request, pb::DseGuildSetMedal&) {
    if (!isLeader()) return 3;
    if (!pay(diamonds(GlobalConfTemplate::valueOf(GlobalConf::GuildBadgeCost, kFoundingDiamonds)))) return 4;
    own().set_medal(std::clamp(request.id(), 1, 6));
    // The lists show the saved copy of the founded guild while the player's view shows the own
    // record, so both must change together.
    if (life().has_founded()) life().mutable_founded()->set_medal(own().medal());
    return 0;
}

int donate(const pb::DceGuildDonate& request, pb::DseGuildDonate&) {
    const GuildContributeTemplate* row = GuildContributeTemplate::find(request.type());
    if (!isInGuild() || row == nullptr) return 4;
    // One donation a day, of whichever type; the counter returns to 0 with the new day.
    if (own().donatetimes() > 0) return 3;
    // Any cost type other than diamonds is paid in gold.
    const Reward price = row->costType == CostType::Diamond ? diamonds(row->costValue) : gold(row->costValue);
    if (!pay(price)) return 5;
    own().set_donatetimes(own().donatetimes() + 1);
    // A donation pays out twice: build goes to the guild, which spends it on sciences and levels,
    // and contribution goes to the player.
    own().set_build(own().build() + row->addGuildExp);
    give({RewardKind::GuildContribution, 0, row->addGuildPoint});
    addLog(kDonated, player().name(), {std::to_string(request.type())});
    countMission(DailyMission::GuildDonation);
    return 0;
}

int upgradeScience(const pb::DceGuildScienceUpgrade& request, pb::DseGuildScienceUpgrade& reply) {
    if (!isOfficer()) return 3;
    const GuildscienceTemplate* science = GuildscienceTemplate::find(request.type());
    if (science == nullptr) return 4;
    auto& levels = *own().mutable_guildsciencelevel();
    while (levels.size() < request.type()) levels.Add(0);
    // Types count from 1 and the list from 0. The list has been padded with zeros up to this type,
    // so the index exists.
    const int level = levels[request.type() - 1];
    const GuildsciencedataTemplate* next = GuildsciencedataTemplate::find(level + 1);
    // A science may reach the guild's level divided by the ratio, plus one. At guild level 12 with
    // ratio 3 the limit is 5: level 4 can still rise, level 5 is refused. The lower bound of 1
    // prevents a division by zero.
    if (next == nullptr || level >= own().level() / std::max(1, science->ratio) + 1) return 5;
    const int cost = next->cost[request.type() - 1];
    if (cost > own().build()) return 6;
    own().set_build(own().build() - cost);
    levels[request.type() - 1] = level + 1;
    reply.set_level(level + 1);
    addLog(kScience, player().name(), {science->name, std::to_string(level + 1)});
    return 0;
}

int upgradeGuild(const pb::DceGuildUpgrade&, pb::DseGuildUpgrade&) {
    if (!isOfficer()) return 3;
    const GuildTemplate* next = GuildTemplate::find(own().level() + 1);
    if (next == nullptr) return 4;
    if (own().build() < next->exp) return 6;
    // The next row's experience is a price, not a threshold: with 5000 build and a cost of 3000,
    // 2000 remains.
    own().set_build(own().build() - next->exp);
    own().set_level(next->level);
    if (life().has_founded()) life().mutable_founded()->set_level(next->level);
    addLog(kUpgraded, player().name(), {std::to_string(next->level)});
    return 0;
}

int rename(const pb::DceGuildRename& request, pb::DseGuildRename&) {
    if (!isLeader()) return 3;
    for (const pb::GuildData& guild : allGuilds()) {
        // The guild's present name is in the list too, so renaming it to itself is refused before
        // any payment.
        if (guild.name() == request.newname()) return 5;
    }
    if (!pay(diamonds(kRenameDiamonds))) return 4;
    own().set_name(request.newname());
    if (life().has_founded()) life().mutable_founded()->set_name(request.newname());
    return 0;
}

// Tells whether the uid belongs to the guild and isn't the player, which keeps leaders from
// appointing themselves and officers from expelling themselves.
bool isOtherMember(const std::string& uid) {
    if (uid == playerUid()) return false;
    for (const OtherPlayer& other : membersOfOwnGuild()) {
        if (other.uid == uid) return true;
    }
    return false;
}

int setDeputy(const pb::DceGuildSetDeputy& request, pb::DseGuildSetDeputy&) {
    if (!isLeader() || !isOtherMember(request.uid())) return 3;
    const int cap = GuildTemplate::nearest(std::max(1, own().level())).viceCommander;
    if (life().deputies_size() >= cap) return 4;
    // A second entry for the same deputy would use up another place under the cap.
    if (!contains(life().deputies(), request.uid())) life().add_deputies(request.uid());
    addLog(kAppointed, player().name(), {nameOf(request.uid())});
    return 0;
}

int fireDeputy(const pb::DceGuildFireDeputy& request, pb::DseGuildFireDeputy&) {
    if (!isLeader()) return 3;
    if (!contains(life().deputies(), request.uid())) return 4;
    erase(*life().mutable_deputies(), request.uid());
    addLog(kDismissed, player().name(), {nameOf(request.uid())});
    return 0;
}

// The successor must already be a deputy. The two swap places: one uid leaves the deputies and the
// player's enters, so their number stays the same and the cap holds.
int handOver(const pb::DceGuildDemise& request, pb::DseGuildDemise&) {
    if (!isLeader()) return 3;
    if (!contains(life().deputies(), request.uid())) return 4;
    erase(*life().mutable_deputies(), request.uid());
    life().set_leader(request.uid());
    own().set_pos(kDeputy);
    life().add_deputies(playerUid());
    addLog(kHandedOver, player().name(), {nameOf(request.uid())});
    return 0;
}

Officer expel(const pb::DceGuildExpel& request, pb::DseGuildExpel&) {
    if (!isOfficer() || !isOtherMember(request.uid())) return Officer::NotAllowed;
    // Deputies and the leader can't be expelled; a deputy has to be dismissed from the post first.
    if (positionOf(request.uid()) != kMember) return Officer::Deputy;
    if (own().expeltimes() >= kDailyExpulsions) return Officer::Limit;
    own().set_expeltimes(own().expeltimes() + 1);
    // Both lists are needed: a founded guild reads its people from members, while a camp's guild
    // takes the whole camp except those in gone.
    erase(*life().mutable_members(), request.uid());
    life().add_gone(request.uid());
    addLog(kExpelled, player().name(), {nameOf(request.uid())});
    return Officer::Done;
}

int quit(const pb::DceGuildQuit&, pb::DseGuildQuit&) {
    if (!isInGuild()) return 4;
    if (isLeader()) return 3;
    // A player who founded a guild gets here after handing it over, and the guild then vanishes
    // with them.
    if (life().has_founded()) life().clear_founded();
    leave();
    return 0;
}

int dismiss(const pb::DceGuildDismiss&, pb::DseGuildDismiss&) {
    if (!isLeader()) return 3;
    // Once the founded copy is gone, allGuilds() no longer lists the guild and its name is free
    // again.
    life().clear_founded();
    life().clear_members();
    leave();
    return 0;
}

}  // namespace

bool isInGuild() {
    return player().guildid().size() > 1;
}

std::vector<OtherPlayer> membersOfCamp(int camp) {
    std::vector<OtherPlayer> members = cast();
    // The player belongs to the camp's guild unless they founded their own. They are added last,
    // so the first of the cast stays at the front and counts as leader. The filter below removes
    // them again when another camp is asked for.
    if (isInGuild() && !life().has_founded()) members.push_back(playerAsOther());
    std::erase_if(
        members, [camp](const OtherPlayer& other) { return other.camp != camp || contains(life().gone(), other.uid); });
    return members;
}

std::vector<OtherPlayer> membersOfOwnGuild() {
    if (!isInGuild()) return {};
    if (!life().has_founded()) return membersOfCamp(player().camp());
    // In a founded guild the player comes first, followed by those admitted; uids that no longer
    // lead to anyone are skipped.
    std::vector<OtherPlayer> members{playerAsOther()};
    for (const std::string& uid : life().members()) {
        if (const OtherPlayer* other = findOtherPlayer(uid)) members.push_back(*other);
    }
    return members;
}

GuildPosition positionOf(const std::string& uid) {
    // The player's rank is read from the own record, not from the lists. The clamp keeps a stray
    // number within the three positions before the cast.
    if (uid == playerUid()) return static_cast<GuildPosition>(std::clamp(own().pos(), 0, 2));
    if (uid == life().leader()) return kLeader;
    if (contains(life().deputies(), uid)) return kDeputy;
    // Past this point the guild is a camp's own with no leader named, so its first member leads,
    // the same one guildOfCamp() shows as chief.
    if (life().has_founded() || own().pos() == kLeader || life().has_leader()) return kMember;
    const std::vector<OtherPlayer> members = membersOfCamp(player().camp());
    return !members.empty() && members.front().uid == uid ? kLeader : kMember;
}

// Built from constants and the present members on each call. A camp out of range is moved to the
// nearest one.
pb::GuildData guildOfCamp(int camp) {
    camp = std::clamp(camp, 1, kCamps);
    const std::vector<OtherPlayer> members = membersOfCamp(camp);
    pb::GuildData guild;
    guild.set_index(camp);
    guild.set_id(std::to_string(kFirstId + camp - 1));
    guild.set_name(kNames[camp - 1]);
    guild.set_annoucement("欢迎加入军团，让我们一起成长！");
    // Camp 1 has level 12, camp 2 level 11 and camp 3 level 10, and the build below follows at
    // 4000 a level, from 48000 down to 40000.
    guild.set_level(kLevel + 1 - camp);
    guild.set_membercount(static_cast<int>(members.size()));
    guild.set_medal(camp);
    guild.set_build(4000 * guild.level());
    guild.set_camp(camp);
    guild.set_chiefname(members.empty() ? "" : members.front().name);
    return guild;
}

std::string guildNameOf(const OtherPlayer& other) {
    if (other.uid == playerUid()) return isInGuild() ? own().name() : "";
    // Others carry their camp's guild name, and the expelled carry none.
    return contains(life().gone(), other.uid) ? "" : kNames[std::clamp(other.camp, 1, kCamps) - 1];
}

void installGuild() {
    publishView<pb::DseGuildData>(describeOwnGuild);
    publishView<pb::DseGuildMemberList>(describeMembers);
    publishView<pb::DseGuildTip>(
        [](pb::DseGuildTip& tip) { tip.set_apply(isOfficer() && life().applicants_size() > 0); });
    onNewPlayer([] { player().set_guildid("0"); });
    // A veteran starts as deputy, with an officer's rights but not the leader's.
    onVeteran([] { enter(guildOfCamp(player().camp()), kDeputy); });
    // Both daily limits, one donation and two expulsions, are counted in the own record and start
    // again here.
    onNewDay([] {
        own().set_donatetimes(0);
        own().set_expeltimes(0);
    });

    handle(listGuilds);
    handle(searchGuild);
    handle(apply);
    handle(cancelApplication);
    handle(listApplied);
    handle(found);
    handle(listApplicants);
    handle(approve);
    handle(setVerifyOption);
    handle(setMedal);
    handle(donate);
    handle(upgradeScience);
    handle(upgradeGuild);
    handle(rename);
    handle(setDeputy);
    handle(fireDeputy);
    handle(handOver);
    handle(expel);
    handle(quit);
    handle(dismiss);
    // The notice and the declaration below are open to deputies as well, unlike the name and the
    // medal, which are the leader's.
    handle([](const pb::DceModifyNotify& request, pb::DseModifyNotify&) {
        if (!isOfficer()) return 3;
        own().set_notify(request.notify());
        return 0;
    });
    handle([](const pb::DceModifyDeclaration& request, pb::DseModifyDeclaration&) {
        if (!isOfficer()) return 3;
        own().set_declaration(request.declartion());
        return 0;
    });
}

}  // namespace zorvy::sandbox
