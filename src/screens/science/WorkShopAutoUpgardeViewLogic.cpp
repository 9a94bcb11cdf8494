/*
 * Compares the cached state of the workshops with the present one and shows a line of text for
 * each level that rose. The comparison runs in the constructor, and onOpen() just joins its lines,
 * so a later change of the data does not alter the text.
 */
#include "screens/science/WorkShopAutoUpgardeViewLogic.h"

#include "core/Lang.h"
#include "model/gear/WorkShopData.h"
#include "tables/WorkshopTables.h"

namespace zorvy {

WorkShopAutoUpgardeViewLogic::WorkShopAutoUpgardeViewLogic(const route::WorkShopAutoUpgarde&)
    : ViewBaseLogic("science/WorkShopAutoUpgarde", THIRD_LYAER), changes_(describeChanges()) {}

std::vector<std::string> WorkShopAutoUpgardeViewLogic::describeChanges() {
    const WorkShopData& data = WorkShopData::get();
    std::vector<std::string> lines;
    // Without a cached state there is nothing to compare, and the empty result makes onOpen() show
    // its note instead.
    if (!data._workShopDataCache) return lines;
    const WorkShopData::Workshops& before = *data._workShopDataCache;
    for (const auto& [id, now] : data._workShopData) {
        const auto earlier = before.find(id);
        // A workshop missing from the cache is measured against a fresh one that has just its id.
        const Workshop was = earlier == before.end() ? Workshop{id} : earlier->second;
        const WorkshopTemplate& row = WorkshopTemplate::findOrBlank(id);
        if (now.commanderlevel > was.commanderlevel) {
            lines.push_back(getLang("%s%s  Lv.%d → Lv.%d", row.center_name,
                                    WorkshopcenterTemplate::findOrBlank(now.commanderlevel).name, was.commanderlevel,
                                    now.commanderlevel));
        }
        for (const auto& [subId, sub] : now.subworkshoplist) {
            const auto old = was.subworkshoplist.find(subId);
            // A sub-workshop that was not there before counts as level 1: a new one at level 3
            // reads 1 → 3, and a new one at level 1 gives no line.
            const int oldLevel = old == was.subworkshoplist.end() ? 1 : old->second.level();
            if (sub.level() <= oldLevel) continue;
            const WorkshopupgradeTemplate* level = WorkShopData::GetSubWorkShopTempDatByID(sub.type(), sub.level());
            lines.push_back(getLang("%s  Lv.%d → Lv.%d", level ? level->name : "-", oldLevel, sub.level()));
        }
    }
    return lines;
}

void WorkShopAutoUpgardeViewLogic::onOpen() {
    closeOnClick("btn_close");
    text("txt_workshop").setString(WorkshopTemplate::findOrBlank(WorkShopData::get()._curUseWorkShopID).name);
    std::string all;
    for (const std::string& line : changes_) all += (all.empty() ? "" : "\n") + line;
    text("txt_changes").setString(all.empty() ? getLang("没有可以升级的车间") : all);
    onClick("btn_ok", [this] { closeView(); });
}

}  // namespace zorvy
