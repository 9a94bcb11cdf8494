/*
 * Lists the chapters of both kinds in a grid, normal ones above or below the elite ones by row
 * number, and sweeps a cleared chapter at a tap. When oil is short, the tap leads to a view for
 * getting oil instead and sends nothing, so the chapter must be tapped again.
 */
#include "app/debug/DebugCampaignSweetLogic.h"

#include "app/debug/SweepPlan.h"
#include "base/Log.h"
#include "core/Lang.h"
#include "core/events/MenuEvents.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "routes/BagRoutes.h"

namespace zorvy {
namespace {

constexpr int kColumns = 5;
// Leaves five rows of five for normal chapters; a 26th would land on the place of elite chapter 1.
constexpr int kFirstEliteRow = 5;
constexpr Size kCell{150, 64};
constexpr int kOilForNormalChapter = 700;
constexpr int kOilForEliteChapter = 120;

void offerOil() {
    const int barrels = BagData::get().getPropCountByID(PropertyKey::ITEM_MinOil);
    if (barrels <= 0) return postEvent(event::MenuOpt_OpenView{MenuView::OilSupply});
    open(route::BagUseOilBarrel{barrels});
}

void sweepChapter(StageKind kind, const std::vector<int>& stageIds) {
    logWarning("sweeping {}", fmt::join(stageIds, ","));
    // A flat amount for the whole chapter, whatever attacks its stages have left.
    const int needed = kind == StageKind::Normal ? kOilForNormalChapter : kOilForEliteChapter;
    if (PlayerData::get().oil < needed) return offerOil();
    sendSweep(kind, stageIds);
}

}  // namespace

void DebugCampaignSweetLogic::onOpen() {
    closeSoonOnClick("btn_close");
    addChapters(StageKind::Normal, "普通", 0);
    addChapters(StageKind::Elite, "精英", kFirstEliteRow);
}

void DebugCampaignSweetLogic::addChapters(StageKind kind, std::string_view caption, int firstRow) {
    for (const auto& [chapter, stageIds] : sweepChapters(kind)) {
        // Chapters count from 1 and cells from 0: normal chapter 7 gives row 1, column 1, placed
        // at x 150 * 1.7 = 255 and y 64 * 2 = 128.
        const auto [row, column] = std::div(chapter - 1, kColumns);
        const Vec2 place{kCell.width * (static_cast<float>(column) + .7f),
                         kCell.height * (static_cast<float>(firstRow + row) + 1)};
        // The chapter that holds the highest cleared stage does not count as cleared itself, so it
        // stays muted and has no tap.
        const bool cleared = chapter < lastChapter(kind);
        Label& label = addChoice(getLang(caption) + std::to_string(chapter), place, {});
        label.setColor(cleared ? palette::good : palette::muted);
        if (cleared) bindChoice(label, [kind, ids = stageIds] { sweepChapter(kind, ids); });
    }
}

}  // namespace zorvy
