// The armament escort: a ship on offer, re-rolled for diamonds, sent on a timed run that pays its gold when it ends,
// and the runs of the cast that may be robbed.
#include "base/Random.h"
#include "protocol/escort.pb.h"
#include "tables/ConvoyTables.h"
#include "tables/SettingTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Calendar.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Guild.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

enum State { Idle = 0, Running = 1 };
enum class Begin { Done, NoneLeft, Running, NoSuchShip, TooLow };
enum class Reroll { Done, Running, ShortOfDiamonds };

constexpr int kEscortsADay = 25;
constexpr int kRerollPrice = 29;
constexpr int kOpenLevel = 30;  ///< the row of the level
constexpr int kListed = 6;

int setting(int row, int fallback) {
    const GlobalConfTemplate* found = GlobalConfTemplate::find(row);
    return found ? found->num : fallback;
}

pb::DseEscortData& own() {
    return saved<pb::DseEscortData>();
}

/// By the table's weights.
int rollShip() {
    const auto ships = WeaponryTemplate::all();
    int total = 0;
    for (const WeaponryTemplate& ship : ships) total += ship.pro;
    if (total <= 0) return 1;
    int roll = Random::get().integer(0, total - 1);
    for (const WeaponryTemplate& ship : ships) {
        if ((roll -= ship.pro) < 0) return ship.id;
    }
    return ships.back().id;
}

/// A run that has ended pays its gold and makes way for a new offer.
void settle() {
    if (own().state() != Running || own().endtime() > now()) return;
    give(gold(own().gold()));
    own().set_state(Idle);
    own().clear_endtime();
    own().clear_gold();
    own().set_weaponryid(rollShip());
}

Reroll reroll(const pb::DceEscortRef&, pb::DseEscortRef& reply) {
    if (own().state() == Running) return Reroll::Running;
    if (!pay(diamonds(setting(kRerollPrice, 50)))) return Reroll::ShortOfDiamonds;
    own().set_weaponryid(rollShip());
    reply.set_tableid(own().weaponryid());
    return Reroll::Done;
}

Begin begin(const pb::DceEscortBegin& request, pb::DseEscortBegin& reply) {
    if (player().level() < setting(kOpenLevel, 40)) return Begin::TooLow;
    if (own().state() == Running) return Begin::Running;
    if (own().escorttimes() >= setting(kEscortsADay, 3)) return Begin::NoneLeft;
    const WeaponryTemplate* ship = WeaponryTemplate::find(request.tableid());
    if (!ship || request.tableid() != own().weaponryid()) return Begin::NoSuchShip;
    own().set_state(Running);
    own().set_escorttimes(own().escorttimes() + 1);
    own().set_endtime(now() + ship->time * kMinute);
    own().set_gold(ship->basenum1);
    own().set_reward(ship->moneynum2);
    reply.set_escorttimes(own().escorttimes());
    reply.set_endtime(own().endtime());
    reply.set_gold(own().gold());
    reply.set_reward(own().reward());
    reply.set_tid(ship->id);
    return Begin::Done;
}

enum class Invite { Done, NoGuild, NotRunning, HasAssistant, NobodyChosen };

/// The guild is asked to help a run under way: all of it, or the members chosen.
Invite invite(const pb::DceInviteEscort& request, pb::DseInviteEscort&) {
    constexpr int kListedMembers = 1;
    if (!isInGuild()) return Invite::NoGuild;
    if (own().state() != Running) return Invite::NotRunning;
    if (own().has_assistant()) return Invite::HasAssistant;
    if (request.type() == kListedMembers && request.uid().empty()) return Invite::NobodyChosen;
    return Invite::Done;
}

/// The first players of the cast each have a run under way, begun at a different time within its ship's.
void listEscorts(const pb::DceEscortGetList&, pb::DseEscortGetList& reply) {
    const auto& others = cast();
    const auto ships = WeaponryTemplate::all();
    for (int place = 0; place < kListed && place < std::ssize(others) && !ships.empty(); ++place) {
        const OtherPlayer& other = others[place];
        const WeaponryTemplate& ship = ships[place % ships.size()];
        pb::EscortData& run = *reply.add_escortdata();
        run.set_uid(other.uid);
        run.set_name(other.name);
        run.set_level(other.level);
        run.set_head(other.head);
        run.set_camp(other.camp);
        run.set_power(other.power);
        run.set_weaponryid(ship.id);
        run.set_gold(ship.basenum1);
        run.set_guildname(guildNameOf(other));
        const int length = ship.time * kMinute;
        run.set_endtime(now() + length * (place + 1) / (kListed + 1));
        run.set_starttime(run.endtime() - length);
    }
    reply.set_escorttimes(own().escorttimes());
    reply.set_robtimes(own().robtimes());
}

}  // namespace

void installEscort() {
    // Both start on the first ship: a roll here would shift every later draw of the sandbox's chance.
    onNewPlayer([] { own().set_weaponryid(1); });
    onVeteran([] { own().set_weaponryid(1); });
    onCatchUp(settle);
    onNewDay([] {
        own().clear_escorttimes();
        own().clear_robtimes();
    });
    handle(reroll);
    handle(begin);
    handle(listEscorts);
    handle(invite);
}

}  // namespace zorvy::sandbox
