/*
 * Draws and describes parts for several screens. showPartCell looks a part up by its sid and
 * builds on showPartName and placeText, while sidsOf reduces a list of parts to their ids, so that
 * a list can hold ids and find the current record whenever a cell is filled.
 */
#include "screens/parts/PartLook.h"

#include "components/items/Comp_ItemIconNode.h"
#include "model/fleet/BattleTankListData.h"
#include "model/gear/PartsData.h"
#include "model/player/PropertyKey.h"

namespace zorvy {

void showPartName(Label& label, const pb::PartsData& part) {
    const PartsTemplate& row = PartsTemplate::findOrBlank(part.partsid());
    // Remould level 0 shows the bare name; level 3 adds " +3".
    label.setString(part.remouldlevel() > 0 ? fmt::format("{} +{}", row.name, part.remouldlevel()) : row.name);
    label.setColor(PropertyKey::getColor(row.quality));
}

std::string placeText(const pb::PartsData& part) {
    const PartPlace place = PartsAttribute::getPartEquipToInfo(part.id(), part.partsid());
    // Without a ship the name follows the label directly, with no space.
    return place.label + (place.tankid ? " " : "") + place.name;
}

void showPartCell(ViewBaseLogic& cell, const std::string& sid) {
    const pb::PartsData* part = PartsData::get().getPartByID(sid);
    // An unknown sid leaves the cell as it was.
    if (!part) return;
    const PartInfo info = PartsAttribute::getPartInfo(*part).value_or(PartInfo{});
    itemIcon(cell.node("icon")).UpdateInfo({RewardKind::Part, part->partsid(), 1}, true);
    itemIcon(cell.node("icon")).setAllowClick(false);
    showPartName(cell.text("txt_name"), *part);
    cell.text("txt_level").setString(fmt::format("Lv.{}", part->upgradelevel()));
    cell.text("txt_bonus").setString(fmt::format("{} +{}", info.propName, info.upgradeValue));
    cell.text("txt_place").setString(placeText(*part));
    cell.text("txt_place").setColor(BattleTankListData::get().HasBatPartsByID(sid) ? palette::good : palette::muted);
}

std::vector<std::string> sidsOf(const PartList& parts) {
    std::vector<std::string> sids;
    for (const pb::PartsData* part : parts) sids.push_back(part->id());
    return sids;
}

}  // namespace zorvy
