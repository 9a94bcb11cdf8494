/*
 * Works out a medal's experience and levels and fills the widgets that show a medal in a cell or a
 * panel. levelCost() is the base of the sums: progressOf() uses it for the next step, levelAfter()
 * climbs with it step by step, and experienceOf() takes the first level's share off with it.
 * Nothing is kept between calls, and no medal passed in is changed.
 */
#include "screens/medal/MedalLook.h"

#include <algorithm>

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "engine/widgets/ProgressBar.h"
#include "model/gear/MedalRules.h"
#include "tables/MedalTables.h"

namespace zorvy {
namespace {

/// What reaching that level takes, for the medal's quality; 0 where no row says.
std::int64_t levelCost(int quality, int level) {
    // Quality 2 reads the first column, 3 the second, 4 the third, and 5 or more the fourth. Lower
    // qualities have no column and would give a negative index, so they leave early.
    const MedalexpDataTemplate* row = MedalexpDataTemplate::find(level);
    if (!row || quality < 2) return 0;
    return row->exp[static_cast<std::size_t>(std::min(quality - 2, 3))];
}

}  // namespace

MedalProgress progressOf(const pb::MedalData& medal) {
    const int quality = MedalRules::getQuality(medal);
    // Both numbers stay 0 for these medals, and showMedalPanel() takes needed == 0 as a full bar.
    if (quality < 2 || medal.level() >= MedalRules::getMedalMaxLv()) return {};
    return {std::max<std::int64_t>(MedalRules::getCurExp(medal), 0), levelCost(quality, medal.level() + 1)};
}

int levelAfter(const pb::MedalData& medal, std::int64_t gained) {
    const int quality = MedalRules::getQuality(medal);
    int level = std::max(medal.level(), 1);
    std::int64_t left = std::max<std::int64_t>(MedalRules::getCurExp(medal), 0) + gained;
    // Pays for one level at a time out of what is left. With 50 held, 200 gained and steps of 100
    // and 120, level 3 goes to 4 with 150 left, then to 5 with 30 left, and stops if the next step
    // costs more.
    while (level < MedalRules::getMedalMaxLv()) {
        const std::int64_t cost = levelCost(quality, level + 1);
        // A cost of 0 means that no row gives one; without this test the medal would climb to the
        // top for nothing.
        if (cost <= 0 || left < cost) break;
        left -= cost;
        ++level;
    }
    return level;
}

std::int64_t experienceOf(const pb::MedalData& medal) {
    const MedalDataTemplate& row = MedalDataTemplate::findOrBlank(medal.medalid());
    if (row.medalType == MedalType::Experience) return medal.point();
    // A medal is found holding the experience of its first level; only what it gathered since goes with it.
    const std::int64_t gathered = std::int64_t{medal.point()} - levelCost(row.quality, 1);
    // With 130 points, a first level of 100 and a row value of 50, the medal gives 50 + 30 = 80.
    // Fewer points than the first level holds count as 0 and do not lower the row's value.
    return std::int64_t{row.exp} + std::max<std::int64_t>(gathered, 0);
}

std::string bonusText(const pb::MedalData& medal, int level) {
    const MedalDataTemplate& row = MedalDataTemplate::findOrBlank(medal.medalid());
    if (row.medalType == MedalType::Experience) return getLang("提供经验 %d", medal.point());
    return getLang("%s +%s", MedalRules::getBuffName(row.buff), MedalRules::getBuffValueString(row.id, level));
}

void showMedalCell(ViewBaseLogic& cell, const pb::MedalData& medal, bool picked) {
    Comp_ItemIconNode& icon = itemIcon(cell.node("icon"));
    icon.UpdateInfo({RewardKind::Medal, medal.medalid(), 1});
    icon.setAllowClick(false);
    icon.setNumBGVisible(false);  // each medal is one
    const bool experience = MedalRules::getQuality(medal) < 2;
    cell.text("txt_level").setString(experience ? "" : fmt::format("Lv.{}", medal.level()));
    cell.node("img_lock").setVisible(medal.lock());
    cell.node("txt_worn").setVisible(medal.equipedtankid() != "0" && !medal.equipedtankid().empty());
    cell.node("picked").setVisible(picked);
}

void showMedalPanel(ViewBaseLogic& screen, const pb::MedalData& medal) {
    const MedalDataTemplate& row = MedalDataTemplate::findOrBlank(medal.medalid());
    itemIcon(screen.node("icon")).UpdateInfo({RewardKind::Medal, medal.medalid(), 1}, true);
    screen.text("txt_name").setString(row.name);
    const bool experience = row.medalType == MedalType::Experience;
    screen.text("txt_medal_level")
        .setString(experience ? getLang("经验勋章")
                              : fmt::format("Lv.{}/{}", medal.level(), MedalRules::getMedalMaxLv()));
    const MedalProgress progress = progressOf(medal);
    auto& bar = screen.node<ProgressBar>("bar_exp");
    bar.setVisible(!experience);
    // The test also keeps the division from a zero divisor; 30 gathered of 120 gives 25 percent.
    bar.setPercent(progress.needed > 0 ? 100.f * static_cast<float>(progress.gathered) / progress.needed : 100.f);
    screen.text("txt_exp").setString(progress.needed > 0 ? fmt::format("{}/{}", progress.gathered, progress.needed)
                                                         : getLang("已满级"));
}

}  // namespace zorvy
