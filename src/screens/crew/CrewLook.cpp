/*
 * Holds what the crew screens share: finding a crew's place in a list, getting the record behind
 * an entry, and turning table figures into texts and pictures. A screen asks CrewScreenData for
 * the entry to show, recordOf() turns it into a full record, and the show functions draw from
 * that. List positions count from 1, and 0 means not found. Table lookups fall back on blank rows
 * or empty texts, so unknown ids still give something to draw.
 */
#include "screens/crew/CrewLook.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/Lang.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/fleet/TankAttribute.h"
#include "model/gear/CrewRules.h"
#include "model/player/IconInfo.h"
#include "model/player/PropertyKey.h"
#include "protocol/ship.pb.h"
#include "tables/Reward.h"
#include "tables/ShipTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

/// "4%" when whole, "2.5%" otherwise.
std::string percentText(int hundredths) {
    // The input counts hundredths of a percent, unlike percentFigure(), which takes percent: 400
    // gives "4%", 250 gives "2.5%".
    if (hundredths % 100 == 0) return fmt::format("{}%", hundredths / 100);
    return fmt::format("{:.1f}%", hundredths / 100.0);
}

const CrewSpecialityRndDataTemplate& rangeOf(int specialId) {
    return CrewSpecialityRndDataTemplate::findOrBlank(specialId);
}

}  // namespace

// Leaves out the guide row that may close the crew list, so five crews and a guide count as 5 and
// the arrows do not stop on it.
int CrewSource::crewCount() const {
    const int size = static_cast<int>(entries.size());
    return where == CrewFromType::crew && size > 0 && entries.back().itemType == CrewFromType::guide ? size - 1 : size;
}

// Owned crews are matched by sid, since two of them may share a crew id; the others are matched by
// piece id.
int CrewSource::indexOf(const CrewEntry& entry) const {
    for (int index = 0; index < crewCount(); ++index) {
        const CrewEntry& other = entries[index];
        const bool same = entry.isOwned() ? other.sid == entry.sid : other.pieceId == entry.pieceId;
        if (same && other.itemType != CrewFromType::guide) return index + 1;
    }
    return 0;
}

const CrewEntry* CrewScreenData::entry() const {
    if (!sourceList || index < 1 || index > std::ssize(sourceList->entries)) return nullptr;
    return &sourceList->entries[index - 1];
}

// A pinned `source` outranks the position. An owned entry takes its current record along in
// `kept`, so it can still be drawn after the store has dropped the crew.
CrewEntry CrewScreenData::shown() const {
    const CrewEntry* at = source ? &*source : entry();
    if (!at) return {};
    CrewEntry held = *at;
    if (held.isOwned()) held.kept = recordOf(held);
    return held;
}

bool CrewScreenData::step(int direction) {
    // A list of one still steps: the crew shown may have left it, and the one that is left takes its place.
    const int count = sourceList ? sourceList->crewCount() : 0;
    if (count < 1) return false;
    // Wraps round: with 5 crews, forward from 5 gives 1 and back from 1 gives 5.
    moveTo(direction < 0 ? (index <= 1 ? count : index - 1) : (index >= count ? 1 : index + 1));
    return true;
}

// The pinned source must go, or shown() would go on returning it and the move would have no
// effect.
void CrewScreenData::moveTo(int at) {
    index = at;
    source.reset();
}

// Finds the crew again after the list has changed. If it is gone, the entry is pinned as `source`
// and `index` stays where it was, so the arrows go on from there.
bool CrewScreenData::follow(const CrewEntry& shown) {
    const int found = sourceList ? sourceList->indexOf(shown) : 0;
    if (found == 0) {
        source = shown;
        return false;
    }
    moveTo(found);
    return true;
}

// A scouted entry carries its own record and is not expected in the store, so it does not count as
// gone.
bool hasLeftStore(const CrewEntry& entry) {
    return entry.isOwned() && !entry.scouted && !CrewData::get().getCrewBySID(entry.sid);
}

