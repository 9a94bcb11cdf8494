// Attributes, bonuses and promotions.
#include "model/gear/CaptainRules.h"

#include <algorithm>
#include <cmath>

#include "core/Lang.h"
#include "core/Utils.h"
#include "model/fleet/ScoutPlayerData.h"
#include "model/fleet/TankInfo.h"
#include "model/fleet/TeamViewManager.h"
#include "model/gear/CaptainData.h"
#include "model/player/PropertyKey.h"
#include "tables/ShipTables.h"
#include "tables/SkillTables.h"

namespace zorvy::CaptainRules {
namespace {

std::string percentText(int hundredths) {
    // Table shares are in hundredths of a percent: 1250 stands for 12.5. Dividing by 100.0 keeps
    // the half that integer division would cut.
    return numberText(hundredths / 100.0) + "%";
}

// An attribute without a text gives an empty name, so its key is never shown in its place.
std::string attributeName(int attribute) {
    const std::string key = "BuffType_" + std::to_string(attribute);
    return hasLang(key) ? getLang(key) : "";
}

/// Two attributes are always the two defences, raised by the same share.
std::string activationText(const std::vector<int>& attributes, const std::vector<int>& values) {
    if (values.empty() || attributes.empty() || attributes.size() > 2) return "";
    const std::string name = attributes.size() == 1 ? attributeName(attributes.front()) : getLang("穿甲和爆破防御力");
    // Only the first value is printed, as it holds for both defences.
    return name + "+" + percentText(values.front());
}

const TankDataTemplate* rowOfOwnTank(const std::string& sid) {
    const pb::TankData* tank = TankInfo::get().getTankByID(sid);
    return tank ? TankDataTemplate::find(tank->tankid()) : nullptr;
}

// Both branches end at the same kind of table row, so callers need not know whose fleet is on
// show. Null means that no ship or no row was found, which includes every own commander in a
// template view.
const TankDataTemplate* rowOfCommandedTank(int captainid) {
    if (TeamViewManager::get().isScouting()) {
        const pb::ScoutTank* tank = ScoutPlayerData::get().getTankDataByCaptain(captainid);
        return tank ? TankDataTemplate::find(tank->tankid()) : nullptr;
    }
    const pb::TankData* tank = CaptainData::get().getTankByCaptainID(captainid);
    return tank ? TankDataTemplate::find(tank->tankid()) : nullptr;
}

// A speciality covers two ship types. Any other value matches no ship at all, so its condition
// stays unmet.
bool isAtHomeOn(CaptainSpeciality goodat, ShipType type) {
    switch (goodat) {
        case CaptainSpeciality::CruiserAndSubmarine: return type == ShipType::Cruiser || type == ShipType::Submarine;
        case CaptainSpeciality::CarrierAndBattleship: return type == ShipType::Carrier || type == ShipType::Battleship;
        case CaptainSpeciality::BattleshipAndDestroyer:
            return type == ShipType::Battleship || type == ShipType::Destroyer;
        default: return false;
    }
}

/// Null at the top rank too.
const CaptainDataTemplate* promotableRow(int captainid) {
    const auto* row = CaptainDataTemplate::find(captainid);
    return row && row->transformId > 0 ? row : nullptr;
}

}  // namespace

std::optional<CaptainFigures> getInfoByCaptainIDAndLv(int captainid, bool nextRank) {
    // The next rank's row is the one with the following id. Widening before the addition keeps the
    // largest int from overflowing.
    const auto* row = CaptainDataTemplate::find(std::int64_t{captainid} + (nextRank ? 1 : 0));
    if (!row) return std::nullopt;
    // The level is looked up under the current id even for the next rank, because that is the id
    // his record carries. Level 1 gains nothing.
    const double gained = CaptainData::get().getLevelByCaptainID(captainid) - 1.0;
    // Growth is given in tenths per level and rounded down once, over the whole gain. With a base
    // of 100 and 25 tenths, level 4 gives 3 * 25 / 10 = 7.5 and so 107; rounding each level
    // separately would give 106.
    const auto grown = [gained](int base, int tenths) { return saturate(base + std::floor(gained * tenths / 10)); };
    return CaptainFigures{
        .hp = grown(row->basicHp, row->upgradeAddHp),
        .fireAttack = grown(row->basicFireAttack, row->upgradeAddFireAttack),
        .fireDefence = grown(row->basicFireDefen, row->upgradeAddFireDefen),
        .explosionAttack = grown(row->basicExplosionAttack, row->upgradeAddExplosionAttack),
        .explosionDefence = grown(row->basicExpDefen, row->upgradeAddExpDefen),
        .introduction = CaptainDataTemplate::findOrBlank(row->defaultcaptainid).introduction,
        .activeLvLimit1 = row->activeLvLimit1,
        .activeLvLimit2 = row->activeLvLimit2,
    };
}

CaptainConditions getConditionByCaptainID(int captainid, const std::string& tankSid) {
    const pb::CaptainData* captain = CaptainData::get().getCaptainByCaptainID(captainid);
    const auto* row = CaptainDataTemplate::find(captainid);
    // Without a record or a row all four conditions are false.
    if (!captain || !row) return {};
    // An empty id asks about the ship he commands now, scouted or own. A given id is looked up
    // among the player's ships only, which lets a screen test a ship before he is appointed to it.
    const TankDataTemplate* tank = tankSid.empty() ? rowOfCommandedTank(captainid) : rowOfOwnTank(tankSid);
    return {
        .nationMatches = tank && tank->country == row->country,
        .specialityMatches = tank && isAtHomeOn(row->goodat, tank->tankType),
        .nationLevelReached = captain->level() >= row->activeLvLimit1,
        .specialityLevelReached = captain->level() >= row->activeLvLimit2,
    };
}

std::optional<CaptainBonusTexts> getBuffByCaptainID(int captainid) {
    const auto* row = CaptainDataTemplate::find(captainid);
    if (!row) return std::nullopt;
    // The first text joins the nation with the first bonus, the second the speciality with the
    // second. If activationText() has nothing to say, only the opening words about command remain.
    return CaptainBonusTexts{
        getLang("指挥%s时", getNationByID(row->country) + getLang("坦克")) +
            activationText(row->activeType1, row->activeValue1),
        getLang("指挥%s时", getTankTypeByID(row->goodat)) + activationText(row->activeType2, row->activeValue2),
    };
}

std::vector<const TankDataTemplate*> getMatchTankByCaptainID(int captainid) {
    std::vector<const TankDataTemplate*> tanks;
    for (const int tankid : CaptainDataTemplate::findOrBlank(captainid).matchTank) {
        // Ids without a ship row are skipped, so the pointers in the result are never null.
        if (const auto* tank = TankDataTemplate::find(tankid)) tanks.push_back(tank);
    }
    sortOn(tanks, SortOrder::Descending, &TankDataTemplate::quality);
    return tanks;
}

// Compares `transformTankId` rather than the ship's own id, so every ship that shares this value
// with a recommended one matches. An id that is not in the player's fleet gives false.
bool getIsMatch(int captainid, const std::string& tankSid) {
    const TankDataTemplate* tank = rowOfOwnTank(tankSid);
    return tank && std::ranges::count(getMatchTankByCaptainID(captainid), tank->transformTankId,
                                      &TankDataTemplate::transformTankId) > 0;
}

std::vector<const CaptainDataTemplate*> getMatchCaptainByTankID(int tankid) {
    const auto* tank = TankDataTemplate::find(tankid);
    if (!tank) return {};
    std::vector<const CaptainDataTemplate*> captains;
    // Walking the pieces instead of all commander rows brings in the one id that each piece names,
    // so a commander does not appear once for every rank.
    for (const auto& piece : CaptainPieceDataTemplate::all()) {
        const auto* row = CaptainDataTemplate::find(piece.captainId);
        if (row && indexOf(row->matchTank, tank->transformTankId)) captains.push_back(row);
    }
    sortOn(captains, SortOrder::Descending, &CaptainDataTemplate::quality);
    return captains;
}

bool getIsSpecialCaptain(int captainid) {
    return PropertyKey::isSpecialCaptain(captainid);
}

// 0 means that no promotion is left or that the id is unknown; callers cannot tell the two apart
// here.
int getNeedPieceCount(int captainid) {
    const auto* row = promotableRow(captainid);
    return row ? row->promoteCostSoul : 0;
}

// A bonus tied to a skill takes the skill's name, any other the attribute's. The type then picks
// the sentence: the two skill types speak of damage, and the rest read as name plus share, so a
// value of 500 ends in +5%.
std::string getPromote(int captainid) {
    const auto* row = promotableRow(captainid);
    if (!row) return getLang("无");
    const std::string name = row->promoteSkillid != 0 ? SkillDataTemplate::findOrBlank(row->promoteSkillid).name
                                                      : attributeName(row->promoteType);
    const std::string value = percentText(row->promoteValue);
    switch (row->promoteType) {
        case BUFF_TYPE_SKILL_ADDPER: return getLang("对%s(%s)+%s伤害", name, getLang("普通技能"), value);
        case BUFF_TYPE_RAGESKILL_ADDPER: return getLang("对%s(%s)+%s伤害", name, getLang("主动技能"), value);
        default: return name + "+" + value;
    }
}

// Names the attribute even where the row also has a skill, unlike getPromote().
std::string getSuperPromote(int captainid) {
    const auto* row = promotableRow(captainid);
    return row ? attributeName(row->promoteType) + "+" + percentText(row->promoteValue) : getLang("无");
}

// Quality is tested first, so a commander below orange is never due, even at the top rank. From
// orange on, rank 5 is Next, rank 6 is Done and lower ranks are NotDue.
RedAdvance getIsUpgradeRedCaptain(int rank, int quality) {
    if (quality < Quality::Orange) return RedAdvance::NotDue;
    if (rank == CaptainData::CAPTAIN_MILITARY_MAX) return RedAdvance::Done;
    return rank == CaptainData::CAPTAIN_MILITARY_MAX - 1 ? RedAdvance::Next : RedAdvance::NotDue;
}

std::string getSkillPromoteByTankSID(const std::string& tankSid, SkillPromotion promotion) {
    const CaptainData& captains = CaptainData::get();
    const int captainid = captains.getCaptainIDByTankSID(tankSid);
    // The enum's number is the rank that the promotion starts from, and added to the rank-0 id it
    // gives the row with the bonus. For a value of 2, the row is the rank-0 id plus 2 and the
    // commander must have reached rank 3.
    const int fromRank = static_cast<int>(promotion);
    const auto* row = CaptainDataTemplate::find(CaptainData::getInitIdByCaptainId(captainid) + fromRank);
    const TankDataTemplate* tank = rowOfOwnTank(tankSid);
    if (!row || !tank || captains.getMilitaryByID(captainid) <= fromRank) return "";
    const int skill = promotion == SkillPromotion::Normal ? tank->normalSkill : tank->rageSkill;
    // The bonus belongs to one particular skill, so a ship with a different one gets an empty text
    // although the commander has been promoted.
    return row->promoteSkillid == skill ? "+" + percentText(row->promoteValue) : "";
}

}  // namespace zorvy::CaptainRules
