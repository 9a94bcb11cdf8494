/*
 * Packs the sweeps of several stages into one request and books them as mission progress once the
 * server agrees. OnAutoSweep leaves the numbers of runs in normalRuns_ and eliteRuns_, and
 * OnBatSweepResult spends them when the reply is handed over.
 */
#include "model/modes/OneKeySweep.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "model/modes/PveAttribute.h"
#include "model/modes/PveData.h"
#include "model/player/Lookup.h"
#include "model/player/PlayerData.h"
#include "model/player/TaskData.h"
#include "protocol/battle.pb.h"
#include "routes/CampaignRoutes.h"
#include "routes/Router.h"
#include "tables/VipTables.h"

namespace zorvy {
namespace {

bool checkVip() {
    // The required level is that of the first row in table order that grants fast sweeps. If no
    // row does, nobody is held back.
    const auto rows = VipTemplate::all();
    const auto first = std::ranges::find_if(rows, [](const VipTemplate& row) { return row.fastsweeptankcap > 0; });
    if (first == rows.end() || PlayerData::get().viplevel >= first->level) return true;
    showTips(getLang("VIP%d开启", first->level));
    return false;
}

void showRefusal(int code) {
    const std::string_view key = nameOf(code, {{2, "20级开启扫荡功能"},
                                               {3, "vip7开启一键扫荡"},
                                               {4, "请先通关前面的战役"},
                                               {6, "今日挑战次数已达上限"},
                                               {8, "原油不足"},
                                               {9, "关卡获得3星评价开启扫荡"}});
    if (!key.empty()) showTips(getLang(key));
}

}  // namespace

bool OneKeySweep::OnAutoSweep(const std::vector<Stage>& sweepStateList) {
    if (!checkVip()) return false;

    // Starts from zero so that runs from a request that was refused or went unanswered are not
    // booked with this one.
    normalRuns_ = eliteRuns_ = 0;
    bool shortOfStars = false;
    pb::DceBattleStartBySweep request;
    for (const Stage& stage : sweepStateList) {
        // Used-up stages are passed over before the stars are looked at, so shortOfStars is set
        // only by a stage that still has attempts.
        if (stage.curTimes <= 0) continue;
        if (PveData::get().getCustomStar(stage.type, stage.id) < kStarsPerStage) {
            shortOfStars = true;
            continue;
        }
        (stage.type == StageKind::Normal ? normalRuns_ : eliteRuns_) += stage.curTimes;
        pb::DceBattleStart& sweep = *request.add_battlelist();
        sweep.set_targetid(std::to_string(stage.id));
        sweep.set_type(static_cast<int>(stage.type));
        sweep.set_sweep(stage.curTimes);
    }

    const int oil = normalRuns_ * PveAttribute::kNormalOil + eliteRuns_ * PveAttribute::kEliteOil;
    // At least one normal run's oil is demanded even if no stage qualified, so a player without it
    // gets the oil offer instead of the messages below.
    if (!PveAttribute::checkOil(std::max(oil, PveAttribute::kNormalOil))) return false;
    if (!request.battlelist().empty()) {
        sendRequest(request);
        return true;
    }

    if (sweepStateList.empty()) {
        showTips(getLang("关卡未开启，无法一键扫荡"));
    } else {
        showTips(getLang(shortOfStars ? "关卡获得3星评价开启扫荡" : "今日挑战次数已达上限"));
    }
    return false;
}

void OneKeySweep::OnBatSweepResult(const pb::DseBattleStartBySweep& reply) {
    // A refusal books no missions and leaves the counts standing until the next sweep resets them.
    if (reply.ret() != 0) return showRefusal(reply.ret());
    // Taking the count and zeroing it in one step keeps a later reply, perhaps to a sweep sent
    // from elsewhere, from booking the same runs again.
    TaskData::get().changeMissionData(DailyMission::NormalStage, std::exchange(normalRuns_, 0));
    TaskData::get().changeMissionData(DailyMission::EliteStage, std::exchange(eliteRuns_, 0));

    route::SweepResult result{.source = route::SweepResult::Source::OneKey};
    for (const pb::DseBattleStart& run : reply.battlelist()) {
        const auto kind = static_cast<StageKind>(run.type());
        // The result holds pointers into the reply, so they are good only while the reply lives.
        if (kind == StageKind::Normal || kind == StageKind::Elite) result.runs.push_back(&run);
    }
    if (!result.runs.empty()) open(result);
}

}  // namespace zorvy
