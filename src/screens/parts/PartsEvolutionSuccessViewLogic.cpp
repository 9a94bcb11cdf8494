/*
 * Shows an advanced part beside its former self. Only the new record is at hand, so UpdateList
 * rebuilds the old one by finding the table row that advances into the new partsid and putting
 * that row's id into a copy.
 */
#include "screens/parts/PartsEvolutionSuccessViewLogic.h"

#include "core/Lang.h"
#include "model/gear/PartsData.h"
#include "model/player/IconInfo.h"
#include "screens/parts/PartLook.h"
#include "tables/PartsTables.h"

namespace zorvy {

PartsEvolutionSuccessViewLogic::PartsEvolutionSuccessViewLogic(const route::PartsEvolutionSuccess& success)
    : LevelUpPopup("parts/PartsEvolutionSuccessView", {}, {"sparkles", {-45, 50}, "img_point"}),
      sid_(success.partSid) {}

void PartsEvolutionSuccessViewLogic::UpdateList() {
    const pb::PartsData* found = PartsData::get().getPartByID(sid_);
    const pb::PartsData now = found ? *found : pb::PartsData{};
    const PartAugmentTemplate* row = PartAugmentTemplate::firstWhere(&PartAugmentTemplate::augmentedID, now.partsid());
    pb::PartsData before = now;
    // If the row with id 105 has augmentedID 205, a part 205 gets 105 here. The copy keeps the
    // present levels, so the bonuses differ by the part alone. Without a row both sides show the
    // same part.
    before.set_partsid(row ? row->id : now.partsid());

    image("img_from").setPicture(IconInfo::getParts(before.partsid()));
    showPartName(text("txt_from"), before);
    image("img_to").setPicture(IconInfo::getParts(now.partsid()));
    showPartName(text("txt_to"), now);

    const std::optional<PartInfo> was = PartsAttribute::getPartInfo(before);
    const std::optional<PartInfo> is = PartsAttribute::getPartInfo(now);
    // The comparison needs both bonuses; if either is missing, the panel stays hidden.
    node("panel_bonus").setVisible(was && is);
    if (!was || !is) return;
    text("txt_what").setString(is->propName);
    text("txt_bonus_from").setString(fmt::format("+{}", was->upgradeValue));
    text("txt_bonus_to").setString(fmt::format("+{}", is->upgradeValue));
}

}  // namespace zorvy
