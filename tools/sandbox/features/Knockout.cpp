// The daily knockout of one server. The cast holds the first seats of each day and the player may take a free one or
// fight for a held one during the pick-up; then of each pair the holder of the earlier place goes on, one round at each
// step of ContestTimeTemplate, and the results of a round are known from the start of its step. Outside the day's
// window the whole bracket stands as the last tournament.

#include <array>
#include <optional>

#include "protocol/contest.pb.h"
#include "tables/ContestTables.h"
#include "tables/PlayerTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Activities.h"
#include "tools/sandbox/features/Battles.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/save/knockout.pb.h"

namespace zorvy::sandbox {
namespace {

// The steps, as rows of ContestTimeTemplate.
enum Step { kPickup = 1, kPreparation, kOf32, kOf16, kOf8, kSupport, kSemifinal, kFinal, kOver };
enum class Seating { Done = kDone, Refused = kNoSuchTarget, CoolingDown = 6, ShortOfGold = 7 };
enum class Backing { Done, NotOpen, TooLow, AlreadyBacked, InFinalFour, NotTheTime, ShortOfGold };
enum class Clearing { Done, NotOpen, TooLow, ShortOfDiamonds };

constexpr int kActivityType = 301;
constexpr int kStandingDays = 5 * 365;
constexpr int kSeats = 32;
constexpr int kGroups = 4;
constexpr int kCastSeats = 24;  ///< the rest are free
constexpr int kCooldown = 15;
constexpr int kClearPrice = 10;
constexpr std::int64_t kPrizePool = 1000000;
constexpr std::array kCastSupporters{7, 5, 3, 2};
constexpr int kSupportCost = 20;
constexpr int kRightGuess = 17;
constexpr int kWrongGuess = 18;
constexpr int kChallengeCost = 21;

save::Knockout& day() {
    return saved<save::Knockout>();
}

int stepStart(int step) {
    const ContestTimeTemplate& row = ContestTimeTemplate::nearest(step);
    return startOfDay() + row.hour * kHour + row.minute * kMinute;
}

/// The step that now is in, or 0 before the pick-up.
int currentStep() {
    int step = 0;
    for (int row = kPickup; row <= kOver; ++row) {
        if (now() >= stepStart(row)) step = row;
    }
    return step;
}

std::int64_t goldOf(int rewardId) {
    const std::int64_t factor = std::int64_t{player().level()} * levelRow().contest;
    return ContestRewardTemplate::nearest(rewardId).gold * factor / 10000;
}

void fillSeats() {
    save::Knockout& knockout = day();
    knockout.Clear();
    for (int seat = 0; seat < kSeats; ++seat) {
        knockout.add_seats(seat < kCastSeats && seat < std::ssize(cast()) ? cast()[seat].uid : "");
    }
    for (const int count : kCastSupporters) knockout.add_supporters(count);
}

/// Of two places, the earlier one's holder goes on; an empty place loses.
const std::string& winnerOf(const std::string& earlier, const std::string& later) {
    return earlier.empty() ? later : earlier;
}

/// The 63 places: the seats, the 16, 8 and 4 winners, the finalists and the champion, with the rounds up to `rounds`
/// decided (0 none, 5 all).
std::vector<std::string> bracket(int rounds) {
    std::vector<std::string> places(day().seats().begin(), day().seats().end());
    places.resize(kSeats);
    std::vector<std::string> of16(16), of8(8), of4(kGroups), finalists(2), champion(1);
    for (int g = 1; g <= kGroups; ++g) {
        const auto seat = [&](int slot) { return places[g + 4 * (slot - 1) - 1]; };
        for (int pair = 1; pair <= 4; ++pair) of16[4 * (g - 1) + pair - 1] = winnerOf(seat(pair), seat(pair + 4));
        const auto pairWinner = [&](int pair) { return of16[4 * (g - 1) + pair - 1]; };
        of8[2 * (g - 1)] = winnerOf(pairWinner(1), pairWinner(3));
        of8[2 * (g - 1) + 1] = winnerOf(pairWinner(2), pairWinner(4));
        of4[g - 1] = winnerOf(of8[2 * (g - 1)], of8[2 * (g - 1) + 1]);
    }
    finalists = {winnerOf(of4[0], of4[2]), winnerOf(of4[1], of4[3])};
    champion = {winnerOf(finalists[0], finalists[1])};
    const std::array<std::vector<std::string>*, 5> rounds_{&of16, &of8, &of4, &finalists, &champion};
    for (int round = 0; round < 5; ++round) {
        for (const std::string& uid : *rounds_[round]) places.push_back(round < rounds ? uid : "");
    }
    return places;
}

/// The rounds decided by now.
int roundsDecided() {
    const int step = currentStep();
    if (step == 0 || step >= kOver) return 5;
    if (step >= kFinal) return 5;
    if (step >= kSemifinal) return 4;
    if (step >= kSupport) return 3;
    return std::max(0, step - kPreparation);
}

void describePlace(const std::string& uid, pb::ContestPlayerInfo& entry) {
    entry.set_uid(uid.empty() ? "0" : uid);
    if (uid == playerUid()) return describe(playerAsOther(), entry);
    if (const OtherPlayer* other = findOtherPlayer(uid)) describe(*other, entry);
}

void listPlaces(const std::vector<std::string>& places, int from,
                google::protobuf::RepeatedPtrField<pb::ContestPlayerInfo>& list) {
    for (int place = from; place < std::ssize(places); ++place) describePlace(places[place], *list.Add());
}

void sendContest(const pb::DceContestData& request) {
    pb::DseContestData contest;
    contest.set_type(request.type());
    contest.set_totoalgold(kPrizePool);
    const std::vector<std::string> whole = bracket(5);
    describePlace(whole.back().empty() ? cast().front().uid : whole.back(),
                  *contest.mutable_lastchampion()->mutable_playerinfo());
    contest.mutable_lastchampion()->set_championtimes(1);
    const std::vector<std::string> places = bracket(roundsDecided());
    listPlaces(request.type() == 1 ? std::vector(places.begin(), places.begin() + kSeats) : places, 0,
               *contest.mutable_contestplayers());
    contest.set_lastchallenge(day().lastchallenge());
    const ContestTimeTemplate& pickup = ContestTimeTemplate::nearest(kPickup);
    const ContestTimeTemplate& preparation = ContestTimeTemplate::nearest(kPreparation);
    contest.set_applytimehour(pickup.hour);
    contest.set_applytimemin(pickup.minute);
    contest.set_starttimehour(preparation.hour);
    contest.set_starttimemin(preparation.minute);
    send(contest);
}

void listRound(const pb::DceContestFight& request, pb::DseContestFight& round) {
    constexpr int kSemifinalType = 3;
    constexpr int kFinalFour = 56;
    listPlaces(bracket(roundsDecided()), request.type() >= kSemifinalType ? kFinalFour : 0,
               *round.mutable_playerinfo());
}

struct Meeting {
    /// 0 the round of 32, up to 4 the final.
    int round = 0;
    /// The holders of its two places, the earlier first, who goes on.
    std::string earlier;
    std::string later;
};

/// The battles of the bracket in the order of their numbers, from 1.
std::vector<Meeting> meetings() {
    const std::vector<std::string> places = bracket(5);
    const auto at = [&places](int place) { return places[place - 1]; };
    std::vector<Meeting> all;
    for (int g = 1; g <= kGroups; ++g) {
        for (int pair = 1; pair <= 4; ++pair) all.push_back({0, at(g + 4 * (pair - 1)), at(g + 4 * (pair - 1) + 16)});
    }
    for (int g = 1; g <= kGroups; ++g) {
        const auto pairWinner = [&](int pair) { return at(kSeats + 4 * (g - 1) + pair); };
        all.push_back({1, pairWinner(1), pairWinner(3)});
        all.push_back({1, pairWinner(2), pairWinner(4)});
    }
    for (int g = 1; g <= kGroups; ++g) all.push_back({2, at(48 + 2 * g - 1), at(48 + 2 * g)});
    all.push_back({3, at(57), at(59)});
    all.push_back({3, at(58), at(60)});
    all.push_back({4, at(61), at(62)});
    return all;
}

pb::BattlePlayer sideOfHolder(const std::string& uid) {
    if (uid == playerUid()) return playerSide();
    const OtherPlayer* other = findOtherPlayer(uid);
    return other ? sideOf(*other) : sideOf(cast().back());
}

/// A battle of the bracket, between its two, as it went; there is none before its round, nor where a place was empty.
int replayMeeting(const pb::DceBattleStart& request, pb::DseBattleStart& battle) {
    const std::vector<Meeting> all = meetings();
    const int number = targetNumber(request);
    if (number < 1 || number > std::ssize(all)) return kNoSuchTarget;
    const Meeting& meeting = all[number - 1];
    battle.clear_atkplayer();
    if (meeting.round >= roundsDecided() || meeting.earlier.empty() || meeting.later.empty()) {
        battle.set_empty(true);
        return kDone;
    }
    *battle.mutable_atkplayer() = sideOfHolder(meeting.earlier);
    *battle.mutable_defplayer() = sideOfHolder(meeting.later);
    return kDone;
}

int seatOf(const std::string& uid) {
    for (int seat = 0; seat < day().seats_size(); ++seat) {
        if (day().seats(seat) == uid) return seat + 1;
    }
    return 0;
}

/// A free seat is taken without a fight; a held one is fought for, and the winner keeps it.
int challengeSeat(const pb::DceBattleStart& request, pb::DseBattleStart& battle) {
    const int seat = targetNumber(request);
    if (currentStep() != kPickup || seat < 1 || seat > kSeats || seatOf(playerUid()) > 0) {
        return static_cast<int>(Seating::Refused);
    }
    if (now() - day().lastchallenge() < kCooldown) return static_cast<int>(Seating::CoolingDown);
    if (!pay(gold(goldOf(kChallengeCost)))) return static_cast<int>(Seating::ShortOfGold);
    day().set_lastchallenge(now());
    const std::string& holder = day().seats(seat - 1);
    if (holder.empty()) {
        day().set_seats(seat - 1, playerUid());
        battle.set_empty(true);
        battle.clear_atkplayer();
        return kDone;
    }
    *battle.mutable_defplayer() = sideOfHolder(holder);
    return kDone;
}

void settleSeat(const pb::DceBattleStart& request, const Fight& fight, pb::DseBattleStart& battle) {
    const int seat = targetNumber(request);
    if (battle.empty() || !fight.won || seat < 1 || seat > kSeats) return;
    day().set_seats(seat - 1, playerUid());
}

void listSupports(pb::DseChampionSupport& reply) {
    const std::vector<std::string> places = bracket(roundsDecided());
    for (int g = 0; g < kGroups; ++g) {
        pb::ChampionSupport& support = *reply.add_championsupport();
        describePlace(places[kSeats + 16 + 8 + g], *support.mutable_supported());
        support.set_supporternum(g < day().supporters_size() ? day().supporters(g) : 0);
    }
    reply.set_supported(day().supported());
}

Backing support(const pb::DceChampionSupport& request, pb::DseChampionSupport& reply) {
    if (request.type() == 2) {
        const std::vector<std::string> places = bracket(roundsDecided());
        const auto finalFour = std::span(places).subspan(kSeats + 16 + 8, kGroups);
        const auto backed = std::ranges::find(finalFour, request.supported());
        if (currentStep() != kSupport) return Backing::NotTheTime;
        if (!day().supported().empty()) return Backing::AlreadyBacked;
        if (std::ranges::count(finalFour, playerUid()) > 0) return Backing::InFinalFour;
        if (backed == finalFour.end() || request.supported().empty()) return Backing::NotOpen;
        if (!pay(gold(goldOf(kSupportCost)))) return Backing::ShortOfGold;
        day().set_supported(request.supported());
        const int group = static_cast<int>(backed - finalFour.begin());
        day().set_supporters(group, day().supporters(group) + 1);
    }
    listSupports(reply);
    return Backing::Done;
}

/// A support is paid once the final is over.
void payForSupport() {
    save::Knockout& knockout = day();
    if (knockout.supported().empty() || knockout.supportpaid() || currentStep() < kOver) return;
    knockout.set_supportpaid(true);
    const bool right = bracket(5).back() == knockout.supported();
    const ContestRewardTemplate& row = ContestRewardTemplate::nearest(right ? kRightGuess : kWrongGuess);
    giveAll({gold(goldOf(row.id)), {RewardKind::Courage, 0, row.courage}});
}

Clearing clearCooldown(const pb::DceClearContestCD&, pb::DseClearContestCD&) {
    if (currentStep() != kPickup) return Clearing::NotOpen;
    if (!pay(diamonds(kClearPrice))) return Clearing::ShortOfDiamonds;
    day().set_lastchallenge(0);
    return Clearing::Done;
}

}  // namespace

void installKnockout() {
    onNewPlayer([] {
        fillSeats();
        switchOn(kActivityType, kStandingDays);
    });
    onNewDay(fillSeats);
    onCatchUp(payForSupport);
    setBattleMode(BATTLE_TYPE_TOURNAMENT, {.begin = challengeSeat, .settle = settleSeat});
    // Of each pair the earlier place goes on.
    setBattleMode(BATTLE_TYPE_TOURNAMENT_REPLAY, {.begin = replayMeeting, .attackerWon = [](auto&) { return true; }});
    handle(sendContest);
    handle(listRound);
    handle(support);
    handle(clearCooldown);
}

}  // namespace zorvy::sandbox
