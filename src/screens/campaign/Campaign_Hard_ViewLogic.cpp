/*
 * Shows one elite stage with its costs, attempts, stars and drops, and starts its battle or sweep.
 * Paging goes through switchPage, which picks and checks the target, and then through UpdateInfo,
 * which fills the whole view and keeps the id in stageId_. Events about resets, lists and battles
 * call UpdateInfo directly and so refresh without paging. When opened for the last elite stage,
 * bTask hides the arrows and fixes the target.
 */
#include "screens/campaign/Campaign_Hard_ViewLogic.h"

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ResConfig.h"
#include "core/events/BattleEvents.h"
#include "core/events/CampaignEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "engine/input/Clickable.h"
#include "model/modes/LittleViewManage.h"
#include "model/modes/PveAttribute.h"
#include "model/modes/PveData.h"
#include "model/player/PlayerData.h"
#include "protocol/battle.pb.h"
#include "screens/campaign/CampaignParts.h"
#include "screens/campaign/EliteAccess.h"
#include "tables/CampaignTables.h"

namespace zorvy {
namespace {

constexpr int kSweepVipLevel = 5;
constexpr int kDropsInRow = 2;

int starsOf(int stageId) {
    return PveData::get().getCustomStar(StageKind::Elite, stageId);
}

bool checkCanTurnTo(int stageId) {
    // The stage before must have at least one star. The caller asks only when paging forwards.
    if (starsOf(stageId - 1) == 0) {
        showTips(getLang("请先完成当前关卡"));
    } else if (starsOf(stageId) == 0 && !isEliteUnlocked(stageId)) {
        showTips(getLang("请先解锁普通关卡"));
    } else {
        return true;
    }
    return false;
}

}  // namespace

Campaign_Hard_ViewLogic::Campaign_Hard_ViewLogic() : ViewBaseLogic("campaign/Fighting_hard", BASE_III_LYAER) {
    fullScene = true;
}

// The flag is set here, before onOpen reads it to choose the stage and to ask for the list.
Campaign_Hard_ViewLogic::Campaign_Hard_ViewLogic(const route::LastEliteStage&) : Campaign_Hard_ViewLogic() {
    bTask = true;
    // As the map would have set them, for the result screen's "again".
    PveData::get()._curType = StageKind::Elite;
    LittleViewManage::get()._curType = LittleViewManage::CONST_NONE;
}

void Campaign_Hard_ViewLogic::initNetListener() {
    registerNetListener<pb::DseBattleStartBySweep>(
        [](const pb::DseBattleStartBySweep& reply) { showSweepResult(reply, StageKind::Elite); });
}

void Campaign_Hard_ViewLogic::initEventListener() {
    registerEventListener<event::StageReseted>([this] { UpdateInfo(stageId_); });
    registerEventListener<event::StageListUpdate>([this] { UpdateInfo(stageId_); });
    registerEventListener<event::Battle_CompletelyExit>([this](const event::Battle_CompletelyExit& battle) {
        // The battle that ended may not have been an elite one. An id missing from the elite table
        // leaves the present stage in place, with fresh numbers.
        UpdateInfo(StageSpecialDataTemplate::find(battle.id) ? battle.id : stageId_);
    });
    registerEventListener<event::UserLevelUp>([this] { showDoubleBanner(*this); });
}

void Campaign_Hard_ViewLogic::onOpen() {
    postEvent(event::Menu_Hide{});
    showStageTopBar(*this);
    showDoubleBanner(*this);
    // The layout's text is the pattern for the attempts. It must be read before UpdateInfo
    // overwrites it with the first numbers.
    attemptsFormat_ = text("text_oil_Copy").getString();
    onClick("button_left_lastlevel", [this] { switchPage(-1); });
    onClick("button_right_nextlevel", [this] { switchPage(1); });
    onClick("button_sweep", [this] { sweep(); });
    setClickSound(onClick("button_beginbattle", [this] { fight(); }), std::string(ResConfig::AUDIO_BATTLE_CLICK));
    drops_ = make<TableViewLogic<Reward>>(
        *this, "Panel_drop_item", "campaign/Fighting_hardDrop",
        [](ViewBaseLogic& cell, const Reward& drop, int) { itemIcon(cell.node("icon")).UpdateInfo(drop); },
        ListSettings{.slots = kDropsInRow, .gap = 0});

    // switchPage(0) starts from this index, so it is set first; drops_ must exist by then too, as
    // UpdateInfo fills it.
    PveData::get()._hardCustomIdx = PveData::get()._curCam;
    switchPage(0);
    if (bTask) PveData::get().checkStar(0, StageKind::Elite);
}

void Campaign_Hard_ViewLogic::onClose() {
    postEvent(event::Menu_Show{});
    postEvent(event::Stage_onUpdate_Star{stageId_});
}

void Campaign_Hard_ViewLogic::switchPage(int dir) {
    const PveData& pve = PveData::get();
    // With bTask the direction has no effect, and the first elite stage is the lowest target.
    // Otherwise the index is held within the range: index 7 with dir 1 and a maximum of 7 stays at
    // 7.
    const int target = bTask ? std::max(pve._lastHardid, eliteStageId(1))
                             : eliteStageId(std::clamp(pve._hardCustomIdx + dir, 1, pve._stageHardMax));
    // Paging back and the opening call with 0 skip the check, so a refusal can never leave the
    // view unfilled on opening.
    if (dir > 0 && !checkCanTurnTo(target)) return;
    UpdateInfo(target);
    if (dir != 0) postEvent(event::changeHardStage{target});
}

void Campaign_Hard_ViewLogic::UpdateInfo(int stageId) {
    // The exchange stores the new id and returns the old one. A refresh of the same stage is thus
    // told from a change of stage, which the drop list needs to know when it reloads.
    const bool sameStage = std::exchange(stageId_, stageId) == stageId;
    PveData& pve = PveData::get();
    const int index = pve.switchHardCustom(stageId - kNoEliteStage, 0);
    // The first index has no way back and the last none forwards; at index 1 of 7 only the right
    // arrow shows.
    node("button_left_lastlevel").setVisible(!bTask && index > 1);
    node("button_right_nextlevel").setVisible(!bTask && index < pve._stageHardMax);

    const StageSpecialDataTemplate& stage = StageSpecialDataTemplate::findOrBlank(stageId);
    const auto attempts = PveAttribute::attempts(StageKind::Elite, stageId);
    const PveAttribute::Spoils spoils = PveAttribute::spoilsOf(stage);
    image("tank_bg").setPicture(stage.modelId);
    text("text_level_name").setString(stage.name);
    text("text_level_information").setString(stage.desc);
    text("text_oil").setString(std::to_string(stage.costOil));
    text("text_oil_Copy").setString(formatLang(attemptsFormat_, attempts.left, attempts.perDay));
    text("text_power").setString(getLang("Fighting_hard_561", stage.power));
    text("text_exp").setString(std::to_string(spoils.exp));
    text("text_gold").setString(std::to_string(spoils.gold));
    showStars(node("stars"), StageKind::Elite, starsOf(stageId));
    drops_->reloadData(PveAttribute::getHardDropListInfo(stage), sameStage);
}

void Campaign_Hard_ViewLogic::fight() const {
    if (PlayerData::get().level < PveData::HardStageLimitLevel) return showTips(getLang("等级不足"));
    if (!PveAttribute::CheckCanFightHard(stageId_)) return;
    // The id is recorded after both checks, so a refused attempt does not replace that of the last
    // battle.
    PveData::get()._lastBattleHardStageID = stageId_;
    PveData::get().reqBattleStart(stageId_, StageKind::Elite);
}

void Campaign_Hard_ViewLogic::sweep() const {
    // Stars are tested before the VIP level, so a player who lacks both is told about the stars.
    if (starsOf(stageId_) < kStarsPerStage) return showTips(getLang("三星通关后才可扫荡"));
    if (PlayerData::get().viplevel < kSweepVipLevel) return showTips(getLang("该功能VIP5开启"));
    PveAttribute::get().checkCanSweepHard(stageId_);
}

}  // namespace zorvy
