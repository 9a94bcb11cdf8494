// The treasure hunt: robbing pieces, one battle at a time or many, and composing them.

#include "base/Random.h"
#include "protocol/medal.pb.h"
#include "protocol/parts.pb.h"
#include "protocol/robbery.pb.h"
#include "tables/ItemTables.h"
#include "tables/MedalTables.h"
#include "tables/PartsTables.h"
#include "tables/PlunderTables.h"
#include "tables/RewardTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Battles.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Friends.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Tasks.h"

namespace zorvy::sandbox {
namespace {

constexpr int kMedalHunt = 2;
constexpr int kPieceHeld = 2;
constexpr int kNoToken = 6;
constexpr int kSweepRuns = 10;
constexpr int kPlayerTargets = 2;
constexpr int kComputerTargets = 3;
constexpr int kBootyDrops = 40301;
constexpr int kGoldPerLevel = 50;
constexpr int kOneKeyLevel = 110;
constexpr int kOneKeyVipLevel = 7;
constexpr int kTokenPacks[] = {1036, 1037};
constexpr int kTutorialPart = 1301;
constexpr Reward kToken{RewardKind::ChallengeToken, 0, 1};

// The reward always carries a count of 1, so granting it once gives exactly one piece.
struct Piece {
    Reward reward;
    /// The chances that a victory over a computer opponent and over a player brings it.
    int npcRate = 0;
    int userRate = 0;

