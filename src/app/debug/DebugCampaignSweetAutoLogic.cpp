/*
 * Runs a sweep over many chapters in batches on a timer. The two fields give the first chapter for
 * normal and elite stages; editing the normal one also requests the stage lists it now covers. A
 * tap on a sweep button makes the plan, tops up oil from barrels and starts the timer, whose ticks
 * share the plan and the count of batches sent. The run ends after the last batch, when oil runs
 * low, or when the panel closes.
 */
#include "app/debug/DebugCampaignSweetAutoLogic.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "engine/widgets/EditBox.h"
#include "model/modes/PveData.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "net/NetLoadingViewLogic.h"

namespace zorvy {
namespace {

/// How many chapters back each field starts.
constexpr int kNormalSpan = 5;
constexpr int kEliteSpan = 8;
constexpr int kOilPerBarrel = 25;
constexpr double kBatchInterval = 1;

/// Uses barrels for the oil that is missing, as far as they go. False when there are none.
bool topUpOil(int cost) {
    const int missing = cost - std::max(PlayerData::get().oil, 0);
    if (missing <= 0) return true;
    BagData& bag = BagData::get();
    // Rounds up to whole barrels: 60 missing oil needs (60 + 24) / 25 = 3 barrels.
    const int needed = (missing + kOilPerBarrel - 1) / kOilPerBarrel;
    const int used = std::min(needed, bag.getPropCountByID(PropertyKey::ITEM_MinOil));
    if (used <= 0) {
        showTips(getLang("原油桶不足需要%d桶", needed));
        return false;
    }
    // Tens go first and the rest singly: 23 barrels make two requests of ten and three of one.
    for (int i = 0; i < used / 10; ++i) bag.ReqUseProp(PropertyKey::ITEM_MinOil, BagData::UseMode::Ten);
    for (int i = 0; i < used % 10; ++i) bag.ReqUseProp(PropertyKey::ITEM_MinOil);
    showTips(getLang("使用了%d桶油", used));
    return true;
}

}  // namespace

void DebugCampaignSweetAutoLogic::onOpen() {
    const int lastNormal = lastChapter(StageKind::Normal);
    const int lastElite = lastChapter(StageKind::Elite);
    showTips(getLang("普通关卡过到：%d章", lastNormal));
    showTips(getLang("精英关卡过到：%d章", lastElite));
    text("txt_limits")
        .setString(getLang("扫荡中请勿操作 普通上限:%d(默认-5)|精英上限:%d(默认-8)", lastNormal, lastElite));
    onClick("btn_close", [this] {
        stopRun();
        node("controls").setVisible(false);
        closeSoon();
    });

    bindKind(StageKind::Elite, "elite", "扫荡精英", kEliteSpan);
    EditBox& normal = bindKind(StageKind::Normal, "normal", "扫荡普通", kNormalSpan);
    normal.onEvent = [this, &normal](EditEvent event) {
        if (event == EditEvent::Changed) requestStageLists(checkint(normal.getText()));
    };
    // The field got its first text in bindKind, before the handler above was set, so the lists for
    // that text are requested here.
    requestStageLists(checkint(normal.getText()));
}

EditBox& DebugCampaignSweetAutoLogic::bindKind(StageKind kind, std::string_view name, std::string_view caption,
                                               int defaultSpan) {
    const int last = lastChapter(kind);
    // Falls back to the last chapter when the span would reach chapter 1 or below: with a span of
    // 5, last chapter 12 gives 7, but last chapter 6 gives 6.
    const std::string first = std::to_string(last - defaultSpan > 1 ? last - defaultSpan : last);
    EditBox& field = node<EditBox>(fmt::format("input_{}", name));
    field.setText(first);
    field.setPlaceholder(first);
    text(fmt::format("txt_{}", name)).setString(fmt::format("{}\n{}{}", getLang(caption), getLang("当前上限"), last));
    onClick(fmt::format("btn_{}", name), [this, kind, &field] { startRun(kind, checkint(field.getText())); });
    return field;
}

void DebugCampaignSweetAutoLogic::requestStageLists(int firstChapter) {
    for (const auto& [chapter, stageIds] : sweepChapters(StageKind::Normal)) {
        if (chapter < firstChapter || chapter > lastChapter(StageKind::Normal)) continue;
        for (const int stageId : stageIds) {
            const int campaign = parserStageID(stageId).campaign;
            // The set lets each campaign be requested once by this screen, however often the field
            // is edited.
            if (campaign > 0 && requestedCampaigns_.insert(campaign).second) PveData::get().reqStageList(campaign);
        }
    }
}

void DebugCampaignSweetAutoLogic::startRun(StageKind kind, int firstChapter) {
    // One run at a time, since a second would replace the plan that the timer is working through.
    if (timer_ != TimerId{}) return showTips(getLang("正在扫荡"));
    plan_ = planSweep(kind, firstChapter);
    if (plan_.oilCost <= 0) return showTips(getLang("没有可扫关卡"));
    if (!topUpOil(plan_.oilCost)) return;
    batchesSent_ = 0;
    NetLoadingViewLogic::get().show();
    timer_ = every(kBatchInterval, [this, kind] { sendNextBatch(kind); });
}

void DebugCampaignSweetAutoLogic::sendNextBatch(StageKind kind) {
    // The end is noticed on the tick after the last batch: three batches take four ticks.
    if (batchesSent_ == plan_.batches.size()) {
        showTips(getLang("扫荡完成"));
        return stopRun();
    }
    showTips(getLang("扫荡中%d/%d", batchesSent_ + 1, plan_.batches.size()));
    // topUpOil lets a run start with fewer barrels than it needs, so the oil is looked at again
    // before each batch.
    if (PlayerData::get().oil < kOilPerBarrel) {
        showTips(getLang("原油不足"));
        return stopRun();
    }
    sendSweep(kind, plan_.batches[batchesSent_++]);
}

void DebugCampaignSweetAutoLogic::stopRun() {
    // Closing the panel without a run must not hide a loading view that this screen did not show.
    if (timer_ == TimerId{}) return;
    unschedule(timer_);
    NetLoadingViewLogic::get().hide();
}

}  // namespace zorvy
