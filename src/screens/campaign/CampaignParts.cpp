/*
 * Pieces shared by the campaign's screens: the top bar, the double banner, the row of stars and
 * the sweep's result. They are free functions that keep nothing themselves and work on the page,
 * row or reply handed in, with `PveData` and the activity data behind them.
 */
#include "screens/campaign/CampaignParts.h"

#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/events/MenuEvents.h"
#include "model/activity/LimitActivityData.h"
#include "model/modes/PveData.h"
#include "protocol/battle.pb.h"
#include "routes/CampaignRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

void showStageTopBar(ViewBaseLogic& page) {
    const auto goHome = [] {
        PveData& pve = PveData::get();
        // Home leaves the map at the area of the next normal stage, whatever area was being looked
        // at.
        pve._curArea = pve.getCamId(StageKind::Normal).area;
        postEvent(event::MenuOpt_BackHome{.home = true});
    };
    BaseInfoHelper::showTopLeft(page, {.home = true, .func = goHome});
    BaseInfoHelper::showTopMiddle(page);
    BaseInfoHelper::showTopRight(page);
    page.whenClosed([] { PveData::get()._enterCampaignStep = PveData::EnterStep::Choosing; });
}

void showDoubleBanner(ViewBaseLogic& page) {
    const auto doubled = LimitActivityData::get().getCampaignDoubleStartAndType();
    page.node("bg_double").setVisible(doubled.running);
    // Whatever is not `Drops` gets the text for experience.
    page.text("txt_double").setString(getLang(doubled.kind == doubled.Drops ? "零件碎片" : "经验"));
}

void showStars(Node& row, StageKind kind, int stars) {
    const char* won = kind == StageKind::Normal ? "new_starn1.png" : "new_starh1.png";
    for (int star = 1; star <= kStarsPerStage; ++star) {
        // With 2 stars the first two get the won picture and the rest the blank one; with 0 all
        // are blank.
        row.child<Sprite>(fmt::format("star{}", star)).setPicture(star <= stars ? won : "new_starn2.png");
    }
}

void showSweepResult(const pb::DseBattleStartBySweep& reply, StageKind kind) {
    // The runs that the reply lists were fought, even when the server stopped the sweep short of the number asked.
    using Source = route::SweepResult::Source;
    route::SweepResult result{.source = kind == StageKind::Normal ? Source::NormalStage : Source::EliteStage};
    for (const pb::DseBattleStart& run : reply.battlelist()) {
        // The result holds pointers into the reply, so the reply must outlive their use.
        if (run.type() == static_cast<int>(kind)) result.runs.push_back(&run);
    }
    if (!result.runs.empty()) open(result);
}

}  // namespace zorvy