CrewEntry entryOf(const CrewItem& item) {
    return {.itemType = item.itemType, .sid = item.crew->id(), .crewid = item.crew->crewid()};
}

CrewEntry guideEntry() {
    return {.itemType = CrewFromType::guide};
}

// The made-up piece id tells previews apart in indexOf(), which compares unowned entries by it:
// crew 12 gets 1201. Without it, the first preview would match for all of them.
CrewEntry previewEntry(int crewid) {
    return {.itemType = CrewFromType::group, .crewid = crewid, .pieceId = crewid * 100 + 1};
}

// Sources in order: the scouted record, the store, the record kept from the last look, and at last
// a bare one at level 1. The store comes before `kept` so that a crew still there shows its latest
// state. The result is a copy, so changing it does not touch the store.
pb::CrewData recordOf(const CrewEntry& entry) {
    if (entry.scouted) return *entry.scouted;
    if (entry.isOwned()) {
        if (const pb::CrewData* crew = CrewData::get().getCrewBySID(entry.sid)) return *crew;
        if (entry.kept) return *entry.kept;
    }
    pb::CrewData record;
    record.set_crewid(entry.crewid);
    record.set_level(1);
    if (entry.isOwned()) record.set_id(entry.sid);
    return record;
}

void showCrewHead(Node& head, int crewid, bool large) {
    const CrewDataTemplate& row = CrewDataTemplate::findOrBlank(crewid);
    // Pictures are asked for by quality 1 to 6; anything outside, such as a blank row may hold,
    // takes the nearest end.
    const int quality = std::clamp(row.quality, 1, 6);
    head.child<Sprite>("img_bg").setPicture(large ? CrewRules::getSailorImgByQuality(quality).big
                                                  : CrewRules::getSailorHeadImgByQuality(quality).small);
    // An unknown crew clears the picture, so a reused head does not keep the former face.
    head.child<Sprite>("img_head").setPicture(CrewDataTemplate::find(crewid) ? IconInfo::getCrewImage(crewid) : "");
    head.child<Sprite>("img_frame").setPicture(IconInfo::getSailorFramImage(quality));
    head.child<Sprite>("img_flag").setPicture(CrewRules::getCrewFlagImage(row.upgradeType));
}

// A rank without a title gives empty brackets in the colour of quality 1.
void showCrewName(Label& label, int crewid, int rank) {
    const CrewDataTemplate& row = CrewDataTemplate::findOrBlank(crewid);
    const CrewTitleDataTemplate* title = CrewRules::getMilitaryLocalInfo(rank);
    CCX::transformTextWithKVs(
        label, {{row.name, PropertyKey::getColor(row.quality)},
                {fmt::format("[{}]", title ? title->Name : ""), PropertyKey::getColor(title ? title->Quality : 1)}});
}

std::string crewNameBgImage(int crewid) {
    return IconInfo::getQualityTitleBgImage(std::clamp(CrewDataTemplate::findOrBlank(crewid).quality, 1, 6));
}

std::string specialValueText(int specialId, int value) {
    const CrewSpecialityDataTemplate* kind = CrewRules::getSpecailInfoBySpecialId(specialId);
    if (!kind || !kind->Percent) return fmt::format("+{}", value);
    return "+" + percentText(value);
}

// Table bounds are scaled by `Multiple` first: for a percent kind, Min 2, Max 5 and Multiple 50
// give 100 and 250, shown as "+(1%~2.5%)".
std::string specialRangeText(int specialId) {
    const CrewSpecialityDataTemplate* kind = CrewRules::getSpecailInfoBySpecialId(specialId);
    const auto& range = rangeOf(specialId);
    const int low = range.Min * range.Multiple;
    const int high = range.Max * range.Multiple;
    if (!kind || !kind->Percent) return fmt::format("+({}~{})", low, high);
    return fmt::format("+({}~{})", percentText(low), percentText(high));
}

