/*
 * Shows one medal from the id, level and remould level in the route. On opening it assembles a
 * temporary record, has MedalRules derive the name, quality and bonus from it, and fills the
 * labels once.
 */
#include "screens/fleet/MedalDetailView.h"

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "model/gear/MedalRules.h"
#include "model/player/PropertyKey.h"
#include "protocol/medal.pb.h"
#include "tables/MedalTables.h"

namespace zorvy {

MedalDetailView::MedalDetailView(const route::MedalDetail& medal)
    : ViewBaseLogic("fleet/MedalDetailView", THIRD_LYAER), medal_(medal) {}

void MedalDetailView::onOpen() {
    closeOnClick();
    const MedalDataTemplate& row = MedalDataTemplate::findOrBlank(medal_.medalid);
    pb::MedalData record;
    record.set_medalid(medal_.medalid);
    record.set_level(medal_.level);
    // The experience comes from the medal's table row, not from a medal the player holds.
    record.set_point(row.exp);
    const MedalInfo info = MedalRules::GetNodeInfo(record).value_or(MedalInfo{});

    itemIcon(node("icon")).UpdateInfo({RewardKind::Medal, medal_.medalid, 1}, true);
    itemIcon(node("icon")).setAllowClick(false);
    text("txt_name").setString(fmt::format("{}  Lv.{}", info.name, medal_.level));
    text("txt_name").setColor(PropertyKey::getColor(info.quality));
    text("txt_bonus").setString(fmt::format("{} {}", info.buffName, info.buffValue));
    // At remould level 0 the label is not written and keeps the text of the layout.
    if (medal_.remouldLevel > 0) {
        text("txt_remould")
            .setString(getLang("改造+%d：%s +%s", medal_.remouldLevel, MedalRules::getBuffName(row.remouldType),
                               MedalRules::getRemouldValueString(medal_.medalid, medal_.remouldLevel)));
    }
    // The collection text takes precedence; desc stands in when it is empty.
    text("txt_history").setString(row.desc_collect.empty() ? row.desc : row.desc_collect);
}

}  // namespace zorvy