    // Asks the player's holdings on each call instead of remembering the answer, which is what
    // lets the loop in huntAll end once the piece has been granted.
    bool isHeld() const { return holding(reward.type, reward.id) > 0; }
};

// Part pieces are looked up before medal pieces, and the kind of the reward tells callers which
// table matched. An id in neither gives an empty optional, which callers use to refuse a request.
std::optional<Piece> findPiece(int id) {
    if (const auto* row = PartspiecesTemplate::find(id))
        return Piece{{RewardKind::PartPiece, id, 1}, row->npc_rate, row->user_rate};
    if (const auto* row = MedalpiecesTemplate::find(id))
        return Piece{{RewardKind::MedalPiece, id, 1}, row->npc_rate, row->user_rate};
    return {};
}

// Any kind other than Part or Medal, or an item without pieces, gives an empty list; huntAll and
// compose both read that as a wrong id.
std::vector<Piece> piecesOf(RewardKind kind, int itemId) {
    std::vector<Piece> pieces;
    const auto add = [&](const auto& rows) {
        // The dereference relies on the rows coming from the same tables that findPiece searches.
        for (const auto* row : rows) pieces.push_back(*findPiece(row->id));
    };
    if (kind == RewardKind::Part) add(PartspiecesTemplate::where(&PartspiecesTemplate::part_id, itemId));
    if (kind == RewardKind::Medal) add(MedalpiecesTemplate::where(&MedalpiecesTemplate::medal_id, itemId));
    return pieces;
}

// The draw starts at 1, so a rate of 0 never succeeds and a rate of kRatioUnit always does.
bool isLucky(int rate) {
    return Random::get().integer(1, kRatioUnit) <= rate;
}

void countRobbery() {
    countMission(DailyMission::Robbery);
    countAchievement(AchieveGroup::Robberies);
}

// Targets.

void listPlayers(pb::RankPlayerList& list) {
    std::vector<const OtherPlayer*> others;
    for (const OtherPlayer& other : cast()) others.push_back(&other);
    // Sorted by distance in level, so the first two are the nearest pair and the next two the
    // second. One of indexes 0 and 1 is listed, then one of 2 and 3, so the cast must hold at
    // least four.
    std::ranges::stable_sort(others, {},
                             [](const OtherPlayer* other) { return std::abs(other->level - player().level()); });
    // One from each pair of the nearest in level.
    for (int pair = 0; pair < kPlayerTargets; ++pair)
        describe(*others[2 * pair + Random::get().integer(0, 1)], *list.add_list());
}

/// They are no stronger than the player, while there are such.
void listComputerOpponents(pb::RankPlayerList& list) {
    std::vector<const RobNPCDataTemplate*> rows;
    for (const RobNPCDataTemplate& row : RobNPCDataTemplate::all()) rows.push_back(&row);
    // Ascending power lets the loop below drop the strongest from the back. It stops at three
    // rows, so a very weak player still gets a full list, even of stronger opponents.
    std::ranges::stable_sort(rows, {}, &RobNPCDataTemplate::power);
    while (std::ssize(rows) > kComputerTargets && rows.back()->power > player().power()) rows.pop_back();

    const RobberyLevelLimitTemplate& band = RobberyLevelLimitTemplate::nearest(player().level());
    for (int count = 0; count < kComputerTargets; ++count) {
        const int last = static_cast<int>(rows.size()) - 1;
        // Draws from the stronger half of what is left: with ten rows the index is 4 to 9, then 4
        // to 8, then 3 to 7.
        const auto chosen = rows.begin() + Random::get().integer(last / 2, last);
        pb::RankPlayer& entry = *list.add_list();
        // The row's id serves as the uid, and meetTarget searches the same table for it. The level
        // is only drawn for display; the battle takes its side from the row's pos.
        entry.set_uid(std::to_string((*chosen)->id));
        entry.set_level(Random::get().integer(band.lowLimit, band.highLimit));
        // Removing the row keeps the three opponents distinct. It must come after the last use of
        // the iterator, which it invalidates.
        rows.erase(chosen);
    }
}

void listTargets(const pb::DceRobberyList& request, pb::DseRobberyList& reply) {
    if (!findPiece(request.partpieceid())) return;
    listPlayers(*reply.mutable_playerlist());
    listComputerOpponents(*reply.mutable_npclist());
}

// Battles.

int sweepRuns(const pb::DceBattleStart& request) {
    // A sweep is either ten runs or none: a request for 9 gives 0, and one for 25 gives 10.
    return request.sweep() >= kSweepRuns ? kSweepRuns : 0;
}

// The token is paid last, so a refused request costs nothing. If the target matches both a player
// and a computer opponent, the player is fought.
int meetTarget(const pb::DceBattleStart& request, pb::DseBattleStart& battle) {
    const std::optional<Piece> piece = findPiece(request.partpieceid());
    const OtherPlayer* other = findOtherPlayer(request.targetid());
    const RobNPCDataTemplate* computer = RobNPCDataTemplate::find(targetNumber(request));
    if (!piece || (!other && !computer)) return kNoSuchTarget;
    // Only a sweep is refused for a piece already held; a single battle may still be fought for
    // it.
    if (sweepRuns(request) > 0 && piece->isHeld()) return kPieceHeld;
    if (!pay(kToken)) return kNoToken;
    *battle.mutable_defplayer() = other ? sideOf(*other) : npcSide(computer->pos);
    return kDone;
}

void takeBooty(const pb::DceBattleStart& request, const Fight& fight, pb::DseBattleStart& battle) {
    // Counted before the result is checked, so a lost battle also advances the mission and the
    // achievement.
    countRobbery();
    if (!fight.won) return;
    // Safe to dereference only because meetTarget has already refused unknown piece ids.
    const Piece piece = *findPiece(request.partpieceid());
    const bool isTutorial = targetNumber(request) == RobNPCDataTemplate::kTutorialOpponent;
    Rewards booty = rollDrop(kBootyDrops);
    // The tutorial opponent always yields the piece; otherwise the kind of target decides which of
    // the two rates is drawn against.
    if (isTutorial || isLucky(findOtherPlayer(request.targetid()) ? piece.userRate : piece.npcRate)) {
        booty.push_back(piece.reward);
    }
    // No experience, which would carry a beginner past the level of the tutorial's next steps.
    grantSpoils(battle, 0, kGoldPerLevel * player().level(), booty);
}

// The one-key hunt.

enum class OneKey { Complete, VipTooLow = 2, OutOfTokens, WrongId };

// Opens at most one pack, trying them in the order of kTokenPacks; false means that none could be
// paid.
bool openTokenPack() {
    for (const int pack : kTokenPacks) {
        if (!pay(item(pack))) continue;
        giveAll(giftRewards(ItemTemplate::findOrBlank(pack).randomId));
        return true;
    }
    return false;
}

bool spendToken(const pb::DceRobberyPiece& request) {
    if (pay(kToken)) return true;
    // Short-circuiting uses up at most one source: a friend's gift comes first, and a pack is
    // opened only if no gift was drawn. Each needs its own flag in the request.
    const bool found = (request.isusefriend() && drawAnyGift()) || (request.isauto() && openTokenPack());
    return found && pay(kToken);
}

OneKey huntAll(const pb::DceRobberyPiece& request, pb::DseRobberyPiece& reply) {
    // Either threshold is enough: level 110 passes at any VIP level, and VIP level 7 at any level.
    if (player().level() < kOneKeyLevel && player().viplevel() < kOneKeyVipLevel) return OneKey::VipTooLow;
    const auto pieces = piecesOf(request.type() == kMedalHunt ? RewardKind::Medal : RewardKind::Part, request.id());
    if (pieces.empty()) return OneKey::WrongId;
    for (const Piece& piece : pieces) {
        // Pieces already held are skipped at no cost. Each pass spends one token, so a piece with
        // a rate of 0 would run until the tokens are gone.
        while (!piece.isHeld()) {
            // Stopping here keeps everything won so far, since each run's rewards are granted as
            // they fall and are already in the reply.
            if (!spendToken(request)) return OneKey::OutOfTokens;
            countRobbery();
            giveAll(rollDrop(kBootyDrops), *reply.mutable_droplist());
            if (isLucky(piece.npcRate)) giveAll({piece.reward}, *reply.mutable_piecelist());
        }
    }
    return OneKey::Complete;
}

// Composing.

enum class Compose { Done, NoSuchItem, PiecesMissing };

// Each item takes one of every piece: three of a part with four pieces cost three of each of the
// four. A wanted count of 0 or less is treated as 1.
Compose compose(RewardKind kind, int itemId, int wanted) {
    const int count = std::max(1, wanted);
    Rewards costs;
    for (const Piece& piece : piecesOf(kind, itemId)) costs.push_back({piece.reward.type, piece.reward.id, count});
    // Must precede the payment, or an item without pieces would be composed for nothing.
    if (costs.empty()) return Compose::NoSuchItem;
    if (!payAll(costs)) return Compose::PiecesMissing;
    give({kind, itemId, count});
    return Compose::Done;
}

// Leaves the player one piece short of the part, so that a single successful robbery completes the
// set. A part with one piece or none gives nothing.
void giveAllButFirstPiece(int partId) {
    const std::vector<Piece> pieces = piecesOf(RewardKind::Part, partId);
    for (std::size_t index = 1; index < pieces.size(); ++index) give(pieces[index].reward);
}

}  // namespace

void installHunt() {
    handle(listTargets);
    handle(huntAll);
    handle([](const pb::DceComposeParts& request, pb::DseComposeParts&) {
        return compose(RewardKind::Part, request.id(), request.num());
    });
    handle([](const pb::DceComposeMedal& request, pb::DseComposeMedal&) {
        return compose(RewardKind::Medal, request.id(), request.num());
    });
    // Both battle types share the same callbacks, because the piece id in the request already
    // tells a part from a medal.
    for (const BATTLE_TYPE type : {BATTLE_TYPE_ROBBERY, BATTLE_TYPE_ROBBERY_MEDAL}) {
        setBattleMode(type, {.begin = meetTarget, .settle = takeBooty, .sweepRuns = sweepRuns});
    }

    onNewPlayer([] { giveAllButFirstPiece(kTutorialPart); });
    onVeteran([] {
        for (const int part : {1401, 2502, 2403, 1504}) giveAllButFirstPiece(part);
    });
}

}  // namespace zorvy::sandbox
