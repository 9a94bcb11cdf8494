/*
 * Fills the catalogue's cells for ships, commanders and medals, and two popups with the details of
 * a medal or a ship. A cell's UpdateInfo keeps the entry and draws it from the data tables, and
 * the tap handler set in onOpen reads that kept entry later, so a cell can be refilled without new
 * handlers. Whether IllustratedData counts the entry as collected decides between full colour and
 * grey. Entries without a table row are drawn from a blank one instead of failing.
 */
#include "screens/catalogue/IllustratedItems.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/Lang.h"
#include "core/Utils.h"
#include "core/events/MenuEvents.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "model/fleet/CollectionBonus.h"
#include "model/fleet/IllustratedData.h"
#include "model/fleet/TankAttribute.h"
#include "model/gear/CaptainData.h"
#include "model/gear/CaptainRules.h"
#include "model/player/IconInfo.h"
#include "model/player/PropertyKey.h"
#include "routes/CaptainRoutes.h"
#include "routes/Router.h"
#include "tables/CaptainTables.h"
#include "tables/CatalogueTables.h"
#include "tables/MedalTables.h"
#include "tables/ShipTables.h"
#include "tables/SkillTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// The flag is written in both directions: a cell refilled with a collected entry must lose the
// grey of the one before.
void greyAll(ViewBaseLogic& cell, std::initializer_list<const char*> names, bool grey) {
    for (const char* name : names) cell.node(name).setGrey(grey);
}

Color textColour(int quality, bool collected) {
    return collected ? PropertyKey::getColor(quality) : PropertyKey::getGrayColor();
}

}  // namespace

// Builds the text of a collection bonus, such as the wording of BuffType_5, then ":+", then the
// value. An id of 0 or less, or one without a row, gives an empty text with no stray separator.
std::string bonusLine(int collectBuffId, const std::string& separator) {
    const BuffDataTemplate* bonus = collectBuffId > 0 ? BuffDataTemplate::find(collectBuffId) : nullptr;
    if (!bonus) return "";
    return getLang(fmt::format("BuffType_{}", bonus->buffType)) + separator + CollectionBonus::valueText(*bonus);
}

// Ships.

IllustratedTankItem::IllustratedTankItem() : ViewBaseLogic("collection/Collection_shipnode") {}

void IllustratedTankItem::onOpen() {
    // The entry is read at the moment of the tap, so the view opens for whatever the cell shows by
    // then.
    onClick("Panel_2", [this] {
        postEvent(
            event::MenuOpt_OpenView{.name = MenuView::tank_showOne, .id = entry_.id, .bExist = false, .isBook = true});
    });
}

void IllustratedTankItem::UpdateInfo(const CatalogueEntry& entry, int) {
    entry_ = entry;
    const TankDataTemplate& row = TankDataTemplate::findOrBlank(entry.id);
    const bool collected = IllustratedData::get().IsHaveTank(entry.id);
    image("img_ship").setPicture(IconInfo::getTankByName(row.icon));
    image("img_type").setPicture(IconInfo::getTankTypeImage(row.tankType));
    // A ship not yet collected gets the background of quality 1, so its real quality is not given
    // away by the picture.
    image("img_bg").setPicture(IconInfo::getTankQualityBgImage(collected ? entry.quality : 1));
    greyAll(*this, {"img_ship", "img_type"}, !collected);
    text("txt_name").setString(row.name);
    text("txt_bonus").setString(bonusLine(row.collectBuffId, ":+"));
    text("txt_name").setColor(textColour(entry.quality, collected));
    text("txt_bonus").setColor(textColour(entry.quality, collected));
}

// Commanders.

IllustratedCaptainItem::IllustratedCaptainItem() : ViewBaseLogic("collection/Collection_shipmasternode") {}

void IllustratedCaptainItem::onOpen() {
    // The inner panel gives up its own click handling, leaving Panel_1 as the one place that
    // reacts.
    removeClickEventListener(node("Panel_2"));
    onClick("Panel_1", [this] {
        // Catalogue mode: the commander's base information, browsing the commanders listed here.
        constexpr int kCatalogueMode = 3;
        // The catalogue's id is first turned into the commander's initial id, which is the one the
        // detail screen is given here.
        const route::CaptainDetail detail{.captainId = CaptainData::getInitIdByCaptainId(entry_.id),
                                          .openType = kCatalogueMode};
        if (canOpen<route::CaptainDetail>()) open(detail);
    });
}

