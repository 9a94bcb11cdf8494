/*
 * Gives up unneeded ships in bulk under one of three grades, chosen by tab. The overrides supply
 * the bulk-sale base with the ships that may go, the returns of a selection and the request
 * itself. Both the preview and the request take their figures from sumFor(), which reads the
 * selected tab. sell() leaves those figures in TankInfo, where onDseReduceTank() picks them up
 * once the server accepts.
 */
#include "screens/fleet/TankOneKeySale.h"

#include <string>

#include "core/AudioManager.h"
#include "core/Lang.h"
#include "core/Wallet.h"
#include "core/events/FleetEvents.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankAttribute.h"
#include "model/gear/GearReplies.h"
#include "model/player/PropertyKey.h"
#include "model/tutorial/GuideFunManager.h"
#include "tables/ShipTables.h"

namespace zorvy {

namespace {
constexpr int kShortOfDiamonds = 3;
}

TankOneKeySale::TankOneKeySale() : BulkSaleViewLogic("fleet/TankOneKeySale") {}

void TankOneKeySale::initNetListener() {
    registerNetListener(&TankOneKeySale::onDseReduceTank);
}

void TankOneKeySale::initEventListener() {
    registerEventListener<event::TankUpdate>([this] { refreshView(); });
}

void TankOneKeySale::onOpen() {
    // The tab order is a contract: grade() casts the selected index straight to ReduceGrade, and
    // sumFor() uses the same index into kModes. Moving a tab means changing the enum values and
    // kModes with it.
    grades_ = make<TabGroup>(*this, std::vector<std::string>{"grade_free", "grade_paid", "grade_restore"}, [this](int) {
        refreshView();
        if (grade() == ReduceGrade::Restore)
            GuideFunManager::get().JudgeShowGuide(GuideFunManager::GuideType::GuideTankRestore);
    });
    BulkSaleViewLogic::onOpen();
    GuideFunManager::get().JudgeShowGuide(GuideFunManager::GuideType::GuideTankSell);
}

std::vector<BulkSaleViewLogic::Spare> TankOneKeySale::spares() const {
    std::vector<Spare> spares;
    for (const pb::TankData* ship : TankInfo::get().getTankList()) {
        const TankDataTemplate* row = TankDataTemplate::find(ship->tankid());
        // Locked ships and those on the battle line stay off the list, so a bulk choice can't
        // include them. A ship without a table row has no quality to list it by.
        if (!row || ship->lock() || BattleTankListData::get().HasBatTankByID(ship->id())) continue;
        spares.push_back({ship->id(),
                          {RewardKind::Tank, row->id, 1},
                          row->quality,
                          ship->level(),
                          TankAttribute::tankIsCultivated(ship->id())});
    }
    return spares;
}

TankReturns TankOneKeySale::sumFor(const std::set<std::string>& sids) const {
    constexpr DisposalMode kModes[] = {DisposalMode::Sell, DisposalMode::Break, DisposalMode::Restore};
    // The first flag is false for Free alone and the second for Restore alone, so the middle tab
    // passes true for both.
    return TankAttribute::getTankCostResByList(sids, kModes[grades_->getSelected()], grade() != ReduceGrade::Free,
                                               grade() != ReduceGrade::Restore);
}

std::vector<Reward> TankOneKeySale::returnsOf(const std::set<std::string>& sids) const {
    const TankReturns sum = sumFor(sids);
    std::vector<Reward> returns{{RewardKind::GenericParts, 0, sum.tankNor},
                                {RewardKind::AdvGenericParts, 0, sum.tankAdv},
                                {RewardKind::Gold, 0, sum.gold},
                                {RewardKind::Item, PropertyKey::ITEM_TechBook, sum.tankBook},
                                {RewardKind::Item, PropertyKey::ITEM_TankTrain, sum.tankTrain},
                                {RewardKind::Item, TankAttribute::kAdvanceItem.id, sum.pMedal}};
    if (grade() != ReduceGrade::Restore) return returns;
    // Restoring also gives ships back. Each ship is summed alone, since one sum over the selection
    // could not say which kind its tank count belongs to. Equal kinds are then merged: two ships
    // of one kind that give 2 and 3 make a single entry of 5.
    std::map<int, std::int64_t> shipsByKind;
    for (const std::string& sid : sids) {
        const pb::TankData* ship = TankInfo::get().getTankByID(sid);
        if (ship) shipsByKind[PropertyKey::GetDefaultID(ship->tankid())] += sumFor({sid}).tank;
    }
    for (const auto& [kind, count] : shipsByKind) returns.push_back({RewardKind::Tank, kind, count});
    return returns;
}

void TankOneKeySale::sell(const std::set<std::string>& sids) {
    // Stored before the request goes out, because the reply handler shows these figures instead of
    // computing them again. Free has its own slot; the other two grades share one.
    TankInfo& ships = TankInfo::get();
    (grade() == ReduceGrade::Free ? ships._N_SellTank : ships._N_ReduceTank) = sumFor(sids);
    ships.reqReduceTank(grade(), {sids.begin(), sids.end()});
}

void TankOneKeySale::onDseReduceTank(const pb::DseReduceTank& reply) {
    if (reply.res() == kShortOfDiamonds) return showPayDlg();
    if (toastIfRefused(reply.res(), {"上阵的不能被拆解"}, std::to_string(reply.res()))) return;
    const TankInfo& ships = TankInfo::get();
    // A reply without a type is taken to be about the grade last asked for. It has to lead to the
    // same slot that sell() filled.
    const ReduceGrade done = reply.has_type() ? ReduceGrade{reply.type()} : ships.reduceAsked();
    showTankReturns(done == ReduceGrade::Free ? ships._N_SellTank : ships._N_ReduceTank);
    AudioManager::get().play(ResConfig::AUDIO_TANK_RETIRE);
}

}  // namespace zorvy
