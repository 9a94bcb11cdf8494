// What the cast sends to the mailbox: reports of attacks, which can be replayed, and invitations.

#include "protocol/mail.pb.h"
#include "protocol/replay.pb.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Fight.h"
#include "tools/sandbox/features/Mail.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Sides.h"
#include "tools/sandbox/save/social.pb.h"

namespace zorvy::sandbox {
namespace {

/// Rows of MailDataTemplate.
enum Letter {
    AttackRepelled = 1,
    AttackSucceeded = 2,
    MineInvitation = 12,
    MineHeld = 13,
    MineAssistantHeld = 14,
    MineRobbed = 15,
    MineAssistantBeaten = 16,
    SettingSail = 34,
    EscortHeld = 42,
    EscortAssistantHeld = 43,
    EscortRobbed = 44,
};
enum class Written { Done, NoSuchPlayer = 3 };

constexpr int kGone = 1;
constexpr int kArenaLevel = 15;
/// After so many halvings no ship survives a hit.
constexpr int kMostHandicaps = 24;

/// Victories and defeats take turns, against players of about the player's level.
void postReport() {
    if (player().level() < kArenaLevel) return;
    save::Society& society = saved<save::Society>();
    const int turn = society.reportsposted();
    society.set_reportsposted(turn + 1);

    const bool repelled = turn % 2 == 0;
    const int level = player().level() + (repelled ? -6 : 12) - turn % 3 * 3;
    const OtherPlayer& attacker = *std::ranges::min_element(
        cast(), {}, [level](const OtherPlayer& other) { return std::abs(other.level - level); });
    postMail(repelled ? AttackRepelled : AttackSucceeded, {attacker.name, attacker.uid});
}

void halveHitPoints(pb::BattlePlayer& side) {
    for (pb::BattleTank& ship : *side.mutable_tanklist()) {
        if (!isAfloat(ship)) continue;
        ship.set_maxhp(std::max(ship.maxhp() / 2, 1));
        ship.set_hp(ship.maxhp());
    }
}

/// No record is kept: the battle is fought now, and its loser is weakened until it ends as the report says.
/// A cross-server arena report leads with whether the attacker won, then the two names and the two uids.
int setUpArenaReplay(const pb::MailData& report, pb::DseMailBattleReply& reply, bool& attackerWins) {
    enum { Won = 0, AttackerUid = 3, DefenderUid = 4, Params = 5 };
    if (report.paramlist_size() < Params) return kGone;
    const bool attacking = report.paramlist(AttackerUid) == playerUid();
    const std::string& other = report.paramlist(attacking ? DefenderUid : AttackerUid);
    const auto opponent = std::ranges::find(cast(), other, &OtherPlayer::uid);
    // A guard is fought by the weakest of the cast.
    const pb::BattlePlayer them = opponent == cast().end() ? sideOf(cast().back()) : sideOf(*opponent);
    *reply.mutable_attacker() = attacking ? playerSide() : them;
    *reply.mutable_defender() = attacking ? them : playerSide();
    attackerWins = report.paramlist(Won) == "1";
    return kDone;
}

int replayReport(const pb::DceMailBattleReply& request, pb::DseMailBattleReply& reply) {
    constexpr int kArenaReports = 3;
    const pb::MailData* report = findMail(request.mailid());
    if (!report || report->paramlist().empty()) return kGone;
    bool attackerWins = false;
    if (request.type() == kArenaReports) {
        if (const int refused = setUpArenaReplay(*report, reply, attackerWins); refused != kDone) return refused;
    } else {
        const auto attacker = std::ranges::find(cast(), report->paramlist(0), &OtherPlayer::name);
        if (attacker == cast().end()) return kGone;
        *reply.mutable_attacker() = sideOf(*attacker);
        *reply.mutable_defender() = playerSide();
        // The defence held in these, so the attacker loses the replay.
        const int kind = report->mailid();
        attackerWins = kind != AttackRepelled && kind != MineHeld && kind != MineAssistantHeld && kind != EscortHeld &&
                       kind != EscortAssistantHeld;
    }
    Fight outcome = fight(reply.attacker(), reply.defender());
    for (int tries = 0; outcome.won != attackerWins && tries < kMostHandicaps; ++tries) {
        halveHitPoints(attackerWins ? *reply.mutable_defender() : *reply.mutable_attacker());
        outcome = fight(reply.attacker(), reply.defender());
    }
    reply.set_star(outcome.star);
    *reply.mutable_info() = std::move(outcome.info);
    return kDone;
}

int answerInvitation(const pb::DceMailAction& request, pb::DseMailAction&) {
    pb::MailData* invitation = findMail(request.id());
    if (!invitation || invitation->action() != 0) return kGone;
    invitation->set_action(request.action());
    return kDone;
}

void fillVeteransMailbox() {
    postMail(SettingSail, {});
    postMail(MineInvitation, {cast()[3].name});
    for (int report = 0; report < 3; ++report) postReport();
    backdateMails(47 * kMinute);
    // Attacks on the veteran's gold mine: one held, one that took gold, one on the assistant.
    postMail(MineHeld, {cast()[6].name, "2"}, MailBox::GoldIsland);
    postMail(MineRobbed, {cast()[8].name, "3", "1200"}, MailBox::GoldIsland);
    postMail(MineAssistantBeaten, {cast()[9].name}, MailBox::GoldIsland);
    // Attacks on his escorts: one held, one that took gold.
    postMail(EscortHeld, {cast()[7].name}, MailBox::Escort);
    postMail(EscortRobbed, {cast()[5].name, "3000"}, MailBox::Escort);
}

}  // namespace

void installLetters() {
    handle(replayReport);
    handle(answerInvitation);
    handle([](const pb::DceSendMail& request, pb::DseSendMail&) {
        return findOtherPlayer(request.uid()) ? Written::Done : Written::NoSuchPlayer;
    });
    onVeteran(fillVeteransMailbox);
    onNewDay(postReport);
}

}  // namespace zorvy::sandbox
