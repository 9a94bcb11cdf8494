/*
 * Makes up a battle from a seed: two fleets of ships drawn from the design table, and rounds of
 * actions whose damage, sinkings and reserves agree with each other. muster() fills a side's list
 * and keeps pointers to its ships, by which the constructor then picks actors and targets turn by
 * turn. strike() writes each hit into the record and into finalHp together, and replaceSunk()
 * fills the gaps, so a test can compare the played scene with finalHp. Everything is drawn from
 * one generator in a fixed order: a draw added or moved changes the battles of the seeds.
 */
#include "tests/screens/battle/MadeUpBattle.h"

#include "base/Random.h"
#include "tables/NpcTables.h"

namespace zorvy {

namespace {

constexpr int kMaxHp = 9000;

struct Fleet {
    /// Null for an empty or a sunk slot.
    std::vector<const pb::BattleTank*> field;
    // In the order in which they come in, the front one first.
    std::vector<const pb::BattleTank*> reserves;

    std::vector<const pb::BattleTank*> afloat() const {
        auto ships = field;
        std::erase(ships, nullptr);
        return ships;
    }
};

Fleet muster(pb::BattlePlayer& side, char letter, int ships, Random& random) {
    const auto designs = NpcDataTemplate::all();
    // With three ships, slot 0 is manned and slots 8 and 9 hold the reserves; with ten, all eight
    // field slots and both reserves are. One or two ships all start on the field.
    const int reserves = ships > 2 ? 2 : 0;
    side.set_name(letter == 'a' ? "北海舰队司令" : "铁血提督");
    side.set_head(letter == 'a' ? 11 : 23);
    Fleet fleet;
    for (int slot = 0; slot < 10; ++slot) {
        pb::BattleTank& ship = *side.add_tanklist();
        const bool manned = slot < 8 ? slot < ships - reserves : slot - 8 < reserves;
        ship.set_id(manned ? fmt::format("{}{}", letter, slot) : "0");
        // An empty field slot is kept as null so that positions stay right, an empty reserve is
        // left out. The pointers stay good while the list grows, because a repeated message field
        // does not move its elements.
        if (slot < 8 || manned) (slot < 8 ? fleet.field : fleet.reserves).push_back(manned ? &ship : nullptr);
        if (!manned) continue;
        const NpcDataTemplate& design = designs[random.integer(0, static_cast<int>(designs.size()) - 1)];
        ship.set_tankid(design.id);
        ship.set_skillid(design.normalSkill);
        ship.set_rageskillid(design.rageSkill);
        ship.set_speed(design.speed);
        ship.set_hp(kMaxHp);
        ship.set_maxhp(kMaxHp);
    }
    return fleet;
}

void strike(pb::BattleUnit& target, int& hp, Random& random) {
    target.set_hit(random.chance(.8f));
    target.set_cri(target.hit() && random.chance(.25f));
    // From 2000 to 5000, doubled by a critical hit, so up to 10000: one blow can sink a full ship
    // of 9000. A miss does 0, and the hit points stop at 0.
    target.set_damage(target.hit() ? random.integer(2000, 5000) * (target.cri() ? 2 : 1) : 0);
    hp = std::max(0, hp - target.damage());
    target.set_hp(hp);
    target.set_maxhp(kMaxHp);
    if (random.chance(.3f)) target.add_bufflist()->set_id(random.integer(125, 185));
}

void replaceSunk(Fleet& fleet, std::map<std::string, int>& hps, pb::BattleAction& action) {
    bool moved = false;
    for (const pb::BattleTank*& ship : fleet.field) {
        if (!ship || hps[ship->id()] > 0) continue;
        // With no reserve left the slot becomes null, and later turns pass over it.
        ship = fleet.reserves.empty() ? nullptr : fleet.reserves.front();
        if (!ship) continue;
        fleet.reserves.erase(fleet.reserves.begin());
        hps[ship->id()] = kMaxHp;
        moved = true;
    }
    if (!moved) return;
    // Lists the whole field with "0" for empty slots, and is written only when a reserve has come
    // in.
    for (const pb::BattleTank* ship : fleet.field) action.add_enemylist()->set_id(ship ? ship->id() : "0");
}

}  // namespace

MadeUpBattle::MadeUpBattle(Options options) {
    Random random(static_cast<std::uint64_t>(options.seed));
    start.set_targetid("100101");
    start.set_type(options.type);
    start.set_result(0);
    start.set_star(3);
    std::array fleets{muster(*start.mutable_atkplayer(), 'a', options.shipsASide, random),
                      muster(*start.mutable_defplayer(), 'd', options.shipsASide, random)};
    for (const Fleet& fleet : fleets) {
        for (const pb::BattleTank* ship : fleet.afloat()) finalHp[ship->id()] = kMaxHp;
    }

    pb::BattleRound* round = nullptr;
    for (int turn = 0; turn < options.actions; ++turn) {
        // Even turns belong to the attacker, odd ones to the defender, and every fourth turn opens
        // a new round: turns 0 to 3 fall into the first.
        const auto actors = fleets[turn % 2].afloat();
        Fleet& enemy = fleets[1 - turn % 2];
        auto targets = enemy.afloat();
        if (actors.empty() || targets.empty()) break;
        if (turn % 4 == 0) round = info.add_roundlist();

        const pb::BattleTank& actor = *actors[random.integer(0, static_cast<int>(actors.size()) - 1)];
        pb::BattleAction& action = *round->add_actionlist();
        action.set_tankid(actor.id());
        const bool rage = random.chance(.35f);
        action.set_skillid(rage ? actor.rageskillid() : actor.skillid());
        // A rage skill, or a normal one by chance, draws one to eight targets. Each is taken off
        // the list once struck, so no ship is hit twice in one action.
        for (int count = rage || random.chance(.15f) ? random.integer(1, 8) : 1; count > 0 && !targets.empty();
             --count) {
            const auto target = targets.begin() + random.integer(0, static_cast<int>(targets.size()) - 1);
            pb::BattleUnit& struck = *action.add_targetlist();
            struck.set_id((*target)->id());
            strike(struck, finalHp[struck.id()], random);
            targets.erase(target);
        }
        replaceSunk(enemy, finalHp, action);
    }
}

}  // namespace zorvy
