// Friends, their gifts of challenge tokens, and enemies. Whoever is invited accepts after a little while.

#include "tools/sandbox/features/Friends.h"

#include "protocol/chat.pb.h"
#include "protocol/friend.pb.h"
#include "protocol/guild.pb.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/core/OwnedLists.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Tasks.h"
#include "tools/sandbox/save/social.pb.h"

namespace zorvy::sandbox {
namespace {

// Keeps the player's friends, invitations, waiting token gifts and enemies in saved records, which
// the request handlers and the timed hooks change in place. An invitation, whether sent by the
// player or accepted from another, ends in befriend, which moves that person into the friend list.
// Drawing a gift also gives a token back, so drawToken runs through giveToken. The daily counts
// and the flags for gifts given build up until beginDay clears them. The enum values go to the
// client as numbers, so their gaps and order must stay: NoSuchPlayer is 4 and LevelTooLow 6.
enum class Invited { Done, AlreadyFriends, DailyLimit, NoSuchPlayer = 4, Oneself, LevelTooLow };
enum class Given { Done, AlreadyGiven, NoFriend = 3 };
enum class Drawn { Done, AlreadyReturned, DailyLimit, NoSuchGift, NoFriend = 5, TokensFull };

constexpr int kNotListed = 1;
constexpr int kNoSuchInviter = 2;
constexpr int kOpenLevel = 20;
/// Of invitations and of gifts in a day, and of the tokens held.
constexpr int kLimit = 30;
// Counted from zero, so 5 is the sixth entry of the guild's science levels.
constexpr int kGiftScience = 5;
constexpr int kBatchSize = 6;
constexpr int kSecondsToAccept = 20;
constexpr int kFriendSearch = 1;

// A reference into the saved record, as with the two accessors below: adding or erasing here
// changes what is saved.
List<pb::FriendData>& friends() {
    return *saved<pb::DseFriendList>().mutable_friendlist();
}

List<pb::InvitedData>& invitations() {
    return *saved<pb::DseInvitedList>().mutable_invitedlist();
}

List<pb::ReceiveRobTimes>& gifts() {
    return *saved<pb::DseRecvRobTimesList>().mutable_robtimeslist();
}

// An invitation keeps its player under another field than the other records do; this overload is
// preferred to the template, so findByUid works on all the lists.
const std::string& uidOf(const pb::InvitedData& invitation) {
    return invitation.invitedinfo().uid();
}

template <class Record>
const std::string& uidOf(const Record& record) {
    return record.info().uid();
}

template <class Record>
auto findByUid(List<Record>& list, const std::string& uid) {
    return std::find_if(list.begin(), list.end(), [&uid](const Record& record) { return uidOf(record) == uid; });
}

template <class Record>
bool holds(List<Record>& list, const std::string& uid) {
    return findByUid(list, uid) != list.end();
}

// Tells whether there was anything to erase, which the refuse and delete handlers turn into their
// result codes.
template <class Record>
bool eraseByUid(List<Record>& list, const std::string& uid) {
    if (!holds(list, uid)) return false;
    list.erase(findByUid(list, uid));
    return true;
}

// Making friends.

void befriend(const OtherPlayer& other) {
    // The invitation goes even when the two are friends already, so a stale one can't linger. The
    // check after it makes a second call for the same player harmless.
    eraseByUid(invitations(), other.uid);
    if (holds(friends(), other.uid)) return;
    const int place = friends().size();
    pb::FriendData& added = *friends().Add();
    describe(other, *added.mutable_info());
    // Presence is made up from the place in the list: every third friend is offline, and the login
    // lies place squared hours back. Place 5 is offline and was last seen 25 hours ago.
    added.set_isonline(place % 3 != 2);
    added.set_lastlogintime(std::to_string(now() - place * place * kHour));
}

void recommend(const pb::DceRecommandInviteList&, pb::DseRecommandInviteList& reply) {
    std::vector<const OtherPlayer*> strangers;
    for (const OtherPlayer& other : cast()) {
        if (other.level >= kOpenLevel && !holds(friends(), other.uid) && !holds(invitations(), other.uid)) {
            strangers.push_back(&other);
        }
    }
    save::Society& society = saved<save::Society>();
    for (int i = 0; i < std::min<int>(kBatchSize, strangers.size()); ++i) {
        // Successive requests walk round the strangers in batches. With 8 of them, the first shows
        // 0 to 5 and the second 6, 7, 0, 1, 2, 3. The loop's bound prevents repeats within a batch
        // and, with no strangers, keeps the remainder by zero from being reached.
        describe(*strangers[(society.recommendations() * kBatchSize + i) % strangers.size()],
                 *reply.add_recommandlist());
    }
    society.set_recommendations(society.recommendations() + 1);
    reply.set_friendnum(friends().size());
    reply.set_invitetimes(society.invitestoday());
}

void search(const pb::DceSearchPlayer& request, pb::DseSearchPlayer& reply) {
    const OtherPlayer self = playerAsOther();
    const auto named = std::ranges::find(cast(), request.name(), &OtherPlayer::name);
    // The cast is searched before the player's own name. `found` may point at `self`, which
    // therefore has to live until the end of the function.
    const OtherPlayer* found = named != cast().end() ? &*named : request.name() == self.name ? &self : nullptr;
    if (!found) return reply.set_uid("-1");
    describe(*found, reply);
    if (request.type() != kFriendSearch) return;
    pb::DseRecommandInviteList result;
    describe(*found, *result.add_recommandlist());
    result.set_friendnum(friends().size());
    result.set_invitetimes(saved<save::Society>().invitestoday());
    send(result);
}

Invited invite(const pb::DceInviteFriend& request, pb::DseInviteFriend&) {
    save::Society& society = saved<save::Society>();
    const OtherPlayer* other = findOtherPlayer(request.uid());
    // The player isn't expected among the cast, so the own uid is told apart only once the lookup
    // has failed.
    if (!other) return request.uid() == playerUid() ? Invited::Oneself : Invited::NoSuchPlayer;
    if (holds(friends(), other->uid)) return Invited::AlreadyFriends;
    // Both sides must have reached the level: 25 against 18 gives 18, which is too low.
    if (std::min(other->level, player().level()) < kOpenLevel) return Invited::LevelTooLow;
    if (society.invitestoday() >= kLimit) return Invited::DailyLimit;
    // Counted only after all the checks, so a refused invitation costs nothing of the day's limit.
    society.set_invitestoday(society.invitestoday() + 1);
    // The pointer is used when the delay is over, so the cast's entries must stay where they are
    // until then.
    after(kSecondsToAccept, [other] { befriend(*other); });
    return Invited::Done;
}

int accept(const pb::DceAddFriend& request, pb::DseAddFriend&) {
    const OtherPlayer* other = findOtherPlayer(request.uid());
    if (!other || !holds(invitations(), other->uid)) return kNoSuchInviter;
    befriend(*other);
    return kDone;
}

// Tokens.

/// Each level of the guild's sixth science adds one.
int giftLimit() {
    const auto& sciences = saved<pb::DseGuildData>().guildsciencelevel();
    // The size check covers a player whose guild record has no such science. At level 3 the limit
    // is 33, both for the tokens held and for the day's draws; invitations stay at kLimit.
    return kLimit + (sciences.size() > kGiftScience ? sciences[kGiftScience] : 0);
}

Given giveToken(const std::string& uid) {
    const auto receiver = findByUid(friends(), uid);
    if (receiver == friends().end()) return Given::NoFriend;
    if (receiver->issend()) return Given::AlreadyGiven;
    // Stays set until beginDay, which holds each friend to one token a day.
    receiver->set_issend(true);
    countMission(DailyMission::GiveToken);
    countAchievement(AchieveGroup::TokensGiven);
    return Given::Done;
}

/// Whether the token was drawn, whatever became of the gift in return.
bool isDrawn(Drawn result) {
    return result == Drawn::Done || result == Drawn::AlreadyReturned || result == Drawn::NoFriend;
}

Drawn drawToken(const std::string& uid) {
    pb::DseRecvRobTimesList& list = saved<pb::DseRecvRobTimesList>();
    // Both limits are checked before the gift is erased, so a refused gift keeps waiting.
    if (player().rob() >= giftLimit()) return Drawn::TokensFull;
    if (list.drawnum() >= giftLimit()) return Drawn::DailyLimit;
    if (!eraseByUid(gifts(), uid)) return Drawn::NoSuchGift;
    list.set_drawnum(list.drawnum() + 1);
    give({RewardKind::ChallengeToken, 0, 1});
    // The token is already the player's here. The result only tells how the return gift went;
    // NoFriend means that the giver has since left the friend list.
    const Given returned = giveToken(uid);
    return returned == Given::Done       ? Drawn::Done
           : returned == Given::NoFriend ? Drawn::NoFriend
                                         : Drawn::AlreadyReturned;
}

// The client counts these deeds itself when it hears the reply, so the true counts must follow that reply.

void giveOne(const pb::DceSendRobTimes& request) {
    pb::DseSendRobTimes reply;
    reply.set_name(request.name());
    reply.set_res(static_cast<int>(giveToken(request.uid())));
    sendBeforeChanges(reply);
}

void drawOne(const pb::DceDrawRobTimes& request) {
    pb::DseDrawRobTimes reply;
    reply.set_res(static_cast<int>(drawToken(request.uid())));
    // Read after the draw, so that the reply includes it.
    reply.set_drawnum(saved<pb::DseRecvRobTimesList>().drawnum());
    sendBeforeChanges(reply);
}

void drawAll(const pb::DceDrawAllRobTimes&) {
    int drawn = 0;
    while (drawAnyGift()) ++drawn;
    pb::DseDrawAllRobTimes reply;
    // Each successful draw removes a gift, so the loop above ends when none is left or a limit is
    // met. The reply says -1 rather than 0 when nothing was drawn.
    reply.set_successdraw(drawn > 0 ? drawn : -1);
    reply.set_drawnum(saved<pb::DseRecvRobTimesList>().drawnum());
    sendBeforeChanges(reply);
}

// What the others do by themselves.

void receiveGifts() {
    // Every second friend gives, so seven friends bring four gifts. A friend whose earlier gift
    // still waits is passed over, which keeps one gift per giver.
    for (int place = 0; place < friends().size(); place += 2) {
        if (holds(gifts(), uidOf(friends()[place]))) continue;
        pb::ReceiveRobTimes& gift = *gifts().Add();
        *gift.mutable_info() = friends()[place].info();
        gift.set_receivetime(now());
    }
}

/// Two players near the player's level ask to be friends, once the feature is open.
void receiveFirstInvitations() {
    save::Society& society = saved<save::Society>();
    if (player().level() < kOpenLevel || society.introduced()) return;
    // Set before the search, so the introduction happens once even if fewer than two players fit.
    society.set_introduced(true);
    for (const OtherPlayer& other : cast()) {
        if (other.level < kOpenLevel || other.level > player().level() + 6 || holds(friends(), other.uid)) continue;
        pb::InvitedData& invitation = *invitations().Add();
        describe(other, *invitation.mutable_invitedinfo());
        invitation.set_invitedtime(now());
        if (invitations().size() == 2) break;
    }
}

void makeVeteran() {
    // The places are fixed, so the cast needs at least 18 players. The friends come first because
    // receiveGifts picks its givers from them.
    for (const int place : {1, 3, 6, 8, 11, 14, 17}) befriend(cast()[place]);
    receiveGifts();
    for (const int place : {0, 9, 13}) {
        pb::EnemyData& enemy = *saved<pb::DseEnemyList>().add_enemylist();
        describe(cast()[place], *enemy.mutable_info());
        enemy.set_type(place % 2);
    }
}

void beginDay() {
    for (pb::FriendData& each : friends()) {
        each.set_issend(false);
        if (each.isonline()) each.set_lastlogintime(std::to_string(now()));
    }
    saved<pb::DseRecvRobTimesList>().set_drawnum(0);
    saved<save::Society>().set_invitestoday(0);
    // Gifts left from earlier days are kept, and only givers without one waiting add a new one.
    receiveGifts();
}

}  // namespace

bool drawAnyGift() {
    // The uid is copied because drawToken erases the gift that holds it and then still needs the
    // uid for the return gift. Stopping on a refused draw is what lets callers loop on this.
    return !gifts().empty() && isDrawn(drawToken(std::string(uidOf(gifts()[0]))));
}

void installFriends() {
    publish<pb::DseFriendList>();
    publish<pb::DseInvitedList>();
    publish<pb::DseRecvRobTimesList>();
    publish<pb::DseEnemyList>();
    handle(recommend);
    handle(search);
    handle(invite);
    handle(accept);
    handle([](const pb::DceRefuseInvite& request, pb::DseRefuseInvite&) {
        return eraseByUid(invitations(), request.uid()) ? kDone : kNotListed;
    });
    handle([](const pb::DceDeleteFriend& request, pb::DseDeleteFriend&) {
        return eraseByUid(friends(), request.uid()) ? kDone : kNotListed;
    });
    handle(giveOne);
    handle([](const pb::DceFriendSendRobTimes& request, pb::DseFriendSendRobTimes&) {
        // Receivers who already got a token today, or are no friends, are skipped without a result
        // of their own.
        for (const pb::RelationData& receiver : request.relationdata()) giveToken(receiver.uid());
    });
    handle(drawOne);
    handle(drawAll);

    onVeteran(makeVeteran);
    onCatchUp(receiveFirstInvitations);
    onNewDay(beginDay);
    onRecompute([] {
        if (!friends().empty()) reachAchievement(AchieveGroup::Friends, friends().size());
    });
}

}  // namespace zorvy::sandbox