// How near the value comes to its top, in whole percent rounded down: 199 of 250 is 79.6 and gives
// 79. A top of 0 or less gives 0, which avoids a division by zero.
int specialQuality(int specialId, int value) {
    const auto& range = rangeOf(specialId);
    const double top = static_cast<double>(range.Max) * range.Multiple;
    if (top <= 0) return 0;
    // Held in range before it becomes an int: a value from the server may be far past its speciality's top.
    return static_cast<int>(std::clamp(std::floor(value / top * 100), 0.0, 100.0));
}

std::string specialSlotText(int specialId, int value) {
    const CrewSpecialityDataTemplate* kind = CrewRules::getSpecailInfoBySpecialId(specialId);
    if (!kind) return "";
    return CrewRules::getSpecialName(*kind) + " " + specialValueText(specialId, value);
}

// Slots count from 1 to 3. Any other slot gives 0, the same as a slot with no speciality yet.
int specialIdIn(const pb::CrewData& crew, int slot) {
    return slot == 1 ? crew.specialid1() : slot == 2 ? crew.specialid2() : slot == 3 ? crew.specialid3() : 0;
}

int specialValueIn(const pb::CrewData& crew, int slot) {
    return slot == 1 ? crew.specialvalue1() : slot == 2 ? crew.specialvalue2() : slot == 3 ? crew.specialvalue3() : 0;
}

std::string slotRankName(int crewid, int slot) {
    const CrewDataTemplate& row = CrewDataTemplate::findOrBlank(crewid);
    // `slot` counts from 1 and the table from 0. A slot the row does not list falls back to rank
    // 0.
    const int rank = slot >= 1 && slot <= std::ssize(row.SpecialityRank) ? row.SpecialityRank[slot - 1] : 0;
    const CrewTitleDataTemplate* title = CrewRules::getMilitaryLocalInfo(rank);
    return title ? title->Name : "";
}

// Amounts of zero are left out, so the list is empty when nothing comes back.
std::vector<Reward> crewReturnRewards(const CrewReturns& returns) {
    std::vector<Reward> list;
    if (returns.gold > 0) list.push_back({RewardKind::Gold, 0, returns.gold});
    if (returns.points > 0) list.push_back({RewardKind::SergeantPoint, 0, returns.points});
    if (returns.badges > 0) list.push_back({RewardKind::VeteranBadge, 0, returns.badges});
    if (returns.certificates > 0) list.push_back({RewardKind::Item, kCrewCertificate, returns.certificates});
    return list;
}

std::string percentFigure(double percent) {
    // Rounded to tenths before the test for a whole number, so 3.98 becomes 40 tenths and prints
    // "4", not "4.0"; 12.36 prints "12.4".
    const double tenths = std::round(percent * 10);
    if (std::fmod(tenths, 10) == 0) return fmt::format("{}", static_cast<std::int64_t>(tenths / 10));
    return fmt::format("{:.1f}", tenths / 10);
}

// The ship kinds depend on the crew just for gunners, whose upgrade attribute decides between the
// two groups.
std::string suitedShips(int crewid) {
    const CrewDataTemplate& row = CrewDataTemplate::findOrBlank(crewid);
    if (row.type != CrewType::Gunner) return getLang("所有的坦克");
    return getLang(row.upgradeType == BUFF_FIREATKADD ? "轻坦、中坦、重坦" : "反坦、火炮");
}

// Answers whether a ship was found, and hides the label if not. Callers use the answer to choose
// between ship tags and lock, so a ship without a table row counts as none.
bool showServingShip(Label& label, const pb::CrewData& crew, const std::string& prefix) {
    const pb::TankData* ship = crew.assemble() ? CrewData::get().getTankInfoByCrewSID(crew.id()) : nullptr;
    const TankDataTemplate* row = ship ? TankDataTemplate::find(ship->tankid()) : nullptr;
    label.setVisible(row != nullptr);
    if (!row) return false;
    CCX::transformAsNameText(label, row->name, PropertyKey::getColor(row->quality), row->quality,
                             TankAttribute::getTankTransformlevel(row->id), {.prefix = prefix});
    return true;
}

}  // namespace zorvy
