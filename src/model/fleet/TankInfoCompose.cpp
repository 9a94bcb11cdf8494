// TankInfo: ship pieces, and the ships that pieces or universal parts can buy.

#include <algorithm>

#include "base/Log.h"
#include "core/Utils.h"
#include "core/events/FleetEvents.h"
#include "model/fleet/TankInfo.h"
#include "model/player/PlayerData.h"
#include "tables/ShipTables.h"

namespace zorvy {
namespace {

std::int64_t stockOf(UniversalParts grade) {
    const PlayerData& player = PlayerData::get();
    // Every grade but Advanced draws on the normal parts.
    return grade == UniversalParts::Advanced ? player.advgenericparts : player.genericparts;
}

void announcePieces() {
    postEvent(event::TankPieceUpdate{true});
    postEvent(event::UpdatePieceData{});
}

}  // namespace

const pb::TankPieceData* TankInfo::getTankPieceNodeByID(int pieceId) const {
    const auto found = std::ranges::find(pieces_, pieceId, &pb::TankPieceData::id);
    // The pointer leads into pieces_, so it should not be kept past the next message about pieces.
    return found == pieces_.end() ? nullptr : &*found;
}

int TankInfo::getTankPieceCountByID(int pieceId) const {
    const pb::TankPieceData* piece = getTankPieceNodeByID(pieceId);
    return piece ? piece->count() : 0;
}

int TankInfo::getTankPieceCountByTankID(int tankid) const {
    const auto* row = TankDataTemplate::find(tankid);
    return row ? getTankPieceCountByID(row->pieceId) : 0;
}

std::vector<ComposeEntry> TankInfo::getTankChargeList(ComposeKind kind) {
    // The two exchange lists are built on first use and then reused, which freezes their `full`
    // flags at that moment. The exclusive list is made afresh on each call and so follows the
    // current pieces.
    if (!exchangeListsBuilt_) buildExchangeLists();
    if (kind == ComposeKind::Exclusive) return exclusiveList();
    return kind == ComposeKind::Advanced ? advancedExchanges_ : normalExchanges_;
}

CompoundInfo TankInfo::GetTankCompoundInfo(ComposeKind kind) {
    const std::vector<ComposeEntry> entries = getTankChargeList(kind);
    if (kind != ComposeKind::Exclusive) {
        // For universal parts only the possibility is answered, from current stock and price
        // instead of the frozen flag; the number of ships stays 0.
        return {
            std::ranges::any_of(entries, [this](const ComposeEntry& entry) { return canExchange(*entry.ndCharge); })};
    }
    // The sum is kept as a double and limited only at the end, so that many large piles cannot
    // overflow an int.
    double ships = 0;
    for (const ComposeEntry& entry : entries) {
        // The check on the charge also prevents a division by zero below.
        if (!entry.full || entry.chargeCnt <= 0) continue;
        // Leftover pieces do not count, and piles are not pooled: 25 pieces at 10 a ship make 2.
        const int wholeShips = getTankPieceCountByID(entry.pieceID) / entry.chargeCnt;
        ships += wholeShips;
    }
    return {ships > 0, saturate(ships)};
}

int TankInfo::getTankChargeTimes(int tankid) const {
    const auto found = chargeTimes_.find(tankid);
    return found == chargeTimes_.end() ? 0 : found->second;
}

int TankInfo::getExchangePrice(const TankChargeDataTemplate& offer) const {
    // The next exchange is one more than those already made. Widening before the addition keeps
    // the largest int from overflowing.
    const auto* factor = TankChargeCountDataTemplate::findOrLast(std::int64_t{getTankChargeTimes(offer.id)} + 1);
    // Without a factor the base price holds. Otherwise the price is the base times the factor over
    // kRatioWhole: a base of 50 and a factor of one and a half times kRatioWhole give 75.
    if (!factor) return offer.count;
    return static_cast<int>(std::clamp<std::int64_t>(mulDiv(offer.count, factor->per, kRatioWhole), INT_MIN, INT_MAX));
}

bool TankInfo::canExchange(const TankChargeDataTemplate& offer) const {
    // Only advanced offers ask for a VIP level; for normal ones stock alone decides.
    if (offer.type == UniversalParts::Advanced && PlayerData::get().viplevel < offer.vipLevel) return false;
    return stockOf(offer.type) >= getExchangePrice(offer);
}

void TankInfo::reqTankPieceList(bool force) {
    // The exchange stands first so that it runs on every call: a forced first request also sets
    // the flag, and a later unforced call sends nothing.
    if (!std::exchange(chargeTimesRequested_, true) || force) sendRequest(pb::DceTankChargeCount{});
}

void TankInfo::buildExchangeLists() {
    exchangeListsBuilt_ = true;
    for (const TankChargeDataTemplate& offer : TankChargeDataTemplate::all()) {
        const auto* ship = TankDataTemplate::find(offer.id);
        // Offers for an unknown ship, or for one that is already remoulded, are left out.
        if (!ship || ship->transformLevel != 0) continue;
        // `full` compares the stock with the base price, without the factor for earlier exchanges.
        // `ndCharge` points at the table's own row, which is what lets canExchange work out the
        // present price.
        const ComposeEntry entry{.tankid = ship->id,
                                 .quality = ship->quality,
                                 .full = stockOf(offer.type) >= offer.count,
                                 .ndCharge = &offer,
                                 .vipLevel = offer.vipLevel};
        // The quality must fit the kind of parts. An offer of normal parts for an orange ship, for
        // instance, goes into neither list.
        if (offer.type == UniversalParts::Normal && ship->quality == Quality::Purple) normalExchanges_.push_back(entry);
        if (offer.type == UniversalParts::Advanced && ship->quality == Quality::Orange)
            advancedExchanges_.push_back(entry);
    }
}

std::vector<ComposeEntry> TankInfo::exclusiveList() const {
    std::vector<ComposeEntry> entries;
    for (const pb::TankPieceData& held : pieces_) {
        const auto* piece = TankPieceDataTemplate::find(held.id());
        const auto* ship = piece ? TankDataTemplate::find(piece->tankId) : nullptr;
        // Pieces whose own row or whose ship is unknown are logged and skipped, so one stale id
        // does not spoil the list.
        if (!ship) {
            logError("老数据id不匹配: {}", held.id());
            continue;
        }
        entries.push_back({.tankid = ship->id,
                           .quality = ship->quality,
                           .full = held.count() >= ship->pieceCount,
                           .pieceID = held.id(),
                           .chargeCnt = ship->pieceCount});
    }
    return entries;
}

void TankInfo::onDseTankPieceList(const pb::DseTankPieceList& message) {
    pieces_.assign(message.tankpiecelist().begin(), message.tankpiecelist().end());
    announcePieces();
}

void TankInfo::onDseDelTankPiece(const pb::DseDelTankPiece& message) {
    for (const pb::TankPieceData& changed : message.tankpiecelist()) {
        const auto held = std::ranges::find(pieces_, changed.id(), &pb::TankPieceData::id);
        // The message carries the new record, not a difference, so it replaces the held one. Ids
        // that the player does not hold are ignored.
        if (held != pieces_.end()) *held = changed;
    }
    if (!message.tankpiecelist().empty()) {
        // Piles that have reached 0 go only after the updates, so their new counts are already in
        // place.
        std::erase_if(pieces_, [](const pb::TankPieceData& piece) { return piece.count() <= 0; });
    }
    announcePieces();
}

void TankInfo::onDseTankChargeCount(const pb::DseTankChargeCount& message) {
    // The message replaces all earlier counts; a ship it does not name is back at 0 and at its
    // first price.
    chargeTimes_.clear();
    for (const pb::TankChargeData& charge : message.tankchargedata()) chargeTimes_[charge.id()] = charge.count();
    // Prices depend on these counts, so screens that show pieces are told as well.
    announcePieces();
}

}  // namespace zorvy
