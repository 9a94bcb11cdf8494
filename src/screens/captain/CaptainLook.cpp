/*
 * Holds the drawing rules that the commander screens share, so that name, frames, bonuses and ship
 * names look the same in each. The functions keep no state: they read the tables, the rules and
 * the model and write into the nodes they are given. bonusStates turns conditions into states,
 * which showBonuses then draws.
 */
#include "screens/captain/CaptainLook.h"

#include "core/Lang.h"
#include "model/gear/CaptainData.h"
#include "model/player/IconInfo.h"
#include "model/player/PropertyKey.h"
#include "tables/ShipTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy::CaptainLook {
namespace {

constexpr int kTopShipQuality = 5;
// Taken off the refit level of ships above quality 5: a quality 6 ship at transform level 8 shows
// refit 2, while a quality 5 ship at level 3 shows 3.
constexpr int kRedRefitOffset = 6;

}  // namespace

// A missing text and one that does not parse as a colour both end in the fallback.
Color colorOf(const std::optional<std::string>& hex, Color fallback) {
    return hex ? Color::fromHex(*hex).value_or(fallback) : fallback;
}

TextPieces nameLine(const std::string& name, int quality, int rank, const std::string& rankName) {
    return {{.str = name, .color = colorOf(CaptainRules::getNameColor(quality))},
            {.str = "[" + rankName + "]", .color = colorOf(CaptainRules::getQualityColor(rank))}};
}

// An id without a table row gives no pieces at all, so the line stays empty.
TextPieces nameLine(int captainid) {
    const CaptainDataTemplate* row = CaptainDataTemplate::find(captainid);
    if (!row) return {};
    const CaptainData& model = CaptainData::get();
    return nameLine(row->name, row->quality, model.getMilitaryByID(captainid), model.getMilitaryByCaptainID(captainid));
}

void showHead(Node& head, int captainid) {
    const CaptainDataTemplate* row = CaptainDataTemplate::find(captainid);
    // An unknown commander is framed as quality 1 and gets an empty flag picture.
    const int quality = row ? row->quality : 1;
    head.child<Sprite>("img_captain").setPicture(IconInfo::getCaptainImage(captainid));
    head.child<Sprite>("img_pictureframe")
        .setPicture(IconInfo::getTankQualityBgImage(quality, IconInfo::QualityBg::ItemFrame));
    head.child<Sprite>("img_headframe").setPicture(CaptainRules::getHeadImgByQuality(quality).small);
    head.child<Sprite>("img_nation").setPicture(row ? IconInfo::getCaptainFlagImage(row->country) : "");
}

int BonusStates::activeCount() const {
    return (nation == BonusState::Active ? 1 : 0) + (speciality == BonusState::Active ? 1 : 0);
}

BonusStates bonusStates(const CaptainConditions& conditions) {
    // The match is tested first: a level that is reached counts for nothing if nation or
    // speciality does not match.
    const auto state = [](bool matches, bool levelReached) {
        if (!matches) return BonusState::NotMatched;
        return levelReached ? BonusState::Active : BonusState::TooLow;
    };
    return {state(conditions.nationMatches, conditions.nationLevelReached),
            state(conditions.specialityMatches, conditions.specialityLevelReached)};
}

void showBonuses(Node& root, int captainid, const BonusStates& states) {
    // Without texts for this commander, default ones are used, and the marks are still drawn.
    // Index 1 is the nation and 2 the speciality, in both arrays and in the node names.
    const auto texts = CaptainRules::getBuffByCaptainID(captainid).value_or(CaptainBonusTexts{});
    const BonusState each[] = {states.nation, states.speciality};
    const std::string bonus[] = {texts.nation, texts.speciality};
    for (int index = 1; index <= 2; ++index) {
        const BonusState state = each[index - 1];
        const bool active = state == BonusState::Active;
        Label& text = root.child<Label>(fmt::format("txt_buff{}", index));
        text.setString(bonus[index - 1]);
        text.setColor(active ? kActive : kInactive);
        root.child<Sprite>(fmt::format("img_active{}", index))
            .setPicture(active                        ? "captain_jihuo.png"
                        : state == BonusState::TooLow ? "captain_weijihuo.png"
                                                      : "captain_bupipei.png");
        Label& mark = root.child<Label>(fmt::format("txt_active{}", index));
        mark.setString(getLang(active ? "激活" : state == BonusState::TooLow ? "未激活" : "不匹配"));
        mark.setColor(active ? palette::white : kInactive);
        // This label is looked up as optional, so a layout without it can use the function too.
        if (auto* level = dynamic_cast<Label*>(root.findChild(fmt::format("txt_active_lv{}", index)))) {
            level->setColor(active ? kActive : kInactive);
        }
    }
}

void showShipName(Label& label, int tankid) {
    const TankDataTemplate* ship = TankDataTemplate::find(tankid);
    // An unknown ship clears the label, so no earlier name is left standing.
    if (!ship) return label.setString("");
    const int refit = ship->quality > kTopShipQuality ? ship->transformLevel - kRedRefitOffset : ship->transformLevel;
    CCX::transformAsNameText(label, ship->name, PropertyKey::getColor(ship->quality), ship->quality, refit);
}

}  // namespace zorvy::CaptainLook
