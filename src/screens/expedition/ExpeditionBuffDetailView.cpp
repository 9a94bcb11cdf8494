/*
 * Fills nine numbered labels with the run's bonuses as percentages with a plus sign, read from
 * ExpeditionData when the view opens.
 */
#include "screens/expedition/ExpeditionBuffDetailView.h"

#include "model/modes/ExpeditionData.h"
#include "screens/expedition/ExpeditionStep.h"

namespace zorvy {

ExpeditionBuffDetailView::ExpeditionBuffDetailView() : ViewBaseLogic("anabasis/BuffDes", SECOND_LYAER) {
    backGrayOpacity = ExpeditionStep::kDimming;
}

void ExpeditionBuffDetailView::onOpen() {
    closeOnClick("Button_1");
    const pb::DseExpeditionEnter& run = ExpeditionData::get().getAttributeData();
    int number = 0;
    // The place in this list picks the label: attackadd goes to Text_Buff_1_Num, dmgsub to
    // Text_Buff_9_Num.
    for (const int bonus : {run.attackadd(), run.hpadd(), run.defendadd(), run.crit(), run.hit(), run.dodge(),
                            run.tough(), run.dmgadd(), run.dmgsub()}) {
        text(fmt::format("Text_Buff_{}_Num", ++number)).setString("+" + bonusPercent(bonus));
    }
}

}  // namespace zorvy
