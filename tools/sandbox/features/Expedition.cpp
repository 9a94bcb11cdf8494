// The expedition's run: its opponents and battles, and the chest or bonus after each stage.

#include <algorithm>

#include "base/Random.h"
#include "protocol/expedition.pb.h"
#include "protocol/func_switch.pb.h"
#include "tables/ExpeditionTables.h"
#include "tables/RewardTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Fight.h"
#include "tools/sandbox/features/Sides.h"
#include "tools/sandbox/features/Tasks.h"
#include "tools/sandbox/save/expedition_run.pb.h"

namespace zorvy::sandbox {
namespace {

// The reply codes of the run's handlers. The unnumbered ones count on from the one before, so
// PurchasesUsedUp is 4, ShortOfDiamonds 5 and NoChallenges 6; a value put in between would shift
// those after it.
enum Code {
    Done,
    BadOpponent,
    BadRequest = 3,
    PurchasesUsedUp,
    ShortOfDiamonds,
    NoChallenges,
    ShortOfStars = 16,
};

using ShipIds = google::protobuf::RepeatedPtrField<std::string>;

constexpr int kExpeditionFormation = 10;

pb::DseExpeditionEnter& run() {
    return saved<pb::DseExpeditionEnter>();
}

save::ExpeditionRun& state() {
    return saved<save::ExpeditionRun>();
}

const ExpeditionBaseDataTemplate& rules() {
    return ExpeditionBaseDataTemplate::nearest(1);
}

// The index names the stage to fight next, so index 4 means stage 3 is cleared. After the last
// victory the index stays on the last stage, and only isend tells that this stage is cleared too.
// The result is 0 before the first victory.
int clearedStage() {
    return run().isend() ? kExpeditionStages : run().index() - 1;
}

// Stages count from 1 and the used flags from 0. The list must already hold a flag for each stage,
// which is why resetRun resizes it. An open reward is also what allows attack to fight the cleared
// stage again.
bool isRewardOnOffer() {
    return clearedStage() >= 1 && !run().used(clearedStage() - 1);
}

void closeReward() {
    if (clearedStage() >= 1) run().set_used(clearedStage() - 1, true);
}

// The product is taken in 64 bits because an amount times a ratio can exceed an int. A ratio of
// kRatioUnit gives the amount back, and fractions are cut off.
int shareOf(int amount, int ratio) {
    return static_cast<int>(std::int64_t{amount} * ratio / kRatioUnit);
}

// The fleet.

std::vector<std::string> idsOf(const pb::BattlePlayer& side) {
    std::vector<std::string> ids;
    for (const pb::BattleTank& ship : side.tanklist()) ids.push_back(ship.id());
    return ids;
}

/// Changes nothing unless the ids are those of the side.
bool reorder(pb::BattlePlayer& side, const std::vector<std::string>& order) {
    if (!std::ranges::is_permutation(idsOf(side), order)) return false;
    auto& ships = *side.mutable_tanklist();
    // Places before this one are already right, so the search starts here, and the permutation
    // check guarantees that it ends. To turn C, A, B into A, B, C, the first step swaps C with A,
    // giving A, C, B, and the second swaps C with B.
    for (int place = 0; place < ships.size(); ++place) {
        int found = place;
        while (ships[found].id() != order[place]) ++found;
        ships.SwapElements(place, found);
    }
    return true;
}

/// Until the first battle it follows the player's team.
pb::BattlePlayer& fleet(bool again = false) {
    // Fighting a stage again starts from the ships as they were before its victory, not from the
    // damaged ones.
    if (again && state().has_fleet_before_victory()) return *state().mutable_fleet_before_victory();
    if (!state().locked()) {
        // While unlocked, the team is built anew on each call and only the saved order is kept. If
        // the team's ships have changed since, reorder refuses and the team's own order stands.
        pb::BattlePlayer team = playerSide(kExpeditionFormation);
        reorder(team, idsOf(state().fleet()));
        *state().mutable_fleet() = std::move(team);
    }
    return *state().mutable_fleet();
}

Code listShips(const pb::DceExpeditionSetFormationData& request, pb::DseExpeditionSetFormationData& reply) {
    const OtherPlayer* enemy = findOtherPlayer(request.targetuid());
    // An unknown target matters only when the enemy's ships are asked for; otherwise the player's
    // own fleet is listed.
    if (request.isenemy() && !enemy) return BadOpponent;
    const pb::BattlePlayer side = request.isenemy() ? sideOf(*enemy) : fleet(request.again());
    for (const pb::BattleTank& ship : side.tanklist()) {
        pb::ExpeditionFormation& entry = *reply.add_formationlist();
        copyMatchingFields(ship, entry);
        entry.set_curhp(ship.hp());
    }
    return Done;
}

Code setOrder(const pb::DceExpeditionSetFormation& request, pb::DseExpeditionSetFormation&) {
    // The order is changed in the saved fleet itself, so later calls of fleet find it, even those
    // that rebuild an unlocked team.
    return reorder(fleet(request.again()), {request.tanklist().begin(), request.tanklist().end()}) ? Done : BadRequest;
}

// Battles.

/// Each stage and each difficulty brings an opponent nearer to the player's own power.
Code findOpponents(const pb::DceExpeditionEnemyData& request, pb::DseExpeditionEnemyData& reply) {
    if (run().isend() || request.index() != run().index()) return BadRequest;
    const int power = playerAsOther().power;
    std::vector<const OtherPlayer*> candidates;
    for (const OtherPlayer& other : cast()) candidates.push_back(&other);
    for (int difficult = 1; difficult <= kExpeditionDifficulties; ++difficult) {
        // For a power of 10000 at stage 5, difficulty 2 wants 10000 * (0.2 + 0.1 + 0.3) = 6000,
        // and the player of the cast closest to that is taken.
        const double wanted = power * (.2 + .02 * run().index() + .15 * difficult);
        const auto nearest = std::ranges::min_element(
            candidates, {}, [wanted](const OtherPlayer* other) { return std::abs(other->power - wanted); });
        pb::ExpeditionEnemy& enemy = *reply.add_enemylist();
        enemy.set_difficult(difficult);
        enemy.set_rate(rules().Multiplier[difficult - 1]);
        enemy.set_region(1);
        describe(**nearest, *enemy.mutable_enemyinfo());
        // A chosen opponent leaves the candidates, so no two difficulties show the same player.
        // The cast therefore has to hold at least kExpeditionDifficulties players.
        candidates.erase(nearest);
    }
    return Done;
}

/// Of the bonuses, only those on damage dealt and taken count in the sandbox's fights.
pb::BattlePlayer withBonuses(pb::BattlePlayer side) {
    // The side is a copy, so the bonuses never build up in the saved fleet from battle to battle.
    // Both bonuses of a kind are added before they are applied: a tenth and a twentieth give 1.15
    // times the attack, not 1.155. The hit point bonus is absent because toughenShips has already
    // written it into the ships.
    const int attack = kRatioUnit + run().attackadd() + run().dmgadd();
    const int defence = kRatioUnit + run().defendadd() + run().dmgsub();
    for (pb::BattleTank& ship : *side.mutable_tanklist()) {
        if (!isAfloat(ship)) continue;
        ship.set_attack(shareOf(ship.attack(), attack));
        ship.set_firedefence(shareOf(ship.firedefence(), defence));
        ship.set_explosiondefence(shareOf(ship.explosiondefence(), defence));
    }
    return side;
}

void advance(int difficult, pb::DseExpeditionAttack& reply) {
    // The awards lie in one flat list, stage after stage, with one entry per difficulty. Stage 2
    // at difficulty 1 reads the entry at kExpeditionDifficulties, the first after those of stage
    // 1. It must be read before the index moves on.
    const int gift = rules().StageAward[(run().index() - 1) * kExpeditionDifficulties + difficult - 1];
    giveAll(giftRewards(gift), *reply.mutable_droplist());
    *state().mutable_fleet_before_victory() = state().fleet();
    // What belonged to the previous victory goes: its stars, its opened chests and its offered
    // bonuses. With the stars at 0, keepVictory counts the new ones in full.
    state().clear_victory_stars();
    state().clear_boxes_opened();
    state().clear_buffs_on_offer();
    // The end is judged by the index of the stage just won, so this comes before the index moves;
    // the other way round, the run would end one stage early.
    run().set_isend(run().index() == kExpeditionStages);
    run().set_index(std::min(run().index() + 1, kExpeditionStages));
    run().set_macth(false);
}

void keepVictory(const Fight& outcome, int stars) {
    // A repeated victory replaces the earlier result instead of adding to it. Going from 3 stars
    // to 6 gains 3, and going from 6 to 4 takes 2 back. Spending stars in useBuff closes the
    // reward and with it the chance to fight again, so stars already spent on are not recounted.
    const int gain = stars - state().victory_stars();
    state().set_victory_stars(stars);
    run().set_ownstar(run().ownstar() + gain);
    run().set_surplusstar(run().surplusstar() + gain);
    // The fleet restarts from its state before the victory, and only hit points are taken from the
    // battle, place by place. The fight's raised attack and defence thus stay out of the save, and
    // a repeated victory replaces the damage of the earlier one.
    pb::BattlePlayer& ships = *state().mutable_fleet() = state().fleet_before_victory();
    for (int place = 0; place < ships.tanklist_size(); ++place) {
        ships.mutable_tanklist(place)->set_hp(outcome.attacker.tanklist(place).hp());
    }
}

/// A defeat leaves the fleet as it was. It costs a challenge, and so does fighting a stage again.
Code attack(const pb::DceExpeditionAttack& request, pb::DseExpeditionAttack& reply) {
    const OtherPlayer* enemy = findOtherPlayer(request.defuid());
    if (!enemy || request.difficult() < 1 || request.difficult() > kExpeditionDifficulties) return BadOpponent;
    // A repeat is due only for the stage just cleared and only while its reward is open; any other
    // battle must be for the current stage of an unfinished run.
    const bool isDue = request.again() ? isRewardOnOffer() && request.index() == clearedStage()
                                       : !run().isend() && request.index() == run().index();
    if (!isDue) return BadRequest;
    // A challenge must be left even for a first attempt, although winning it costs none.
    if (run().clgtimes() <= 0) return NoChallenges;

    *reply.mutable_atk() = withBonuses(fleet(request.again()));
    *reply.mutable_dfd() = sideOf(*enemy);
    // From here on the fleet no longer follows the team, so damage carries over between stages.
    // The lock comes after the call of fleet above, which has just stored the team that fights.
    state().set_locked(true);
    const Fight outcome = fight(reply.atk(), reply.dfd());
    countMission(DailyMission::Expedition);
    reply.set_star(outcome.star);
    reply.set_rate(rules().Multiplier[request.difficult() - 1]);
    *reply.mutable_battleinfo() = outcome.info;
    *reply.mutable_battleatk() = outcome.attacker;

    if (request.again() || !outcome.won) run().set_clgtimes(run().clgtimes() - 1);
    if (!request.again()) run().set_macth(true);
    if (!outcome.won) return Done;
    // advance must come first: it saves the still undamaged fleet and clears the old stars, and
    // keepVictory builds on both. The reverse order would save the damaged fleet as the one before
    // victory and wipe the stars just recorded.
    if (!request.again()) advance(request.difficult(), reply);
    keepVictory(outcome, outcome.star * reply.rate());
    return Done;
}

// A battle's record must keep its absent fields absent.
void sendBattle(const pb::DceExpeditionAttack& request) {
    pb::DseExpeditionAttack reply;
    reply.set_ret(attack(request, reply));
    // The changes the battle made to the save are pushed before its reply goes out.
    GameServer::get().pushChanges();
    GameServer::get().sendAsIs(reply);
}

Code buyChallenge(const pb::DceExpeditionBuyClg&, pb::DseExpeditionBuyClg&) {
    // The number already bought picks the next price, so this limit also keeps the index within
    // the price list. Payment is the last check, and a refused purchase changes nothing.
    if (run().buyclg() >= rules().PaidChallenge) return PurchasesUsedUp;
    if (!pay(diamonds(rules().ChallengeCost[run().buyclg()]))) return ShortOfDiamonds;
    run().set_buyclg(run().buyclg() + 1);
    run().set_clgtimes(run().clgtimes() + 1);
    return Done;
}

// Chests.

const ExpeditionTreasureTemplate& chest() {
    return ExpeditionTreasureTemplate::findOrBlank(isRewardOnOffer() ? clearedStage() : 0);
}

void describeChest(pb::DseExpeditionBoxData& counts) {
    // Negative while free chests remain. With 2 free and 3 for sale, 1 opened gives -1, hence 1
    // free and 3 to buy; 4 opened gives 2, hence none free and 1 to buy.
    const int beyondFree = state().boxes_opened() - chest().FreeChestNum;
    counts.set_freenum(std::max(-beyondFree, 0));
    counts.set_buynum(std::max(chest().BuyChestNum - std::max(beyondFree, 0), 0));
}

Code openChest(const pb::DceExpeditionBoxOpen& request, pb::DseExpeditionBoxOpen& reply) {
    if (request.skip()) {
        // Skipping here closes the reward of odd stages only, while useBuff does so for even ones.
        // Opening chests does not close it, so the rest stay available until the skip or the next
        // victory.
        if (clearedStage() % 2 == 1) closeReward();
        return Done;
    }
    const ExpeditionTreasureTemplate& row = chest();
    const int first = state().boxes_opened();
    const int left = row.FreeChestNum + row.BuyChestNum - first;
    if (request.index() != row.Stageid || request.opennums() < 1 || request.opennums() > left) return BadRequest;

    const int end = first + request.opennums();
    int price = 0;
    // Chests are numbered from 0, the free ones first. With 2 free and 1 opened, opening 3 more
    // covers chests 1 to 3; chest 1 is free, and chests 2 and 3 cost the first two prices. The
    // whole sum is paid before anything is rolled.
    for (int box = std::max(first, row.FreeChestNum); box < end; ++box)
        price += row.BuyChestCost[box - row.FreeChestNum];
    if (!pay(diamonds(price))) return ShortOfDiamonds;
    for (int box = first; box < end; ++box) {
        giveAll(rollDrop(box < row.FreeChestNum ? row.FreeChestDrop : row.BuyChestDrop), *reply.mutable_droplist());
    }
    state().set_boxes_opened(end);
    return Done;
}

// Bonuses.

void offerBuffs(const pb::DceExpeditionBuffData&, pb::DseExpeditionBuffData& offer) {
    const ExpeditionBuffGroupTemplate* groups = ExpeditionBuffGroupTemplate::find(clearedStage());
    offer.set_star(run().surplusstar());
    if (!groups || !isRewardOnOffer()) return;
    // One bonus is drawn from each group and saved, so asking again shows the same offer instead
    // of a new roll. advance clears it at the next victory.
    if (state().buffs_on_offer().empty()) {
        for (const std::vector<int>* group : {&groups->GroupOne, &groups->GroupTwo, &groups->GroupThree}) {
            state().add_buffs_on_offer((*group)[Random::get().integer(0, static_cast<int>(group->size()) - 1)]);
        }
    }
    for (const int buffId : state().buffs_on_offer()) offer.add_bufflist()->set_buffid(buffId);
}

void mendShips(const ExpeditionBuffTemplate& buff, const ShipIds& chosen) {
    for (pb::BattleTank& ship : *fleet().mutable_tanklist()) {
        // Heal works on ships with hit points left, Repair on those with none. A chosen ship in
        // the wrong condition is passed over without an error.
        const bool needsIt = (ship.hp() > 0) == (buff.BuffType == ExpeditionBuffType::Heal);
        if (!needsIt || std::find(chosen.begin(), chosen.end(), ship.id()) == chosen.end()) continue;
        ship.set_hp(std::min(ship.hp() + shareOf(ship.maxhp(), buff.AttrNum), ship.maxhp()));
    }
}

void toughenShips(int bonus) {
    for (pb::BattleTank& ship : *fleet().mutable_tanklist()) {
        // Current and maximum hit points grow by the same ratio, so a half damaged ship stays half
        // damaged and a wreck stays at 0. The total kept in hpadd is a record, not something still
        // to be applied.
        ship.set_hp(shareOf(ship.hp(), kRatioUnit + bonus));
        ship.set_maxhp(shareOf(ship.maxhp(), kRatioUnit + bonus));
    }
    run().set_hpadd(run().hpadd() + bonus);
}

void applyBuff(const ExpeditionBuffTemplate& buff, const ShipIds& chosen) {
    using Type = ExpeditionBuffType;
    const int bonus = buff.AttrNum;
    switch (buff.BuffType) {
        case Type::Heal:
        case Type::Repair: return mendShips(buff, chosen);
        case Type::HitPoints: return toughenShips(bonus);
        case Type::Attack: return run().set_attackadd(run().attackadd() + bonus);
        case Type::Defence: return run().set_defendadd(run().defendadd() + bonus);
        case Type::Critical: return run().set_crit(run().crit() + bonus);
        case Type::Dodge: return run().set_dodge(run().dodge() + bonus);
        case Type::Toughness: return run().set_tough(run().tough() + bonus);
        case Type::Hit: return run().set_hit(run().hit() + bonus);
        case Type::Damage: return run().set_dmgadd(run().dmgadd() + bonus);
        case Type::DamageReduction: return run().set_dmgsub(run().dmgsub() + bonus);
        case Type::None: return;
    }
}

Code useBuff(const pb::DceExpeditionBuffUse& request, pb::DseExpeditionBuffUse&) {
    if (request.skip()) {
        // Stage 0 is even as well, but closeReward ignores it, so a skip before the first victory
        // does nothing.
        if (clearedStage() % 2 == 0) closeReward();
        return Done;
    }
    const auto& offer = state().buffs_on_offer();
    if (!isRewardOnOffer() || std::find(offer.begin(), offer.end(), request.buffid()) == offer.end()) return BadRequest;
    const ExpeditionBuffTemplate& buff = ExpeditionBuffTemplate::findOrBlank(request.buffid());
    if (buff.StarCost > run().surplusstar()) return ShortOfStars;
    // Only the spendable stars go down; ownstar keeps the run's total. Closing the reward
    // afterwards limits each stage to one bonus.
    run().set_surplusstar(run().surplusstar() - buff.StarCost);
    applyBuff(buff, request.tanklist());
    closeReward();
    return Done;
}

// The limited expedition's daily reset.

constexpr int kLimitedExpedition = 53;
constexpr int kResetsPerDay = 1;

// These codes are counted separately from Code: here 1 means closed, there a bad opponent.
enum class ResetCode { Done, Closed, UsedUp };

bool limitedExpeditionRuns() {
    for (const pb::FuncSwitchData& record : saved<pb::DseFuncSwitch>().funcswitch()) {
        // One enabled record of the group whose period covers the present is enough; both ends of
        // the period count as inside.
        if (record.enable() && record.group() == kLimitedExpedition && record.start_time() <= now() &&
            now() <= record.end_time()) {
            return true;
        }
    }
    return false;
}

ResetCode resetRun(const pb::DceExpeditionReset&, pb::DseExpeditionReset&) {
    if (!limitedExpeditionRuns()) return ResetCode::Closed;
    const int used = run().resettimes();
    if (used >= kResetsPerDay) return ResetCode::UsedUp;
    // Clear wipes the whole run, stars and bonuses included, so the remaining challenges and the
    // count of resets are carried across it by hand.
    const int challenges = run().clgtimes();
    run().Clear();
    run().set_open(true);
    run().set_index(1);
    run().set_clgtimes(challenges);
    run().set_resettimes(used + 1);
    // Clear also empties the used flags. They must be back, one per stage, before isRewardOnOffer
    // or closeReward reads them by index.
    run().mutable_used()->Resize(kExpeditionStages, false);
    state().Clear();
    return ResetCode::Done;
}

}  // namespace

void installExpedition() {
    publishView<pb::DseExpeditionBoxData>(describeChest, FirstPush::WhenAsked);
    handle(listShips);
    handle(setOrder);
    handle(findOpponents);
    handle(sendBattle);
    handle(buyChallenge);
    handle(openChest);
    handle(offerBuffs);
    handle(useBuff);
    handle(resetRun);
    // Clearing the state also unlocks the fleet, which then follows the player's team again until
    // the next battle.
    onNewDay([] { state().Clear(); });
}

}  // namespace zorvy::sandbox
