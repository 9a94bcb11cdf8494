// What commanders cost, and what parting with them returns.
#include <algorithm>
#include <cmath>

#include "model/gear/CaptainData.h"
#include "model/gear/CaptainRules.h"
#include "model/gear/GearFigures.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "tables/VipTables.h"

namespace zorvy::CaptainRules {
namespace {

// Red commanders pay by orange's column, and a quality without an entry in the row costs 0.
int costColumn(const CaptainUpgradeDataTemplate& level, int quality) {
    return entryFor(level.upgradeCost, quality == Quality::Red ? Quality::Orange : quality).value_or(0);
}

/// One cost column over the promotions that the commander has had.
std::int64_t spentOnPromotions(const pb::CaptainData& captain, int CaptainDataTemplate::*cost) {
    // A commander's rows have consecutive ids, one for each rank, and the row of a rank holds the
    // price of the promotion out of it. At rank 2 he has paid for the rows first and first + 1.
    // The cap keeps a rank above the maximum from reading on beyond the promotions that exist.
    const int first = CaptainData::getInitIdByCaptainId(captain.captainid());
    std::int64_t sum = 0;
    for (int rank = 0; rank < std::min(captain.militaryrank(), CaptainData::CAPTAIN_MILITARY_MAX); ++rank) {
        sum += CaptainDataTemplate::findOrBlank(first + rank).*cost;
    }
    return sum;
}

// Goes back to the rank-0 row, so the answer is the same whichever rank the id stands for.
int piecesOfWholeCaptain(int captainid) {
    return CaptainDataTemplate::findOrBlank(CaptainData::getInitIdByCaptainId(captainid)).pieceNum;
}

}  // namespace

int getLvUpNeedGold(int level, int quality) {
    // The row of a level holds the price of the step into it: level 4 reads row 5. At the top
    // there is no next row, and the answer is 0. Widening before adding avoids an int overflow.
    const auto* next = CaptainUpgradeDataTemplate::find(std::int64_t{level} + 1);
    return next ? costColumn(*next, quality) : 0;
}

bool getCanOneKeyLvUp() {
    const auto* vip = VipTemplate::find(PlayerData::get().viplevel);
    // A VIP level without a row counts as allowed.
    return !vip || vip->autoCaptainUp;
}

std::int64_t getAllGoldUsed() {
    std::int64_t gold = 0;
    for (const std::string& sid : CaptainData::get().getCheckedList()) {
        const pb::CaptainData* captain = CaptainData::get().getCaptainByCaptainSID(sid);
        if (!captain) continue;
        const int quality = CaptainDataTemplate::findOrBlank(captain->captainid()).quality;
        for (const auto& row : CaptainUpgradeDataTemplate::all()) {
            // Rows up to and including his own level, because each holds the step into its level,
            // as in getLvUpNeedGold.
            if (row.level <= captain->level()) gold += costColumn(row, quality);
        }
        gold += spentOnPromotions(*captain, &CaptainDataTemplate::promoteCostGold);
    }
    return gold;
}

std::int64_t getPieceNumberCanGet(PieceRefund refund, const std::string& sid) {
    const pb::CaptainData* captain = CaptainData::get().getCaptainByCaptainSID(sid);
    const int whole = captain ? piecesOfWholeCaptain(captain->captainid()) : 0;
    // Covers an unknown commander as well as a missing piece count, so the lines below can
    // dereference the pointer and divide by `whole`.
    if (whole <= 0) return 0;
    const std::int64_t promotions = spentOnPromotions(*captain, &CaptainDataTemplate::promoteCostSoul);
    if (refund == PieceRefund::PromotionsOnly) return promotions;
    const int held = CaptainData::get().getPieceCountByCaptainID(captain->captainid());
    // The integer division drops the incomplete rest. With 30 pieces to a commander and 70 held,
    // 70 / 30 * 30 gives 60, and he himself adds 30.
    return promotions + whole + held / whole * whole;
}

CaptainSouls getSoulNumberCanGet(bool plainShare) {
    CaptainSouls sum;
    for (const std::string& sid : CaptainData::get().getCheckedList()) {
        // Rounding happens for each commander before the sum, so two who come to 10.5 advanced
        // souls each give 20, not 21.
        const CaptainSouls souls =
            getSoulNumberByPieceNumber(getPieceNumberCanGet(PieceRefund::Everything, sid), plainShare ? kPlainShare : 1,
                                       CaptainData::get().getCaptainIDBySID(sid));
        sum.normal += souls.normal;
        sum.advanced += souls.advanced;
    }
    return sum;
}

CaptainSouls getSoulNumberByPieceNumber(std::int64_t pieces, double factor, int captainid) {
    const int quality = CaptainDataTemplate::findOrBlank(captainid).quality;
    const auto* rate = CaptainRetireDataTemplate::find(quality);
    const int whole = piecesOfWholeCaptain(captainid);
    if (!rate || whole <= 0) return {};
    // The cast keeps the fraction until the factor is applied. 50 pieces at a rate of 10 and 30 to
    // a commander are 16.67 souls; as advanced souls with a factor of 0.8 they become 13.33,
    // rounded down to 13.
    const double souls = static_cast<double>(pieces) * rate->count / whole;
    if (rate->type == SoulKind::Advanced) return {.advanced = std::floor(souls * factor)};
    return {.normal = quality <= Quality::Green ? souls : std::floor(souls * factor)};
}

int getRecuritItemNumber(int kind) {
    return BagData::get().getPropCountByID(CaptainRecruitDataTemplate::findOrBlank(kind).itemId);
}

}  // namespace zorvy::CaptainRules
