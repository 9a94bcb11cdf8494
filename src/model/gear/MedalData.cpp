// The medals held, and the lists and selections that the screens make of them.
#include "model/gear/MedalData.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/events/MedalEvents.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TeamViewManager.h"
#include "tables/PlayerTables.h"
#include "tables/ShipKinds.h"
#include "tables/VipTables.h"

namespace zorvy {
namespace {

// White quality is what marks a medal as an experience medal; the fitting code below relies on the
// same border.
bool isExperienceMedal(const pb::MedalData& medal) {
    return MedalRules::getQuality(medal) == Quality::White;
}

bool isCarried(const pb::MedalData& medal) {
    return isPresentId(medal.equipedtankid());
}

// Each test can only reject, and the quality test comes last because it needs a table lookup. Once
// some quality is hidden, a medal without a table row is rejected too, as its quality cannot be
// told; with no hidden qualities it passes.
bool passes(const pb::MedalData& medal, const MedalFilter& filter) {
    if (!filter.showEquipped && isCarried(medal)) return false;
    if (!filter.exceptSid.empty() && medal.id() == filter.exceptSid) return false;
    if (filter.excludeLocked && medal.lock()) return false;
    if (filter.hiddenQualities.empty()) return true;
    const auto* row = MedalDataTemplate::find(medal.medalid());
    return row && !indexOf(filter.hiddenQualities, row->quality);
}

bool isOnTab(const pb::MedalData& medal, MedalTab tab) {
    if (tab == MedalTab::All) return true;
    if (tab == MedalTab::Equipped) return isCarried(medal);
    return MedalRules::getMedalType(tab, MedalDataTemplate::findOrBlank(medal.medalid()).medalType);
}

// Returns the first match in table order, which is the lowest level only while the rows ascend by
// level.
template <class Test>
std::optional<int> firstVipLevel(Test opens) {
    for (const VipTemplate& vip : VipTemplate::all()) {
        if (opens(vip)) return vip.level;
    }
    return std::nullopt;
}

}  // namespace

void MedalData::init() {
    readUnlockLevels();
    registerNetListener(&MedalData::onDseMedal);
    registerNetListener(&MedalData::onDseMedalEat);
    registerNetListener(&MedalData::onDseMedalList);
    registerNetListener(&MedalData::onDseEquipMedal);
    registerNetListener(&MedalData::onDseUnEquipMedal);
    registerNetListener(&MedalData::onDseDecomposeMedal);
    registerNetListener(&MedalData::onDseReductionMedal);
    registerNetListener(&MedalData::onDseRemouldMedal);
    registerNetListener(&MedalData::onDseUpdateMedal);
    registerNetListener(&MedalData::onDseAutoEquipBattleTank);
    registerNetListener(&MedalData::onDseAutoUnEquipBattleTank);
    registerNetListener(&MedalData::onDseLockMedal);
    registerNetListener(&MedalData::onDseExpMedalExchange);
}

void MedalData::readUnlockLevels() {
    // The first slot is entered by hand, and try_emplace never overwrites, so rows with a limit of
    // 1 leave it as it is. For later slots the first row with a given limit wins: limits 2, 2, 3
    // at levels 30, 31, 40 give slot 2 at 30 and slot 3 at 40.
    _unlockData = {{1, MedalManager::OPEN_MEDAL_LEVEL}};
    for (const auto& row : LevelDataTemplate::all()) {
        if (row.medalNumLimit > 0) _unlockData.try_emplace(row.medalNumLimit, row.level);
    }
    const auto goldBatch = [](int step) {
        // Compares for equality, so each step needs a VIP row with exactly that value; a step that
        // the table skips leaves its unlock empty.
        return firstVipLevel([step](const VipTemplate& vip) { return vip.autoExplore == step; });
    };
    vipUnlocks_ = {
        .goldTen = goldBatch(1),
        .goldFifty = goldBatch(2),
        .goldFiveHundred = goldBatch(3),
        .diamondFifty = firstVipLevel([](const VipTemplate& vip) { return vip.fiftySeniorExplore > 0; }),
        .autoChoice = firstVipLevel([](const VipTemplate& vip) { return vip.AutoMedalUp > 0; }),
    };
}

// Replaces the whole store, which ends the validity of record pointers handed out before. The
// carriers are filled in before the event goes out, so that listeners read them up to date.
void MedalData::onDseMedalList(const pb::DseMedalList& message) {
    scene_ = message.medalscene();
    // Read from the back to put the newest first; the message lists the oldest first.
    medals_.assign(message.medal().list().rbegin(), message.medal().list().rend());
    indexes_.clear();
    // Maps each id to its position for GetDataByID. If an id came twice, try_emplace would keep
    // the first position, that of the newer record.
    for (std::size_t index = 0; index < medals_.size(); ++index) indexes_.try_emplace(medals_[index].id(), index);
    UpdateEquipTankIDList();
    postEvent(event::MedalListUpdate{});
}

void MedalData::onDseUpdateMedal(const pb::DseUpdateMedal& message) {
    if (!message.has_medal()) return;
    const auto held = indexes_.find(message.medal().id());
    // Overwrites the record in place, so positions, the index and pointers to the record stay
    // valid. A medal that is not held is not added.
    if (held != indexes_.end()) medals_[held->second] = message.medal();
    // The new record replaced the carrier worked out earlier, so it has to be derived again.
    UpdateEquipTankIDList();
    postEvent(event::MedalUpdate{});
}

// Derives each medal's carrier from the battle line and overwrites whatever the record held. It
// must run after every change of the store, since isCarried, and with it the filters and the
// equipped tab, reads only this field.
void MedalData::UpdateEquipTankIDList() {
    for (pb::MedalData& medal : medals_) {
        const std::string tankSid = BattleTankListData::get().GetTankIDByMedalID(medal.id());
        // White medals are never marked as carried, even if the battle line names a ship for them.
        const bool carried = !tankSid.empty() && MedalRules::getQuality(medal) > Quality::White;
        medal.set_equipedtankid(carried ? tankSid : kNoId);
    }
}

const pb::MedalData* MedalData::GetDataByID(const std::string& sid) const {
    const auto found = indexes_.find(sid);
    return found == indexes_.end() ? nullptr : &medals_[found->second];
}

int MedalData::GetExpMedalNum() const {
    return static_cast<int>(std::ranges::count_if(medals_, isExperienceMedal));
}

int MedalData::GetMedalNumByID(int medalid) const {
    return static_cast<int>(std::ranges::count(medals_, medalid, &pb::MedalData::medalid));
}

std::optional<std::int64_t> MedalData::getExpMedalIsFull() const {
    // The store must be full and every medal in it an experience medal, which holds when the two
    // counts are equal. A single medal of another quality gives no value.
    if (!isMedalFull() || GetExpMedalNum() != GetMaxNum()) return std::nullopt;
    // Summed in 64 bits, as the points of a full store could exceed an int.
    std::int64_t experience = 0;
    for (const pb::MedalData& medal : medals_) experience += medal.point();
    return experience;
}

MedalData::List MedalData::GetFilterList(const MedalFilter& filter) const {
    return GetListByType(MedalTab::All, filter);
}

MedalData::List MedalData::GetListByType(MedalTab tab, const MedalFilter& filter) const {
    List list;
    for (const pb::MedalData& medal : medals_) {
        if (passes(medal, filter) && isOnTab(medal, tab)) list.push_back(&medal);
    }
    return list;
}

// Adds up the bonuses by attribute: two medals that raise the same buff by 5 and 3 give one entry
// of 8. Slots without a medal or without a table row add nothing, so a ship without medals gives
// an empty map.
std::map<int, double> MedalData::GetBuffDataByTankID(const std::string& tankSid) const {
    const TeamViewManager& team = TeamViewManager::get();
    std::map<int, double> bonuses;
    for (const TeamViewManager::MedalSlot& slot : team.getFormatMedalInfo(tankSid)) {
        // A scouted ship's medals are not in this store, so their records come with the slot; the
        // player's own are looked up by id.
        const pb::MedalData* medal = team.isScouting() ? slot.scouted : GetDataByID(slot.id);
        const MedalDataTemplate* row = medal && slot.id != kNoId ? MedalDataTemplate::find(medal->medalid()) : nullptr;
        if (row) bonuses[row->buff] += MedalRules::getBuffValueNumber(row->id, medal->level()).value;
    }
    return bonuses;
}

// Any value but Upgrade means the decomposition list. The private selection() makes the same
// choice for writing, and the two must agree.
const std::set<std::string>& MedalData::getSelectList(SelectList list) const {
    return list == SelectList::Upgrade ? upgradeSelection_ : decomposeSelection_;
}

std::set<std::string>& MedalData::selection(SelectList list) {
    return list == SelectList::Upgrade ? upgradeSelection_ : decomposeSelection_;
}

// The ids come in the set's string order, not in the order of picking: "10" stands before "9".
std::vector<std::string> MedalData::getSelectIDList(SelectList list) const {
    const std::set<std::string>& sids = getSelectList(list);
    return {sids.begin(), sids.end()};
}

// Repeating a call does no harm: a set holds an id once, and erasing an absent one changes
// nothing.
void MedalData::setSelectListDataByID(SelectList list, const std::string& sid, bool selected) {
    if (selected) {
        selection(list).insert(sid);
    } else {
        selection(list).erase(sid);
    }
}

// Adds to what is already picked and clears nothing; call resetSelectList first for a fresh
// selection.
void MedalData::selectAllData(const List& medals, SelectList list) {
    for (const pb::MedalData* medal : medals) selection(list).insert(medal->id());
}

}  // namespace zorvy