void IllustratedCaptainItem::UpdateInfo(const CatalogueEntry& entry, int) {
    entry_ = entry;
    const CaptainDataTemplate& row = CaptainDataTemplate::findOrBlank(entry.id);
    const bool collected = IllustratedData::get().IsHaveCaptain(entry.id);
    image("img_bg").setPicture(CaptainRules::getCaptainHeadImgByQuality(entry.quality).big);
    image("img_head").setPicture(IconInfo::getCaptainImage(entry.id));
    // Only the frame drops to quality 1 for a missing commander; the background keeps the entry's
    // quality and is greyed below instead.
    node<Sprite>("img_frame").setPicture(IconInfo::getCaptainBgImage(collected ? entry.quality : 1));
    greyAll(*this, {"img_bg", "img_head"}, !collected);
    text("txt_name").setString(row.name);
    text("txt_bonus").setString(bonusLine(row.collectBuffId, ":+"));
    text("txt_name").setColor(textColour(entry.quality, collected));
    text("txt_bonus").setColor(textColour(entry.quality, collected));
}

// Medals.

IllustratedMedalItem::IllustratedMedalItem() : ViewBaseLogic("collection/Collection_medalnode") {}

void IllustratedMedalItem::onOpen() {
    onClick("Panel_1", [this] { openInfo(); });
    onClick("panel_medal", [this] { openInfo(); });
}

// A quality of 0 in the entry means it was not filled in, so it is taken from the medal's row.
// This changes a copy, and the cell's own entry stays as it was given.
void IllustratedMedalItem::openInfo() {
    CatalogueEntry entry = entry_;
    if (entry.quality == 0) entry.quality = MedalDataTemplate::findOrBlank(entry.id).quality;
    openScreen<IllustratedMedalInfo>(entry);
}

void IllustratedMedalItem::UpdateInfo(const CatalogueEntry& entry, int) {
    entry_ = entry;
    const MedalDataTemplate& row = MedalDataTemplate::findOrBlank(entry.id);
    const bool collected = IllustratedData::get().IsHaveMedal(entry.id);
    image("img_medal").setPicture(IconInfo::getMedal(entry.id));
    image("img_bg").setPicture(IconInfo::getItemQulityBgImage(entry.quality));
    // A collected medal has the rim of its quality; one still missing, the neutral frame.
    image("img_frame")
        .setPicture(collected ? IconInfo::getTankQualityBgImage(entry.quality, IconInfo::QualityBg::ItemFrame)
                              : IconInfo::getTankQualityBgImage(0, IconInfo::QualityBg::Item));
    greyAll(*this, {"img_medal", "img_bg"}, !collected);
    text("txt_name").setString(row.name);
    const std::string bonus = bonusLine(row.collectBuffId, "+");
    // The bonus has an introduction in front of it, so an empty bonus must blank the whole line;
    // otherwise the introduction would stand there alone.
    text("txt_bonus").setString(bonus.empty() ? "" : getLang("get_activate_medal") + bonus);
    text("txt_name").setColor(textColour(entry.quality, collected));
    text("txt_bonus").setColor(textColour(entry.quality, collected));
}

// The medal popup.

IllustratedMedalInfo::IllustratedMedalInfo(CatalogueEntry entry)
    : ViewBaseLogic("medal/Gem_collection", SECOND_LYAER), entry_(entry) {}

