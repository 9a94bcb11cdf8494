/*
 * Decides whether a campaign stage may be fought or swept, and works out its lists, drops and
 * spoils. A sweep passes the checks on attempts, oil and the sweep allowance in that order, then
 * either repeats the last choice at once or asks in a dialog. Both ways end in sweepNormal or
 * sweepElite, which remember the choice in _bOnceSweep or bHardOnce and send the request through
 * PveData. Those flags steer the next quick sweep and the number that sweepsToRepeat gives.
 */
#include "model/modes/PveAttribute.h"

#include <algorithm>

#include "core/Analytics.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/MenuEvents.h"
#include "model/fleet/TalentData.h"
#include "model/modes/PveData.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "routes/BagRoutes.h"
#include "routes/CommonRoutes.h"
#include "routes/Router.h"
#include "tables/CampaignTables.h"
#include "tables/VipTables.h"

namespace zorvy {
namespace {

constexpr int kUnlimited = -1;
constexpr int kMostNormalSweeps = 5;
constexpr int kMostEliteSweeps = 3;
/// Keeps a product such as 100 * 1.15 from being rounded down to 114.
constexpr double kRoundingSlack = .001;

template <class Row>
std::string nameOr(int id, const char* fallback) {
    const Row* row = Row::find(id);
    return row ? row->name : fallback;
}

std::optional<DropInfo> shownDrop(int dropId, const std::vector<int>& shown) {
    // The display list must hold a kind and an id, in that order; a shorter one, or a drop id of
    // 0, shows nothing.
    if (dropId == 0 || shown.size() < 2) return std::nullopt;
    return BagData::getDropInfo({static_cast<RewardKind>(shown[0]), shown[1], 1});
}

void offerReset(const StageDataTemplate& stage) {
    const int bought = PveData::get().getStageData(StageKind::Normal, stage.id).todaybuycnt();
    if (stage.resetCount <= bought) return flyWord(getLang("已经达到最大可购买次数"));

    // The price depends on how many resets were bought today. With 1 of 3 bought, the second price
    // applies and the dialog shows 2 left.
    const int cost = bought < std::ssize(stage.resetCost) ? stage.resetCost[bought] : 0;
    // The button is pressed later, so the id and the price are copied rather than referred to.
    const auto buy = [id = stage.id, cost, bought] {
        PveData::get().reqResetStage(id);
        Analytics::get().setEconomyData("购买关卡次数(钻石)", cost, bought + 1);
    };
    createDiagBase(
        {.title = getLang("挑战次数不足"),
         .content = getLang("花费%s可将该战役挑战次数重置。本关卡剩余重置次数%s"),
         .rightCallback = buy,
         .leftText = getLang("取消"),
         .rightText = getLang("确定")},
        {{std::to_string(cost) + getLang("钻石")}, {std::to_string(stage.resetCount - bought) + getLang("次")}});
}

bool checkSweepAllowance() {
    if (PveAttribute::getCanSweepTimes().can()) return true;
    flyWord(getLang("txt_sweep_tip1"));
    return false;
}

/// Lets the player choose between one sweep and `several`, for which the oil must suffice.
void askHowOften(int several, int oilEach, std::function<void(bool once)> sweep) {
    // Only the button for several checks oil, because the callers have already made sure of one
    // run's worth.
    open(route::SweepSelect{{.title = getLang("txt_sweep_title"),
                             .content = getLang("txt_sweep_tip2", PveAttribute::getCanSweepTimes().text()),
                             .leftCallback = [sweep] { sweep(true); },
                             .rightCallback =
                                 [sweep, oil = several * oilEach] {
                                     if (PveAttribute::checkOil(oil)) sweep(false);
                                 },
                             .leftText = getLang("txt_sweep_tip3", 1),
                             .rightText = getLang("txt_sweep_tip3", several)}});
}

}  // namespace

std::string PveAttribute::SweepAllowance::text() const {
    return left ? std::to_string(*left) : getLang("无限");
}

// Stops at the first id without a row or, with fixLastCum, at the first stage not yet open, so
// nothing after a gap is listed. Stages up to _lastStageid count as cleared.
PveAttribute::NormalList PveAttribute::getNormalList(std::optional<int> area, std::optional<int> cam, bool fixLastCum) {
    const PveData& pve = PveData::get();
    NormalList list;
    for (int stage = 1; stage <= kMostStagesInCampaign; ++stage) {
        const int id = normalStageId(area.value_or(pve._curArea), cam.value_or(pve._curCam), stage);
        const StageDataTemplate* row = StageDataTemplate::find(id);
        if (!row || (fixLastCum && !pve.canEntryNorByStageID(id).open)) break;
        list.rows.push_back(row);
        if (id <= pve._lastStageid) ++list.cleared;
    }
    return list;
}

PveAttribute::Titles PveAttribute::getNormalCumTitle(std::optional<int> area, std::optional<int> cam) {
    return {nameOr<AreaDataTemplate>(area.value_or(PveData::get()._curArea), "-"),
            nameOr<CampaignDataTemplate>(cam.value_or(PveData::get()._curCam), "-")};
}

int PveAttribute::GetNextStageFromCurStage(int stageId) {
    const PveData& pve = PveData::get();
    const bool inNewestCampaign = parserStageID(stageId).campaign == pve.getCamId(StageKind::Normal).campaign;
    // Stage ids within a campaign are consecutive, so adding 1 gives the next. The result is 0 for
    // the campaign's last stage and for any stage outside the newest campaign.
    return inNewestCampaign && !pve.isLastCustom(stageId).isLast ? stageId + 1 : 0;
}

std::array<std::optional<DropInfo>, 2> PveAttribute::getNormalDropInfo(const StageDataTemplate& stage) {
    return {shownDrop(stage.mainItem, stage.showItem1), shownDrop(stage.secondRndId, stage.showItem2)};
}

std::vector<Reward> PveAttribute::getHardDropListInfo(const StageSpecialDataTemplate& stage) {
    std::vector<Reward> drops;
    // Kinds and ids are parallel lists; stopping at the shorter one keeps both reads in range.
    for (std::size_t i = 0; i < std::min(stage.itemType.size(), stage.itemId.size()); ++i) {
        drops.push_back({stage.itemType[i], stage.itemId[i], 0});
    }
    return drops;
}

PveAttribute::SweepAllowance PveAttribute::getCanSweepTimes() {
    const int allowance = PlayerData::get().vipRow().saodangcishu;
    // An unlimited allowance becomes an empty optional, which callers replace with their own cap.
    // Otherwise 10 allowed and 4 used leave 6.
    if (allowance == kUnlimited) return {};
    return {allowance - PveData::get()._sweeptimes};
}

void PveAttribute::offerOil() {
    if (const int barrels = BagData::get().getPropCountByID(PropertyKey::ITEM_MinOil); barrels > 0) {
        open(route::BagUseOilBarrel{barrels});
    } else {
        postEvent(event::MenuOpt_OpenView{MenuView::OilSupply});
    }
}

PveAttribute::Attempts PveAttribute::attempts(StageKind kind, int stageId) {
    const int perDay = kind == StageKind::Normal ? StageDataTemplate::findOrBlank(stageId).dayAtkCount
                                                 : StageSpecialDataTemplate::findOrBlank(stageId).dayAtkCount;
    // The lower bound keeps the number at 0 if more attempts were counted than the table grants.
    return {std::max(perDay - PveData::get().getStageData(kind, stageId).todaycount(), 0), perDay};
}

// Normal stages pay double, and the bonuses are added together before they multiply. An exp of 100
// with bonuses totalling 0.15 gives 100 * 2 * 1.15 = 230.
PveAttribute::Spoils PveAttribute::spoilsOf(const StageDataTemplate& stage) {
    const PlayerData& player = PlayerData::get();
    const double expRate =
        1 + player.militaryNorExpAdded + player.added_gs_PveExp + TalentData::get().getTalentExpAdd();
    const double goldRate = 1 + player.militaryNorGoldAdded + player.added_gs_PveGold;
    return {saturate(stage.exp * 2 * expRate + kRoundingSlack), saturate(stage.gold * 2 * goldRate)};
}

// Elite stages are not doubled, and their gold takes no military bonus.
PveAttribute::Spoils PveAttribute::spoilsOf(const StageSpecialDataTemplate& stage) {
    const PlayerData& player = PlayerData::get();
    const double expRate =
        1 + player.militaryAdvExpAdded + player.added_gs_PveExp + TalentData::get().getEliteTalentExpAdd();
    return {saturate(stage.exp * expRate + kRoundingSlack), saturate(stage.gold * (1 + player.added_gs_PveGold))};
}

int PveAttribute::sweepsToRepeat(StageKind kind, int stageId) const {
    const bool normal = kind == StageKind::Normal;
    if (normal ? _bOnceSweep : bHardOnce) return 1;
    const int most = normal ? kMostNormalSweeps : kMostEliteSweeps;
    // The tightest limit wins: 4 sweeps allowed, 2 attempts left and a cap of 5 give 2. If nothing
    // is possible, the cap itself is returned.
    const int possible = std::min({getCanSweepTimes().left.value_or(most), attempts(kind, stageId).left, most});
    return possible > 0 ? possible : most;
}

// A false result means that the player has already been offered oil, so callers add no message of
// their own.
bool PveAttribute::checkOil(int needed) {
    if (PlayerData::get().oil >= needed) return true;
    offerOil();
    return false;
}

bool PveAttribute::checkCanFight(int stageID, bool bSweet) {
    const StageDataTemplate* stage = StageDataTemplate::find(stageID);
    if (!stage) return false;
    if (attempts(StageKind::Normal, stageID).left > 0) return checkOil(kNormalOil);

    // Only the last stage is offered a reset. Even then the answer is false, because the reset is
    // merely requested and the player has to try again afterwards.
    if (PveData::get().isLastCustom(stageID).isLast) {
        offerReset(*stage);
    } else {
        flyWord(getLang(bSweet ? "本关卡今日扫荡次数已达到上限" : "本关卡今日挑战次数已达到上限"));
    }
    return false;
}

bool PveAttribute::CheckCanFightHard(int stageId) {
    const StageSpecialDataTemplate* stage = StageSpecialDataTemplate::find(stageId);
    if (!stage) return false;
    // The required normal stage is checked before attempts and oil, so a locked stage names what
    // is missing rather than offering oil.
    if (!PveData::get().canEnterAdvByStageID(stage->reqStage)) {
        showTips(getLang("请先解锁普通关卡") + " " + nameOr<StageDataTemplate>(stage->reqStage, ""));
        return false;
    }
    if (attempts(StageKind::Elite, stageId).left > 0) return checkOil(stage->costOil);
    flyWord(getLang("今日挑战次数已经达到上限！"));
    return false;
}

bool PveAttribute::checkCanSweet(int stageID, bool quick) {
    // Noted before any check, so it also holds a stage whose sweep was then refused.
    _lastSweepStageID = stageID;
    if (!checkCanFight(stageID, true)) return false;
    // Reading the flag also clears it: this sweep is dropped without a message, and the next one
    // goes through.
    if (std::exchange(PveData::get()._levelUpViewIsTrue, false)) return false;
    if (!checkSweepAllowance()) return false;

    // Has to be set before either branch, since sweepNormal reads it. Whole runs only: oil for
    // three and a half gives 3, and the cap holds it at 5.
    _lastSweepTimes = std::min(PlayerData::get().oil / kNormalOil, kMostNormalSweeps);
    if (quick) {
        sweepNormal(stageID, _bOnceSweep);
    } else {
        // The number offered is limited by the allowance, the cap and the stage's attempts, but
        // not by oil, which is checked when the button is pressed.
        const int several = std::min({getCanSweepTimes().left.value_or(kMostNormalSweeps), kMostNormalSweeps,
                                      attempts(StageKind::Normal, stageID).left});
        askHowOften(several, kNormalOil, [this, stageID](bool once) { sweepNormal(stageID, once); });
    }
    // True means that the sweep was requested or the choice put to the player, not that it has
    // been carried out.
    return true;
}

void PveAttribute::checkCanSweepHard(int stageId, bool quick) {
    if (!CheckCanFightHard(stageId) || !checkSweepAllowance()) return;
    if (quick) return sweepElite(stageId, bHardOnce);
    // Elite sweeps offer all of the stage's remaining attempts. The stage is noted only once a
    // button is pressed, so a quick repeat leaves _lasSweepHardStageID as it was.
    askHowOften(attempts(StageKind::Elite, stageId).left, kEliteOil, [this, stageId](bool once) {
        _lasSweepHardStageID = stageId;
        sweepElite(stageId, once);
    });
}

void PveAttribute::sweepNormal(int stageID, bool once) {
    _bOnceSweep = once;
    // With oil for no more than one run, the request falls back to a single sweep, while
    // _bOnceSweep still keeps what the player chose.
    const bool several = !once && _lastSweepTimes > 1;
    PveData::get().reqBattleSweet(stageID, StageKind::Normal, several ? SweepType::Several : SweepType::Once);
}

// Unlike sweepNormal, this sends the choice as it is, without weighing the oil again.
void PveAttribute::sweepElite(int stageId, bool once) {
    bHardOnce = once;
    PveData::get().reqBattleSweet(stageId, StageKind::Elite, once ? SweepType::Once : SweepType::Several);
}

}  // namespace zorvy
