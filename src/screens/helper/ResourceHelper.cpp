/*
 * Measures how far the player has developed the battle line, as a percentage for each row of the
 * helper table. ResourceHelper::update walks the line's positions once and adds up ships, parts,
 * medals and captains. getProcess then picks the matching sum through measure and divides it by
 * what the row expects at the player's level. The sums are a snapshot, while level, science,
 * exploits, codex and talents are read afresh on each call, so update must run again after a
 * change to the line.
 */
#include "screens/helper/ResourceHelper.h"

#include <algorithm>
#include <cmath>

#include "model/fleet/BattleTankListData.h"
#include "model/fleet/ExploitsData.h"
#include "model/fleet/IllustratedData.h"
#include "model/fleet/ScienceData.h"
#include "model/fleet/TalentData.h"
#include "model/fleet/TankAttribute.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/CaptainData.h"
#include "model/gear/MedalData.h"
#include "model/gear/MedalRules.h"
#include "model/gear/PartsData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "tables/CaptainTables.h"
#include "tables/PartsTables.h"
#include "tables/PlayerTables.h"
#include "tables/ShipTables.h"
#include "tables/TextTables.h"

namespace zorvy {
namespace {

constexpr std::size_t kShortestOwnedId = 4;
constexpr int kBestPlainQuality = 5;
constexpr int kRedShipReform = 6;
constexpr int kLevelsPerBand = 20;
constexpr double kBandUnit = 10000;
constexpr int kComplete = 100;
/// Keeps an exact percentage from being rounded up by the error of a division.
constexpr double kRoundingSlack = 1e-9;

/// The `formula` of HelpTemplate.
enum Formula {
    // The values run on from 1 to 20 and are matched with numbers in the table, so a new formula
    // belongs at the end: one inserted earlier would shift all that follow.
    TankLevel = 1,
    TankQuality,
    TankTrain,
    TankReform,
    SkillLevel,
    PartLevel,
    PartQuality,
    PartReform,
    MedalLevel,
    MedalQuality,
    MedalReform,
    TechLevel,
    ExploitLevel,
    TankCodex,
    MedalCodex,
    TalentLevel,
    CaptainLevel,
    CaptainQuality,
    CaptainReform,
    CaptainCodex,
};

/// The line marks an empty place with a short id such as "0"; only longer ids name a ship, part, medal or commander.
bool namesOwned(std::string_view uniqueId) {
    return uniqueId.size() > kShortestOwnedId;
}

void add(Development& sums, int level, int quality, int reform) {
    ++sums.count;
    sums.level += level;
    sums.quality += quality;
    sums.reform += reform;
}

double share(int value, int cap) {
    // The cast comes before the division, which would otherwise drop the fraction. A cap of 0 adds
    // nothing.
    return cap > 0 ? static_cast<double>(value) / cap : 0;
}

void addShip(ResourceHelper& sums, const pb::TankData& ship) {
    const TankDataTemplate& design = TankDataTemplate::findOrBlank(ship.tankid());
    const int quality = static_cast<int>(design.quality);
    // A ship of quality above 5 counts with a fixed reform of 6, whatever transformLevel its
    // design has.
    add(sums.tanks, ship.level(), quality, quality > kBestPlainQuality ? kRedShipReform : design.transformLevel);

    const TrainCaps caps = TankAttribute::getTrainMaxInfoByData(ship.level());
    // Each of the four values adds its share of the cap for the ship's level, so a ship trained
    // halfway in all four adds 2.
    sums.training += share(ship.train().hp(), caps.hp) + share(ship.train().attack(), caps.attack) +
                     share(ship.train().firedef(), caps.fireDef) + share(ship.train().expldef(), caps.explosionDef);
    for (const int skill : {ship.passiveskillid(), ship.rageskillid(), ship.skillid()}) {
        sums.skillLevels += PropertyKey::getSkillLevel(skill);
    }
}

void addGear(ResourceHelper& sums, const pb::BattleTankData& position) {
    for (const std::string& id : position.partslist()) {
        const pb::PartsData* part = namesOwned(id) ? PartsData::get().getPartByID(id) : nullptr;
        // An id without a matching part adds neither to the sums nor to the count, so it does not
        // lower the average.
        if (!part) continue;
        const int quality = static_cast<int>(PartsTemplate::findOrBlank(part->partsid()).quality);
        add(sums.parts, part->upgradelevel(), quality, part->remouldlevel());
    }
    for (const std::string& id : position.medallist()) {
        const pb::MedalData* medal = namesOwned(id) ? MedalData::get().GetDataByID(id) : nullptr;
        if (medal) add(sums.medals, medal->level(), MedalRules::getQuality(*medal), medal->remouldlevel());
    }
    // The captain is handled last, since this return ends the work on the position.
    if (!namesOwned(position.captionid())) return;
    const pb::CaptainData* captain = CaptainData::get().getCaptainByCaptainSID(position.captionid());
    // Unlike a part or medal, a captain who is named but not found still counts, with zeros, and
    // so raises what is expected.
    if (!captain) return add(sums.captains, 0, 0, 0);
    const int quality = static_cast<int>(CaptainDataTemplate::findOrBlank(captain->captainid()).quality);
    add(sums.captains, captain->level(), quality, captain->militaryrank());
}

struct Fraction {
    double reached = 0;
    double per = 1;
};

/// Per 0 for an unknown formula, which counts as complete.
Fraction measure(const ResourceHelper& sums, int formula) {
    const PlayerData& player = PlayerData::get();
    const IllustratedData& codex = IllustratedData::get();
    const double level = player.level;
    // Each count is at least 1, so that an empty line still has something to reach and shows 0
    // percent; with a count of 0 the expectation would be 0 and pass as complete.
    const double tanks = std::max(sums.tanks.count, 1);
    const double parts = std::max(sums.parts.count, 1);
    const double medals = std::max(sums.medals.count, 1);
    const double captains = std::max(sums.captains.count, 1);
    const auto of = [](auto reached, auto per) {
        return Fraction{static_cast<double>(reached), static_cast<double>(per)};
    };
    switch (formula) {
        // Five ships with 200 levels in all, at player level 50, have reached 200 of 250.
        case TankLevel: return {sums.tanks.level, level * tanks};
        // Here the count alone is the measure, which leaves it to the row's divisor to set the
        // average expected of each ship.
        case TankQuality: return {sums.tanks.quality, tanks};
        case TankTrain: return {sums.training, tanks};
        case TankReform: return {sums.tanks.reform, tanks};
        case SkillLevel: return {sums.skillLevels, tanks};
        case PartLevel: return {sums.parts.level, parts * level * kPartLevelsPerPlayerLevel};
        case PartQuality: return {sums.parts.quality, parts};
        case PartReform: return {sums.parts.reform, parts};
        case MedalLevel: return {sums.medals.level, medals * player.levelRow().medalLevelLimit};
        case MedalQuality: return {sums.medals.quality, medals};
        case MedalReform: return {sums.medals.reform, medals};
        case TechLevel: return of(ScienceData::get().getTotalLevel(), level);
        // With 1 as the measure, the total is held against the row's divisor and band factor
        // alone.
        case ExploitLevel: return of(ExploitsData::get().getMedal(), 1);
        case TankCodex: return of(codex.GetTankUnLockNum(), codex.GetTankMaxNum());
        case MedalCodex: return of(codex.GetMedalUnLockNum(), codex.GetMedalMaxNum());
        case TalentLevel: return of(TalentData::get().getTalentTotalLevle(), 1);
        case CaptainLevel: return {sums.captains.level, level * captains};
        case CaptainQuality: return {sums.captains.quality, captains};
        case CaptainReform: return {sums.captains.reform, captains};
        case CaptainCodex: return of(codex.GetCaptianUnLockNum(), codex.GetCaptainMaxNum());
        default: return {0, 0};
    }
}

double bandFactor(const HelpTemplate& row) {
    // The row's k needs at least one entry, because the clamp below requires a last index of 0 or
    // more.
    const int lastBand = static_cast<int>(row.k.size()) - 1;
    // Levels 1 to 20 give band 0 and level 21 gives band 1. Levels past the last band use its
    // factor.
    const std::int64_t band = (std::int64_t{PlayerData::get().level} - 1) / kLevelsPerBand;
    const int factor = row.k[static_cast<std::size_t>(std::clamp<std::int64_t>(band, 0, lastBand))];
    // A factor of 0 means no scaling, and 5000 halves what is expected.
    return factor == 0 ? 1 : factor / kBandUnit;
}

}  // namespace

ResourceHelper ResourceHelper::update() {
    ResourceHelper sums;
    for (const pb::BattleTankData& position : BattleTankListData::get().getBatTankList()) {
        const pb::TankData* ship =
            namesOwned(position.tankid()) ? TankInfo::get().getTankByID(position.tankid()) : nullptr;
        if (ship) addShip(sums, *ship);
        // Gear counts even where the position holds no ship.
        addGear(sums, position);
    }
    return sums;
}

int ResourceHelper::getProcess(const HelpTemplate& row) const {
    const Fraction value = measure(*this, row.formula);
    const double expected = value.per * row.divisor * bandFactor(row);
    // Also keeps the division below from dividing by zero.
    if (expected <= 0) return kComplete;
    // Rounding up lets the smallest progress show: 1 of 1000 gives 1 percent, while 0 stays 0.
    // Reaching 7 of 100 can come out a hair above 7 and would show 8 without the slack. The clamp
    // holds the result at 100 when more than expected is reached.
    return static_cast<int>(std::ceil(std::clamp(value.reached / expected, 0.0, 1.0) * kComplete - kRoundingSlack));
}

}  // namespace zorvy
