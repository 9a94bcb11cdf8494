/*
 * Fits a world chart to the window and shows its pieces up to the normal campaign's current area,
 * whose piece alone is whitened and pulses.
 */
#include "screens/campaign/CampaignWorldViewLogic.h"

#include "model/modes/PveData.h"
#include "tables/CampaignTables.h"
#include "ui/toolkit/CCTween.h"

namespace zorvy {
namespace {

constexpr float kPulseStep = .015625f;
constexpr float kPulseHigh = .7f;
constexpr float kPulseLow = .2f;

}  // namespace

CampaignWorldViewLogic::CampaignWorldViewLogic() : ViewBaseLogic("Campaign_world", BASE_II_LYAER) {}

void CampaignWorldViewLogic::onOpen() {
    closeOnClick("close");
    closeOnClick("Panel_1");
    const Size chart = node("bg").getContentSize();
    // The smaller ratio keeps the whole chart in view: a 1600 by 800 chart in a 1280 by 720 window
    // gives min(0.8, 0.9) = 0.8.
    node("Panel_1").setScale(std::min(winSize().width / chart.width, winSize().height / chart.height));
    showAreas();
}

void CampaignWorldViewLogic::showAreas() {
    const int contested = PveData::get().getCamId(StageKind::Normal).area;
    for (const AreaDataTemplate& area : AreaDataTemplate::all()) {
        Node* piece = getChildByName(fmt::format("area{}", area.mapid));
        // An area without a piece on the chart is passed over.
        if (!piece) continue;
        piece->setVisible(area.id <= contested);
        if (area.id != contested) continue;
        piece->setColor(palette::white);
        CCTween::opacityLoop(*piece, kPulseStep, kPulseHigh, kPulseLow);
    }
}

}  // namespace zorvy
