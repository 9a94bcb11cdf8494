/*
 * Fills the layout templates that show a ship, its figures and its skills. The card and the stage
 * both start with the shared name, badge and stars, then add their own pictures and level text.
 * Looks come from the ship's table row, while figures and skills come from the player's own ship
 * data. Nothing is kept here between calls.
 */
#include "components/fleet/ShipLook.h"

#include "core/Lang.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/player/IconInfo.h"
#include "model/player/PropertyKey.h"
#include "protocol/ship.pb.h"
#include "tables/ShipTables.h"

namespace zorvy {

void showShipName(Node& parent, const TankDataTemplate& row) {
    Label& name = parent.child<Label>("txt_name");
    name.setString(row.name);
    name.setColor(PropertyKey::getColor(row.quality));
    parent.child<Sprite>("img_type").setPicture(IconInfo::getTankTypeImage(row.tankType));
    const int stars = TankAttribute::getTankTransformlevel(row.id);
    // Both star pictures are set on every call, so a template that is filled again keeps no star
    // from its last ship. Level 2 lights `star_1` and `star_2` and turns the rest off.
    for (int star = 1; star <= PropertyKey::TankMaxRem; ++star) {
        parent.child<Sprite>(fmt::format("star_{}", star)).setPicture(star <= stars ? "kit/star_on" : "kit/star_off");
    }
}

void showShipCard(Node& card, const TankDataTemplate& row, std::optional<int> level) {
    showShipName(card, row);
    card.child<Sprite>("img_sea").setPicture(IconInfo::getTankQualityBgImage(row.quality));
    card.child<Sprite>("img_ship").setPicture(IconInfo::getTankImage(row.id));
    card.child<Label>("txt_level").setString(level ? fmt::format("Lv.{}", *level) : "");
    // `showShipName` has already set the stars, so this must hide their whole group when there is
    // no level.
    card.child("stars").setVisible(level.has_value());
}

void showShipStage(Node& stage, const TankDataTemplate& row, int level) {
    showShipName(stage, row);
    stage.child<Sprite>("img_ship").setPicture(IconInfo::getTankImage(row.id));
    stage.child("img_glow").setColor(PropertyKey::getColor(row.quality));
    stage.child<Sprite>("img_flag").setPicture(IconInfo::getTankFlagImage(row.country));
    stage.child<Label>("txt_level").setString(fmt::format("Lv.{}", level));
    stage.child<Label>("txt_kind")
        .setString(fmt::format("{} · {} · {}", PropertyKey::getNationName(row.country),
                               PropertyKey::getTankTypeStr(row.tankType),
                               PropertyKey::getTankAtkTypeName(row.atkType)));
}

void showFigure(Node& parent, std::string_view figure, int value, const std::string& gain) {
    Node& line = parent.child(fmt::format("figure_{}", figure));
    line.child<Label>("txt_value").setString(std::to_string(value));
    line.child<Label>("txt_gain").setString(gain);
}

void showMainFigures(Node& parent, const pb::TankData& ship, std::optional<PreviewMode> step) {
    AttributePreview<PreviewValue> gains;
    // Without a step, or when the lookup has no preview to give, `gains` stays as default-made,
    // and its suffixes are what the gain labels get.
    if (step) gains = TankAttribute::getTankAttrTabByID(ship.tankid(), ship.level(), *step).value_or(gains);
    showFigure(parent, "hp", ship.maxhp(), gains.hp.suffix);
    showFigure(parent, "attack", ship.attack(), gains.attack().suffix);
    showFigure(parent, "fireDef", ship.firedefence(), gains.fireDef.suffix);
    showFigure(parent, "explosionDef", ship.explosiondefence(), gains.explosionDef.suffix);
}

bool hasSkill(const pb::TankData& ship, SkillSlot slot) {
    // The slot counts as filled only if its skill id has a row in the table, so an id without a
    // row is treated as no skill.
    return SkillDataTemplate::find(TankAttribute::getSkillId(ship, slot)) != nullptr;
}

void showSkillIcon(Node& icon, const pb::TankData& ship, SkillSlot slot) {
    const bool known = hasSkill(ship, slot);
    const SkillInfo skill = TankAttribute::getSkillInfoByData(ship, slot);
    // `known` guards each use of `skill`, whose fields are not read for an empty slot.
    icon.child<Sprite>("img_skill").setPicture(known ? IconInfo::getSkillByID(skill.skid) : IconInfo::kEmptyIcon);
    icon.child<Sprite>("img_rim").setPicture(IconInfo::getSkillQuality(known ? skill.quality : 0));
    icon.child<Label>("txt_skill_level").setString(known ? std::to_string(skill.sklv) : "");
}

}  // namespace zorvy