void IllustratedMedalInfo::onOpen() {
    closeOnClick("Button_close");
    closeOnClick("button_cancel");
    const MedalDataTemplate& row = MedalDataTemplate::findOrBlank(entry_.id);
    Sprite& medal = image("img_medal");
    medal.setPicture(IconInfo::getMedal(entry_.id, IconInfo::Size::Big));
    medal.setScale(0.8f);
    image("img_bg").setPicture(IconInfo::getPartsQulityBgImage(entry_.quality));
    const Color colour = PropertyKey::getColor(row.quality);
    Label& quality = text("text_quality");
    // The layout's text serves as the pattern and is overwritten by the result, so each of these
    // labels can be filled only once per opening.
    CCX::transformTextWithParams(quality, quality.getString(),
                                 {{getLang("txt_medal_quality", PropertyKey::getQualityName(entry_.quality)), colour}});
    Label& name = text("text_des1");
    CCX::transformTextWithParams(name, name.getString(), {{getLang("txt_medal_quality", row.name), colour}});
    // Fixed bonuses are shown as stored, the others are held in hundredths of a percent: 500 reads
    // as 500 when fixed and as 5% when not.
    const std::string value =
        CollectionBonus::isFixed(row.buff) ? numberText(row.buffValue) : numberText(row.buffValue / 100) + "%";
    Label& attribute = text("text_value1");
    attribute.setString(getLang(attribute.getString(), getLang(fmt::format("BuffType_{}", row.buff)), value));
    text("text_desc").setString(row.desc_collect);
}

// The ship history popup.

IllustratedTankInfo::IllustratedTankInfo(int shipId)
    : ViewBaseLogic("collection/Collection_tankview", SECOND_LYAER), shipId_(shipId) {}

void IllustratedTankInfo::onOpen() {
    closeOnClick("Button_close");
    // The lines are blanked before anything is looked up, because a ship without a history returns
    // early and would otherwise show the layout's sample texts.
    for (int line = 1; line <= 4; ++line) text(fmt::format("Text_equip{}", line)).setString("");
    for (int line = 1; line <= 13; ++line) text(fmt::format("Text_des_title{}", line)).setString("");
    const TankDataTemplate& row = TankDataTemplate::findOrBlank(shipId_);
    image("img_ship").setPicture(IconInfo::getTankByName(row.icon));
    image("img_type").setPicture(IconInfo::getTankTypeImage(row.tankType));
    image("img_bg").setPicture(IconInfo::getTankQualityBgImage(row.quality, IconInfo::QualityBg::Detail));
    image("img_flag").setPicture(IconInfo::getTankFlagImage(row.country));
    text("txt_name").setString(row.name);
    text("txt_name").setColor(PropertyKey::getColor(row.quality));
    text("text_desc").setString(TankAttribute::getTankDesc(shipId_));

    // The history is keyed by the id without its last two digits: 10203 and 10207 both give 102
    // and share one history. The picture, name and description above do not depend on it.
    const TankCollectDataTemplate* history = TankCollectDataTemplate::find(shipId_ / 100);
    if (!history) return;
    text("Text_equip1").setString(history->weapon1);
    text("Text_equip2").setString(history->weapon2);
    text("Text_equip3").setString(history->weapon3);
    // Several armour figures go on one line, 80, 50 and 40 as "80|50|40"; an empty list gives an
    // empty text.
    const auto joined = [](const std::vector<int>& values) { return fmt::format("{}", fmt::join(values, "|")); };
    // The order of this table is the order on screen, and its 13 rows match the 13 labels blanked
    // above. Another row would need a label in the layout and a higher limit in that loop.
    const std::pair<const char*, std::string> lines[] = {
        {"炮塔装甲", joined(history->turretArmor)},
        {"车体装甲", joined(history->bodyArmor)},
        {"最大时速", fmt::format("{}", history->speed)},
        {"重量", history->weight.empty() ? "" : fmt::format("{}", history->weight.front())},
        {"发动机功率", ""},
        {"成员数量", fmt::format("{}", history->member)},
        {"长度", fmt::format("{}", history->length)},
        {"宽度", fmt::format("{}", history->width)},
        {"高度", fmt::format("{}", history->height)},
        {"最大行程", ""},
        {"主炮", ""},
        {"辅武器1", ""},
        {"辅助武器2", ""},
    };
    // Each line keeps its place; those that the catalogue has no figure for show their label alone.
    int line = 0;
    for (const auto& [label, value] : lines) {
        // The counter is raised before use because the labels are numbered from 1.
        text(fmt::format("Text_des_title{}", ++line)).setString(getLang(label) + value);
    }
}

}  // namespace zorvy
