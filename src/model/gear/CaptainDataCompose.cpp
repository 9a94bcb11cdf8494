// Composing commanders from souls and from pieces.
#include <algorithm>
#include <cstdint>

#include "model/gear/CaptainData.h"
#include "tables/CaptainTables.h"

namespace zorvy {

// Takes the id of any rank, since pieces are held under the row's `pieceId`. An unknown commander
// and one without pieces both give 0.
int CaptainData::getPieceCountByCaptainID(int captainid) const {
    const auto* row = CaptainDataTemplate::find(captainid);
    if (!row) return 0;
    const auto held = std::ranges::find(pieces_, row->pieceId, &pb::CaptainPieceData::captainpieceid);
    return held == pieces_.end() ? 0 : held->count();
}

int CaptainData::getChargeCountByCaptainID(int captainid) const {
    for (const pb::CaptainChargeCount& composes : souls_.chargelist()) {
        if (composes.id() == captainid) return composes.count();
    }
    return 0;
}

std::vector<CaptainCompose> CaptainData::getAllCaptains() {
    std::vector<CaptainCompose> all;
    for (const auto& piece : CaptainPieceDataTemplate::all()) all.push_back({&piece, piece.captainId});
    return all;
}

// The first compose costs the base count; later ones are scaled by the row for the next compose.
// With a base of 45, two composes done and a `per` of 130 in the row for the third, the cost is 45
// * 130 / 100 = 58, the fraction being dropped. The sum is widened so that adding 1 cannot
// overflow.
int CaptainData::soulCost(int captainid) const {
    const auto* charge = CaptainChargeDataTemplate::find(captainid);
    if (!charge) return 0;
    const int done = getChargeCountByCaptainID(captainid);
    const auto* rise = CaptainChargeCountTemplate::findOrLast(std::int64_t{done} + 1);
    return done > 0 && rise ? charge->count * rise->per / 100 : charge->count;
}

void CaptainData::initComposeList() {
    CaptainComposeLists& lists = composeLists_.emplace();
    for (CaptainCompose entry : getAllCaptains()) {
        const auto* charge = CaptainChargeDataTemplate::find(entry.captainid);
        // A commander without a charge row cannot be had for souls. Skipping him here also keeps
        // soulCost()'s 0 for a missing row from looking like a free compose.
        if (!charge) continue;
        entry.count = soulCost(entry.captainid);
        if (charge->type == SoulKind::Normal) lists.normal.push_back(entry);
        if (charge->type == SoulKind::Advanced) lists.advanced.push_back(entry);
    }
}

// The lists are built once and then kept, so an order given by a caller survives. Recompute only
// rewrites the costs in place and does not sort again; a fresh build needs no second pass.
CaptainComposeLists& CaptainData::getCaptainComposeList(ComposeCosts costs) {
    if (!composeLists_) {
        initComposeList();
    } else if (costs == ComposeCosts::Recompute) {
        for (auto* list : {&composeLists_->normal, &composeLists_->advanced}) {
            for (CaptainCompose& entry : *list) entry.count = soulCost(entry.captainid);
        }
    }
    return *composeLists_;
}

std::vector<CaptainCompose> CaptainData::getExComposeList() const {
    std::vector<CaptainCompose> candidates;
    for (const pb::CaptainPieceData& held : pieces_) {
        const auto* piece = CaptainPieceDataTemplate::find(held.captainpieceid());
        // Any piece entry qualifies, however few are held. Whether they suffice is left to
        // hasPiecesToCompose().
        if (piece && !ownsCaptainOfPiece(piece->id)) candidates.push_back({piece, piece->captainId});
    }
    return candidates;
}

bool CaptainData::hasPiecesToCompose(int captainid) const {
    const auto* row = CaptainDataTemplate::find(captainid);
    return row && getPieceCountByCaptainID(captainid) >= row->pieceNum;
}

// Each flag asks for one affordable commander, so an empty list gives false. The values are
// returned in the order of the struct's fields. The method is not const because its first call may
// build the compose lists.
CaptainRedPoints CaptainData::getRedPointFlag() {
    const auto affords = [](const std::vector<CaptainCompose>& list, int souls) {
        return std::ranges::any_of(list, [souls](const CaptainCompose& entry) { return entry.count <= souls; });
    };
    const auto complete = [this](const CaptainCompose& entry) { return hasPiecesToCompose(entry.captainid); };
    // Takes the costs as last worked out, so a caller who needs them to follow new compose counts
    // must have them recomputed first.
    const CaptainComposeLists& lists = getCaptainComposeList(ComposeCosts::AsKept);
    return {affords(lists.normal, souls_.spirit()), affords(lists.advanced, souls_.advspirit()),
            std::ranges::any_of(getExComposeList(), complete)};
}

}  // namespace zorvy
