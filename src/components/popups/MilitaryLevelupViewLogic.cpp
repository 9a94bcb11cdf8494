/*
 * Sets the icon and title of the former military rank beside those of the new one, with the last
 * privilege in the new rank's list below. The rank is read from PlayerData as the view opens, not
 * passed in by show.
 */
#include "components/popups/MilitaryLevelupViewLogic.h"

#include "core/BroadcastManager.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "tables/PlayerTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {

MilitaryLevelupViewLogic::MilitaryLevelupViewLogic(std::function<void()> cb)
    : LevelUpPopup("military/MilitaryLevelupView2", std::move(cb), {"LvUp_01", {-45, 0}, "Sprite_46"}) {}

void MilitaryLevelupViewLogic::show() {
    if (PlayerData::get().militaryrank > 1) openScreen<MilitaryLevelupViewLogic>();
}

void MilitaryLevelupViewLogic::UpdateList() {
    const MilitaryRankTemplate& rank = MilitaryRankTemplate::nearest(PlayerData::get().militaryrank);
    const IconInfo::MilitaryImages now = IconInfo::getMilitaryEx(rank.index);
    // The former rank is looked up as the row nearest to one index lower: for index 5 that is
    // nearest(4).
    const IconInfo::MilitaryImages before =
        IconInfo::getMilitaryEx(MilitaryRankTemplate::nearest(rank.index - 1).index);
    image("militaryicon01").setPicture(before.icon);
    image("pic_text_1").setPicture(before.title);
    image("militaryicon02").setPicture(now.icon);
    image("pic_text_2").setPicture(now.title);

    // An empty list and an id without a row both end as null, which hides the panel and leaves its
    // text unset.
    const auto* right = rank.privilege.empty() ? nullptr : MilitaryRightsTemplate::find(rank.privilege.back());
    node("Panel_3_1a").setVisible(right);
    if (!right) return;
    CCX::transformTextWithKVs(text("Text_des_1"),
                              BroadcastManager::formateContent(right->rightname, right->color, {right->shownValue()}));
}

}  // namespace zorvy
