/*
 * Invents a fixed cast of other players and answers requests to scout them. Each player follows by
 * formula from a position in the name list, fleet and power included, so the same tables give the
 * same cast. The Cast service builds them once and sorts them by power; cast and findOtherPlayer
 * read that shared list. The player can be put into the same form with playerAsOther, which lets
 * scout treat both alike.
 */
#include "tools/sandbox/features/Cast.h"

#include "protocol/relation.pb.h"
#include "protocol/scout.pb.h"
#include "tables/PlayerTables.h"
#include "tables/ShipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Attributes.h"
#include "tools/sandbox/features/Fight.h"
#include "tools/sandbox/features/LineUp.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

// Each name makes one player, and levels fall by 3 from 98 with the position. The thirtieth is
// level 11; a thirty-fourth would fall to -1.
constexpr const char* kNames[] = {
    "深海霸主", "铁血舰长", "北洋之魂", "怒海争锋", "碧海青天", "无畏先锋", "海上孤狼", "星辰大海",
    "乘风破浪", "钢铁洪流", "蓝色幽灵", "远洋猎手", "七海游侠", "雷霆之怒", "白鲸号",   "夜航船",
    "南十字星", "惊涛拍岸", "老水手",   "海燕",     "破晓之光", "定海神针", "一帆风顺", "灯塔守望者",
    "浪里白条", "信天翁",   "见习大副", "小小鱼雷", "海风轻拂", "初次出海",
};
constexpr std::int64_t kFirstUid = 100'000'000'101;
constexpr int kTopLevel = 98;
constexpr int kLevelStep = 3;
constexpr int kNoSuchPlayer = 1;

int qualityAt(int level) {
    return level >= 50 ? Quality::Orange : level >= 25 ? Quality::Purple : Quality::Blue;
}

std::vector<pb::TankData> makeFleet(int index, int level) {
    std::vector<int> kinds;
    for (const TankDataTemplate& row : TankDataTemplate::all()) {
        // Only first rows are gathered, since the rank is added further down.
        if (row.id % 100 == 0 && row.quality == qualityAt(level)) kinds.push_back(row.id);
    }
    // With no fitting kinds the size is 0 and the loop, which divides by it, doesn't run.
    const int size = std::min(LevelDataTemplate::nearest(level).openPlaces(), static_cast<int>(kinds.size()));
    std::vector<pb::TankData> fleet;
    // For index 1 with 12 kinds and 6 places the steps pick kinds 5, 7, 9, 11, 1 and 3.
    for (int place = 0; place < size; ++place) {
        // Kinds are in the order of their ship types, so even steps through them give a mixed fleet.
        const int kind = kinds[(index * 5 + place * kinds.size() / size) % kinds.size()];
        fleet.push_back(makeShip(kind + level / 20, level));
        // Position and place give each ship its own id: index 2, place 3 is 900203. This holds for
        // fewer than 100 places.
        fleet.back().set_id(std::to_string(900'000 + index * 100 + place));
    }
    return fleet;
}

// Index 4, for example, gets camp 2, head 21, level 86, VIP level 10 and rank 10.
OtherPlayer makeOtherPlayer(int index) {
    OtherPlayer other{.uid = std::to_string(kFirstUid + index), .name = kNames[index]};
    other.camp = index % 3 + 1;
    other.head = other.camp * 10 + index % 4 + 1;
    other.level = kTopLevel - kLevelStep * index;
    other.viplevel = other.level / 8;
    other.militaryrank = 1 + other.level / 9;
    other.fleet = makeFleet(index, other.level);
    for (const pb::TankData& ship : other.fleet) other.power += powerOf(ship);
    return other;
}

struct Cast : Service<Cast> {
    Cast() {
        for (int index = 0; index < std::ssize(kNames); ++index) players.push_back(makeOtherPlayer(index));
        // After sorting, a place in the list no longer matches the index behind the uid, so
        // look-ups must go by uid. Equal powers keep the order of the names.
        std::ranges::stable_sort(players, std::greater(), &OtherPlayer::power);
    }

    std::vector<OtherPlayer> players;
};

int scout(const pb::DceScoutPlayer& request, pb::DseScoutPlayer& reply) {
    // The player isn't in the cast, so scouting oneself needs this copy, which must outlive the
    // pointer below.
    const OtherPlayer self = playerAsOther();
    const OtherPlayer* other = request.uid() == self.uid ? &self : findOtherPlayer(request.uid());
    if (!other) return kNoSuchPlayer;
    pb::Formation& team = *reply.add_formationlist();
    team.set_teamid(1);
    for (const pb::TankData& ship : other->fleet) {
        pb::ScoutTank& scouted = *reply.add_tanklist();
        copyMatchingFields(ship, scouted);
        // These two fields are named differently in the two messages and are copied by hand.
        scouted.set_cri(ship.critical());
        scouted.set_touch(ship.tough());
        // The ship isn't in the team list yet, so the size is its own position. Adding it earlier
        // would cost the last starter his place.
        scouted.set_starter(team.tanklist_size() < kFieldPlaces);
        scouted.mutable_partslist();
        scouted.mutable_medallist();
        scouted.mutable_captain()->set_id(kNoId);
        team.add_tanklist(ship.id());
    }
    while (team.tanklist_size() < kTeamPlaces) team.add_tanklist(kNoId);
    return kDone;
}

}  // namespace

const std::vector<OtherPlayer>& cast() {
    return Cast::get().players;
}

// Points into the shared list; null when nobody has that uid.
const OtherPlayer* findOtherPlayer(std::string_view uid) {
    const auto found = std::ranges::find(cast(), uid, &OtherPlayer::uid);
    return found == cast().end() ? nullptr : &*found;
}

OtherPlayer playerAsOther() {
    const pb::DseUserData& user = player();
    OtherPlayer self{.uid = playerUid(),
                     .name = user.name(),
                     .camp = user.camp(),
                     .head = user.head(),
                     .level = user.level(),
                     .viplevel = user.viplevel(),
                     .militaryrank = user.militaryrank(),
                     .power = user.power()};
    for (const pb::TankData* ship : teamFor(0)) {
        // Empty places are skipped, so the fleet closes up and loses its gaps.
        if (ship) self.fleet.push_back(*ship);
    }
    return self;
}

// The values pass through two messages because the VIP level is taken from a different type than
// the rest.
void describe(const OtherPlayer& other, Message& record) {
    pb::RelationData summary;
    summary.set_uid(other.uid);
    summary.set_name(other.name);
    summary.set_camp(other.camp);
    summary.set_head(other.head);
    summary.set_level(other.level);
    summary.set_militaryrank(other.militaryrank);
    summary.set_power(other.power);
    copyMatchingFields(summary, record);

    pb::DseUserData extras;
    extras.set_viplevel(other.viplevel);
    copyMatchingFields(extras, record);
}

void installCast() {
    handle(scout);
}

}  // namespace zorvy::sandbox
