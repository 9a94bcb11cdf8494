// The camp war on one server and across servers.
//
// Each kind runs on the weekdays and in the window of its switch record (group 22 or 30). The player enters at the
// home port of their camp (across servers, of the camp assigned for the war) and moves along the map's lanes. A port
// of another camp or of nobody is attacked: the player wins while their morale is at least the defender's, and a port
// whose garrison is beaten falls to the player's camp. After every second attack a fleet of the next camp strikes back.

#include "tools/sandbox/features/CampWar.h"

#include <algorithm>

#include <fmt/format.h>

#include "protocol/battle.pb.h"
#include "protocol/broadcast.pb.h"
#include "protocol/camp_war.pb.h"
#include "protocol/func_switch.pb.h"
#include "tables/BattleTypes.h"
#include "tables/CampWarTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Activities.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/save/camp_war.pb.h"

namespace zorvy::sandbox {
namespace {

constexpr int kOneServerGroup = 22;
constexpr int kCrossServerGroup = 30;
// One above the last camp, so it never equals a result of campOf and such a port is always open to
// attack.
constexpr int kNobody = 4;
constexpr int kGarrison = 2;
// Both the morale at which the player wins and the morale the reply shows for a defender who held.
constexpr int kDefenderMorale = 40;
constexpr int kWinMerit = 30;
constexpr int kLossMerit = 10;
constexpr int kStrikeBackLoss = 10;
constexpr int kHonour = 5;
constexpr int kDetectSeconds = 15;
constexpr int kAutoPlayVip = 4;
constexpr int kResourcePerPort = 100;
constexpr int kSwitchYears = 10;

// Splits at bars: "20|30|20|50" gives 20, 30, 20 and 50. Empty pieces are skipped, not read as 0,
// so the numbers after one move up a place. An empty text gives no numbers.
std::vector<int> numbersOf(const std::string& text) {
    std::vector<int> numbers;
    std::size_t from = 0;
    while (from <= text.size()) {
        // Without another bar, find returns npos, which min turns into the end of the text. The
        // next start then lies past the end and stops the loop.
        const std::size_t bar = std::min(text.find('|', from), text.size());
        if (bar > from) numbers.push_back(std::atoi(text.substr(from, bar - from).c_str()));
        from = bar + 1;
    }
    return numbers;
}

// The reply carries the value itself as its result code, so the order of the names is part of the
// protocol.
enum class Move { Done, NotOpen, CoolingDown, NoSuchPort, HomeBase, NotNeighbour };
enum class Purchase { Done, AlreadyOn, ThirdRefusal = 3, FourthRefusal = 4 };

// Chooses between the two saved states and the two sets of tables. Nearly every function here
// takes it, so that both wars share one course.
struct Kind {
    bool global;
    int group() const { return global ? kCrossServerGroup : kOneServerGroup; }
};

// Every access to a war's state goes through here. The first one on a new day clears everything,
// including the entry, the ports, the score and auto-play, so even a mere look can write. The
// player has to enter again each day.
save::CampWarSide& side(Kind kind) {
    save::CampWar& war = saved<save::CampWar>();
    save::CampWarSide& state = kind.global ? *war.mutable_global() : *war.mutable_local();
    if (state.day() != dayNumber()) {
        state.Clear();
        state.set_day(dayNumber());
    }
    return state;
}

/// The days and the window of the kind's switch record.
struct Window {
    std::vector<int> days;
    // In seconds since the start of the day, from 20:30 to 20:50. Used until a switch record gives
    // at least four numbers.
    int start = 20 * kHour + 30 * kMinute;
    int end = 20 * kHour + 50 * kMinute;
};

// Starts from built-in days and hours and lets the records of the kind's group replace them. With
// several such records the last one decides.
Window windowOf(Kind kind) {
    Window window;
    window.days = kind.global ? std::vector<int>{3, 6} : std::vector<int>{0, 2, 5};
    for (const pb::FuncSwitchData& record : saved<pb::DseFuncSwitch>().funcswitch()) {
        if (record.group() != kind.group()) continue;
        // The days are replaced even when the record's text holds none, and then the war has no
        // day at all.
        window.days = numbersOf(record.day());
        const std::vector<int> times = numbersOf(record.para());
        if (times.size() >= 4) {
            window.start = times[0] * kHour + times[1] * kMinute;
            window.end = times[2] * kHour + times[3] * kMinute;
        }
    }
    return window;
}

bool isWarDay(Kind kind) {
    const Window window = windowOf(kind);
    return std::ranges::find(window.days, weekday()) != window.days.end();
}

bool isRunning(Kind kind) {
    const Window window = windowOf(kind);
    const int second = now() - startOfDay();
    // The start belongs to the window and the end does not: at 20:50:00 the default war is over.
    return isWarDay(kind) && second >= window.start && second < window.end;
}

std::string clockText(int second) {
    // Hour, minute and a fixed 0 for the last place: 73800 seconds become "20|30|0".
    return fmt::format("{}|{}|0", second / kHour, second % kHour / kMinute);
}

int reqLevel(Kind kind) {
    return kind.global ? GlobalCampBattleBaseDataTemplate::nearest(1).reqLevel
                       : CampBattleBaseDataTemplate::nearest(1).reqLevel;
}

int moraleLimit(Kind kind) {
    return kind.global ? GlobalCampBattleBaseDataTemplate::nearest(1).moraleLimit
                       : CampBattleBaseDataTemplate::nearest(1).moraleLimit;
}

int campOf(Kind kind) {
    // A camp outside 1 to 3 is pulled into that range, as the result is used as an index and as a
    // home port. Across servers the player fights for the next camp: 1 becomes 2, 2 becomes 3 and
    // 3 becomes 1.
    const int own = std::clamp(player().camp(), 1, 3);
    return kind.global ? own % 3 + 1 : own;
}

template <class Map>
std::vector<int> neighboursIn(int port) {
    const Map* row = Map::find(port);
    // An unknown port has no neighbours, so a move from it is refused instead of failing.
    return row ? row->nearList : std::vector<int>{};
}

std::vector<int> neighbours(Kind kind, int port) {
    return kind.global ? neighboursIn<GlobalCampBattleMapDataTemplate>(port)
                       : neighboursIn<CampBattleMapDataTemplate>(port);
}

bool hasPort(Kind kind, int port) {
    return kind.global ? GlobalCampBattleMapDataTemplate::find(port) != nullptr
                       : CampBattleMapDataTemplate::find(port) != nullptr;
}

/// Home ports belong to their camps, the middle ports to the camp nearest them, the others to nobody.
int firstOwner(int port) {
    // A home port has the number of its camp, which is why campOf can be stored as a port.
    if (port < 10) return port;
    // Ports 11 to 13 go to camp 1, 14 to 16 to camp 2 and 17 to 19 to camp 3; port 15 gives (15 -
    // 11) / 3 + 1 = 2.
    if (port < 20) return (port - 11) / 3 + 1;
    return kNobody;
}

// Finds the port's record in today's state, or adds it with its first owner and garrison. Only
// ports that have been looked at are stored, and clearing the state therefore gives the whole map
// back to its first owners.
save::CampWarPort& portOf(save::CampWarSide& state, int id) {
    for (save::CampWarPort& port : *state.mutable_ports()) {
        if (port.id() == id) return port;
    }
    save::CampWarPort& port = *state.add_ports();
    port.set_id(id);
    port.set_owner(firstOwner(id));
    // The garrison is the number of wins a port takes to fall: two for a middle port, one for an
    // outer port. Home ports have none, and move refuses them as targets.
    port.set_garrison(id < 10 ? 0 : id < 20 ? kGarrison : 1);
    return port;
}

template <class Map>
std::vector<int> allPorts() {
    std::vector<int> ids;
    for (const auto& row : Map::all()) ids.push_back(row.id);
    return ids;
}

std::vector<int> portsOf(Kind kind) {
    return kind.global ? allPorts<GlobalCampBattleMapDataTemplate>() : allPorts<CampBattleMapDataTemplate>();
}

// Fills the fields that both data messages have in common. It is a template because the two
// messages are separate types with the same setters.
template <class Data>
void describeCommon(Kind kind, Data& data) {
    save::CampWarSide& state = side(kind);
    const Window window = windowOf(kind);
    data.set_openday(isWarDay(kind));
    data.set_starttime(clockText(window.start));
    data.set_endtime(clockText(window.end));
    data.set_autoplay(state.autoplay());
    data.set_score(state.score());
    data.set_moralelimit(moraleLimit(kind));
    data.add_countrybufflist(1);
    data.add_countrybufflist(4);
    // Before the player enters, these fields stay unset, as the state has no position or morale to
    // show yet.
    if (state.entered()) {
        data.set_morale(state.morale());
        data.set_cd(state.cd());
        data.set_portid(state.port());
        data.set_detecttime(state.detecttime());
        data.set_bloodtimes(state.bloodtimes());
        data.set_bloodbuytimes(state.bloodbuytimes());
    }
    // All three camps are listed, even one without a port, and until the sort each camp stands at
    // its number less one.
    std::vector<pb::CampData> camps(3);
    for (int camp = 1; camp <= 3; ++camp) camps[static_cast<std::size_t>(camp - 1)].set_campid(camp);
    for (int id : portsOf(kind)) {
        const save::CampWarPort& port = portOf(state, id);
        // Ports of nobody appear in no camp's list.
        if (port.owner() < 1 || port.owner() > 3) continue;
        pb::CampData& camp = camps[static_cast<std::size_t>(port.owner() - 1)];
        pb::PortData& held = *camp.add_portlist();
        held.set_portid(id);
        // The player counts as one more in the port where they stand.
        held.set_playernum(port.garrison() + (port.id() == state.port() ? 1 : 0));
        camp.set_resource(camp.resource() + kResourcePerPort);
    }
    // The player's own camp also gets a tenth of their score, rounded down: three ports and a
    // score of 95 make 3 * 100 + 9 = 309. It has to be added before the sort, while the index
    // still leads to the camp.
    camps[static_cast<std::size_t>(campOf(kind) - 1)].set_resource(
        camps[static_cast<std::size_t>(campOf(kind) - 1)].resource() + state.score() / 10);
    // Richest camp first. Being stable, the sort leaves camps with equal resources in the order of
    // their numbers.
    std::ranges::stable_sort(camps, std::greater(), &pb::CampData::resource);
    for (pb::CampData& camp : camps) *data.add_camplist() = std::move(camp);
}

void describeLocal(pb::DseCampBattleData& data) {
    describeCommon(Kind{false}, data);
    // The last winner, the streak and the boss are fixed values that do not depend on the state of
    // the war.
    data.set_lastwinnercamp(2);
    data.set_winning(3);
    pb::CampBossData& boss = *data.add_bosslist();
    boss.set_id(1);
    boss.set_camp(3);
    boss.set_port(31);
}

void describeGlobal(pb::DseGlobalCampBattleData& data) {
    const Kind kind{true};
    describeCommon(kind, data);
    save::CampWarSide& state = side(kind);
    data.set_globalid(campWarGroupOf(player().level()));
    data.set_camp(campOf(kind));
    data.set_clearcdtimes(state.clearcdtimes());
}

void sendData(Kind kind) {
    if (kind.global) return resend<pb::DseGlobalCampBattleData>();
    resend<pb::DseCampBattleData>();
}

// The params go out in the order given, so each caller's order is part of the message with that
// id.
void broadcast(int id, const std::vector<std::string>& params) {
    pb::DseBroadcast message;
    message.set_type(2);
    message.set_id(id);
    for (const std::string& param : params) message.add_param(param);
    send(message);
}

// Takes the first of the cast in that camp, or null when the camp has nobody there; callers have
// to handle both.
const OtherPlayer* defenderOfCamp(int camp) {
    for (const OtherPlayer& other : cast()) {
        if (other.camp == camp) return &other;
    }
    return nullptr;
}

pb::BattlePlayer battlePlayerOf(const OtherPlayer& other) {
    pb::BattlePlayer side;
    describe(other, side);
    // Set after describe has filled the message. Region 2 marks the other side; attack changes it
    // to 1 for the player.
    side.set_region(2);
    return side;
}

/// An enemy of the next camp attacks the player, who is sent home when their morale runs out.
void strikeBack(Kind kind, save::CampWarSide& state) {
    // The enemy comes from the camp after the player's: camp 2 is struck by camp 3, and camp 3 by
    // camp 1.
    const int camp = campOf(kind) % 3 + 1;
    const OtherPlayer* enemy = defenderOfCamp(camp);
    const std::string name = enemy ? enemy->name : "";
    state.set_defences(state.defences() + 1);
    // No more than what is left, so morale stops at 0: with 7 left, the strike takes 7.
    const int loss = std::min(kStrikeBackLoss, state.morale());
    state.set_morale(state.morale() - loss);
    if (state.morale() <= 0) {
        state.set_port(campOf(kind));
        state.set_morale(moraleLimit(kind) / 2);
        // Replaces the shorter-lived choice that attack made just before, since a beaten player
        // waits for the cooldown of a defeat.
        state.set_cd(now() + CampBattleBaseDataTemplate::nearest(1).deadCD);
    }
    const std::string left = std::to_string(state.morale() == moraleLimit(kind) / 2 && loss > 0 ? 0 : state.morale());
    if (kind.global) {
        pb::DseGlobalCampBattleMsg message;
        message.set_id(1);
        // Across servers a name is preceded by its side, "2" for the enemy and "1" for the player,
        // as with the regions in the battle. The war on one server sends names without it.
        for (const std::string& param : {std::string("2"), name, std::to_string(loss), left, std::to_string(camp)}) {
            message.add_param(param);
        }
        send(message);
        broadcast(41, {"2", name, std::to_string(camp), std::to_string(state.port()), std::to_string(loss)});
        return;
    }
    pb::DseCampBattleMsg message;
    message.set_id(1);
    for (const std::string& param : {name, std::to_string(loss), left, std::to_string(camp), std::string("0")}) {
        message.add_param(param);
    }
    send(message);
    broadcast(10, {name, std::to_string(camp), std::to_string(state.port()), std::to_string(loss), "0"});
}

/// The clash for a port of another camp, with its pushes.
void attack(Kind kind, save::CampWarSide& state, save::CampWarPort& port) {
    const int camp = campOf(kind);
    const bool npc = port.owner() == kNobody;
    const OtherPlayer* defender = npc ? nullptr : defenderOfCamp(port.owner());
    pb::DseBattleStart start;
    start.set_type(BATTLE_TYPE_CAMPBATTLE);
    OtherPlayer self = playerAsOther();
    // A copy of the player that carries the camp of this war, which across servers differs from
    // their own.
    self.camp = camp;
    *start.mutable_atkplayer() = battlePlayerOf(self);
    start.mutable_atkplayer()->set_region(1);
    std::string defenderName;
    int defenderCamp = port.owner();
    if (defender) {
        *start.mutable_defplayer() = battlePlayerOf(*defender);
        defenderName = defender->name;
        start.set_targetid(defender->uid);
    } else {
        // A patrol of another camp.
        const CampBattleNPCDataTemplate* patrol = &CampBattleNPCDataTemplate::nearest(1001);
        // The first patrol that is not of the player's camp fights. If the table had none, the row
        // nearest to 1001 chosen above would stay.
        for (const CampBattleNPCDataTemplate& row : CampBattleNPCDataTemplate::all()) {
            if (row.camp != camp) {
                patrol = &row;
                break;
            }
        }
        start.set_targetid(std::to_string(patrol->id));
        start.mutable_defplayer()->set_uid(std::to_string(patrol->id));
        // The war on one server names a patrol by its row; the cross-server broadcasts carry no such mark.
        defenderName = kind.global ? patrol->name : std::to_string(patrol->id);
        defenderCamp = patrol->camp;
    }
    // Decided by the morale before this attack's cost, without computing a fight: 40 wins and 39
    // loses.
    const bool won = state.morale() >= kDefenderMorale;
    state.set_attacks(state.attacks() + 1);
    // Kept so that the broadcasts can tell the morale really lost, after all limits.
    const int before = state.morale();
    // A win costs 5 and a defeat 15, doubled while blood times last. The doubling comes after the
    // first limit, so the next line needs its own: 12 left in a defeat gives 12 * 2 = 24, and
    // morale ends at 0, not at -12.
    const int cost = std::min(state.morale(), won ? 5 : 15) * (state.bloodtimes() > 0 ? 2 : 1);
    state.set_morale(std::max(0, state.morale() - cost));
    // Each attack uses up one blood time, and running out of morale ends them all.
    if (state.bloodtimes() > 0) state.set_bloodtimes(state.morale() > 0 ? state.bloodtimes() - 1 : 0);
    const int attackNumber = state.attacks();
    const int merit = won ? kWinMerit : kLossMerit;
    // The number already includes this attack, so the day's first one reads row 1.
    const int extra = kind.global ? GlobalCampBattleLimitScoreDataTemplate::findOrBlank(attackNumber).socre
                                  : CampBattleLimitScoreDataTemplate::findOrBlank(attackNumber).socre;
    state.set_score(state.score() + merit + extra);
    bool kill = false;
    if (won) {
        state.set_streak(state.streak() + 1);
        port.set_garrison(port.garrison() - 1);
        // A middle port starts with a garrison of 2. The first win leaves 1 and the player stays
        // where they were; the second takes the port, puts a garrison of 1 in it and moves the
        // player there.
        if (port.garrison() <= 0) {
            kill = true;
            state.set_kills(state.kills() + 1);
            state.set_occupied(state.occupied() + 1);
            port.set_owner(camp);
            port.set_garrison(1);
            state.set_port(port.id());
        }
    }
    // Read before the reset on the next line, as the broadcasts name the streak that a defeat
    // ended.
    const int endedStreak = won ? 0 : state.streak();
    if (!won) state.set_streak(0);
    state.set_cd(now() + CampBattleBaseDataTemplate::nearest(1).battleCD);
    start.set_star(won ? 3 : 0);
    start.set_honour(won ? kHonour : 0);
    pb::CampBattleInfo& info = *start.mutable_campbattle();
    info.set_morale(state.morale());
    info.set_targetmorale(won ? 0 : kDefenderMorale);
    // Only the plain merit; the extra for the attack number is in the score and in the broadcasts.
    info.set_campbattlescore(merit);
    info.set_attacknum(attackNumber);
    info.set_winningsteak(state.streak());
    info.set_kill(kill);
    info.set_port(port.id());
    // Sent before any strike back, so its morale and port are those right after the player's own
    // attack.
    send(start);

    const std::string loss = std::to_string(before - state.morale());
    if (kind.global) {
        broadcast(40, {std::to_string(port.id()), "2", defenderName, std::to_string(defenderCamp), loss,
                       std::to_string(merit + extra)});
        // Taking a port is announced instead of the streak, so a streak of two or more is told
        // only when the port still holds.
        if (kill) {
            broadcast(44,
                      {"1", player().name(), std::to_string(camp), std::to_string(port.id()), std::to_string(camp)});
        } else if (state.streak() >= 2) {
            broadcast(42, {"1", player().name(), std::to_string(camp), std::to_string(port.id()),
                           std::to_string(state.streak())});
        }
        // A patrol has no zone, so only a player's win names the ended streak.
        if (endedStreak >= 2 && !npc) {
            broadcast(43, {"2", defenderName, std::to_string(port.owner()), std::to_string(port.id()), "1",
                           player().name(), std::to_string(camp), std::to_string(endedStreak)});
        }
    } else {
        // On one server a last "1" tells that the port belonged to nobody, and the defender may
        // then be a patrol's row id.
        broadcast(9, {std::to_string(port.id()), defenderName, std::to_string(defenderCamp), loss,
                      std::to_string(merit + extra), npc ? "1" : "0"});
        if (kill) {
            broadcast(13, {player().name(), std::to_string(camp), std::to_string(port.id()), "0"});
            broadcast(16, {player().name(), defenderName, std::to_string(merit + extra), "0", npc ? "1" : "0"});
        } else if (state.streak() >= 2) {
            broadcast(
                11, {player().name(), std::to_string(camp), std::to_string(port.id()), std::to_string(state.streak())});
        }
        if (endedStreak >= 2) {
            broadcast(12, {defenderName, std::to_string(defenderCamp), std::to_string(port.id()), player().name(),
                           std::to_string(camp), std::to_string(endedStreak), npc ? "1" : "0", "0"});
        }
    }
    // Comes last because it may change the port, morale and cooldown that the messages above
    // report. It follows attacks 2, 4, 6 and so on, won or lost.
    if (attackNumber % 2 == 0) strikeBack(kind, state);
}

// Checks everything before it changes anything, so a refused move costs no morale and starts no
// cooldown. A player who has not entered gets the same answer as outside the window.
Move move(Kind kind, int target) {
    if (!isRunning(kind)) return Move::NotOpen;
    save::CampWarSide& state = side(kind);
    if (!state.entered()) return Move::NotOpen;
    if (state.cd() > now()) return Move::CoolingDown;
    if (!hasPort(kind, target)) return Move::NoSuchPort;
    // No home port can be a target, not even the player's own; the way back there is being beaten
    // by a strike.
    if (target < 10) return Move::HomeBase;
    const std::vector<int> near = neighbours(kind, state.port());
    if (std::ranges::find(near, target) == near.end()) return Move::NotNeighbour;
    save::CampWarPort& port = portOf(state, target);
    // A port of the player's camp is simply moved to, with the shorter path of a new position and
    // a cooldown.
    if (port.owner() == campOf(kind)) {
        state.set_port(target);
        state.set_cd(now() + CampBattleBaseDataTemplate::nearest(1).moveCD);
        return Move::Done;
    }
    // The move counts as done even when the attack is lost. The player's position changes only if
    // the port falls.
    attack(kind, state, port);
    return Move::Done;
}

/// Auto-play attacks the first port within reach that another camp holds, or else moves towards one.
void autoStep(Kind kind) {
    save::CampWarSide& state = side(kind);
    // Does nothing during a cooldown, so frequent requests for data do not speed up auto-play.
    if (!state.autoplay() || !state.entered() || !isRunning(kind) || state.cd() > now()) return;
    std::optional<int> target;
    for (int near : neighbours(kind, state.port())) {
        // Skipped because move would refuse a home port.
        if (near < 10) continue;
        if (portOf(state, near).owner() != campOf(kind)) {
            target = near;
            break;
        }
        // Remembers the first port of the own camp as a fallback. The search goes on, since a
        // later neighbour held by others takes precedence. Only direct neighbours are looked at.
        if (!target) target = near;
    }
    if (target) move(kind, *target);
}

template <class Reply>
void replyToMove(Kind kind, int target) {
    Reply reply;
    // The move runs before the reply is sent, so an attack's battle and broadcasts reach the
    // client first, then the reply, then the new data.
    reply.set_res(static_cast<int>(move(kind, target)));
    reply.set_actiontype(1);
    send(reply);
    sendData(kind);
}

template <class Reply>
void enter(Kind kind) {
    Reply reply;
    save::CampWarSide& state = side(kind);
    if (player().level() < reqLevel(kind)) {
        reply.set_res(2);
    } else if (!isRunning(kind)) {
        reply.set_res(1);
    } else if (!state.entered()) {
        // Only a first entry sets these. Entering again on the same day succeeds but keeps the
        // port, morale and cooldown.
        state.set_entered(true);
        state.set_camp(campOf(kind));
        state.set_port(campOf(kind));
        state.set_morale(moraleLimit(kind));
    }
    // Decided when compiling, as the reply of the war on one server is another type and need not
    // have these fields.
    if constexpr (std::is_same_v<Reply, pb::DseEnterGlobalCampBattle>) {
        if (reply.res() == 0) {
            reply.set_camp(campOf(kind));
            reply.set_globalid(campWarGroupOf(player().level()));
        }
    }
    // The war's first data follows the reply.
    sendBeforeChanges(reply);
    if (reply.res() == 0) sendData(kind);
}

// Returns the reply's code. Payment is the last condition of each purchase, so no diamonds are
// taken for one that is refused. Codes 3 and 4 depend on the type: too few diamonds is 3 for
// detection and for clearing the cooldown, but 4 for blood.
int buyIn(Kind kind, int type) {
    save::CampWarSide& state = side(kind);
    if (type == 1) {
        if (state.detecttime() > now()) return static_cast<int>(Purchase::AlreadyOn);
        if (!pay(diamonds(CampBattleBaseDataTemplate::nearest(1).detectCost))) return 3;
        state.set_detecttime(now() + kDetectSeconds);
        return kDone;
    }
    if (type == 2) {
        const int cost = kind.global ? GlobalCampBattleBaseDataTemplate::nearest(1).bloodCostMorale
                                     : CampBattleBaseDataTemplate::nearest(1).bloodCostMorale;
        if (state.bloodtimes() > 0) return static_cast<int>(Purchase::AlreadyOn);
        // Blood costs morale as well as diamonds. Exactly the cost is enough and leaves a morale
        // of 0.
        if (state.morale() < cost) return 3;
        const auto& base = CampBattleBaseDataTemplate::nearest(1);
        // Each earlier purchase today raises the price: with a base of 10 and a step of 5, the
        // third costs 10 + 5 * 2 = 20.
        if (!pay(diamonds(base.bloodCost + base.bloodCostPlus * state.bloodbuytimes()))) return 4;
        state.set_morale(state.morale() - cost);
        state.set_bloodtimes(base.bloodTimes);
        state.set_bloodbuytimes(state.bloodbuytimes() + 1);
        return kDone;
    }
    // Clearing the cooldown is sold only across servers; on one server this type falls through to
    // code 2.
    if (type == 3 && kind.global) {
        if (state.cd() <= now()) return 4;
        const auto& base = GlobalCampBattleBaseDataTemplate::nearest(1);
        if (!pay(diamonds(base.clearCDCost + base.clearCDCostPlus * state.clearcdtimes()))) return 3;
        state.set_cd(0);
        state.set_clearcdtimes(state.clearcdtimes() + 1);
        return kDone;
    }
    return 2;
}

int autoPlay(Kind kind, int autoplay) {
    if (player().viplevel() < kAutoPlayVip) return 1;
    // 1 turns it on and any other number turns it off. The setting belongs to the day's state and
    // ends with it.
    side(kind).set_autoplay(autoplay == 1);
    return kDone;
}

int placeOf(Kind kind) {
    return side(kind).score() > 0 ? campWarPlace(kind.global) : 0;
}

void setUpSwitches() {
    switchOn(kOneServerGroup, kSwitchYears * 365, "20|30|20|50");
    switchOn(kCrossServerGroup, kSwitchYears * 365, "20|30|20|50");
    // Runs after both switches are on, since it sets the weekdays on the records found by their
    // group.
    for (pb::FuncSwitchData& record : *saved<pb::DseFuncSwitch>().mutable_funcswitch()) {
        if (record.group() == kOneServerGroup) record.set_day("0|2|5");
        if (record.group() == kCrossServerGroup) record.set_day("3|6");
    }
}

}  // namespace

// Goes through side, so a score from an earlier day is gone before it can be ranked.
int campWarScore(bool global) {
    return side(Kind{global}).score();
}

int campWarGroupOf(int level) {
    for (const GlobalCampBattleLevelDataTemplate& group : GlobalCampBattleLevelDataTemplate::all()) {
        // Both ends of a group's level range belong to it, and the first fitting row wins. Rows
        // with a server id of 200 or more are passed over.
        if (group.serverid < 200 && group.startLevel <= level && level <= group.endLevel) return group.serverid;
    }
    return 0;
}

void installCampWar() {
    publishView<pb::DseCampBattleData>(describeLocal, FirstPush::WhenAsked);
    publishView<pb::DseGlobalCampBattleData>(describeGlobal, FirstPush::WhenAsked);
    onNewPlayer(setUpSwitches);

    // These handlers take no reply parameter because enter sends the reply itself, to control what
    // follows it.
    handle([](const pb::DceEnterCampBattle&) { enter<pb::DseEnterCampBattle>(Kind{false}); });
    handle([](const pb::DceEnterGlobalCampBattle&) { enter<pb::DseEnterGlobalCampBattle>(Kind{true}); });
    // A request for the data is also auto-play's beat.
    handle([](const pb::DceCampBattleData&) {
        // The step comes before the data, so that the data already shows its result.
        autoStep(Kind{false});
        sendData(Kind{false});
    });
    handle([](const pb::DceGlobalCampBattleData&) {
        autoStep(Kind{true});
        sendData(Kind{true});
    });
    handle([](const pb::DceCampBattleMove& request) {
        replyToMove<pb::DseCampBattleMove>(Kind{false}, request.target());
    });
    handle([](const pb::DceGlobalCampBattleMove& request) {
        replyToMove<pb::DseGlobalCampBattleMove>(Kind{true}, request.target());
    });
    handle(
        [](const pb::DceCampBattleBuy& request, pb::DseCampBattleBuy&) { return buyIn(Kind{false}, request.type()); });
    handle([](const pb::DceGlobalCampBattleBuy& request, pb::DseGlobalCampBattleBuy&) {
        return buyIn(Kind{true}, request.type());
    });
    handle([](const pb::DceCampBattleAutoPlay& request, pb::DseCampBattleAutoPlay&) {
        return autoPlay(Kind{false}, request.autoplay());
    });
    handle([](const pb::DceGlobalCampBattleAutoPlay& request, pb::DseGlobalCampBattleAutoPlay&) {
        return autoPlay(Kind{true}, request.autoplay());
    });
    handle([](const pb::DceCampBattleResult&, pb::DseCampBattleResult& reply) {
        const save::CampWarSide& state = side(Kind{false});
        reply.set_attacknum(state.attacks());
        reply.set_defendnum(state.defences());
        reply.set_killnum(state.kills());
        reply.set_occupynum(state.occupied());
        reply.set_rank(placeOf(Kind{false}));
        reply.set_enable(true);
    });
    handle([](const pb::DceGlobalCampBattleResult&, pb::DseGlobalCampBattleResult& reply) {
        const save::CampWarSide& state = side(Kind{true});
        reply.set_attacknum(state.attacks());
        reply.set_defendnum(state.defences());
        reply.set_killnum(state.kills());
        reply.set_occupynum(state.occupied());
        reply.set_rank(placeOf(Kind{true}));
    });
}

}  // namespace zorvy::sandbox
