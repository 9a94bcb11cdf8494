/*
 * Fills one card of the stage list with either a campaign's story or a stage, and starts that
 * stage's battle or sweep. UpdateInfo stores the row's stage and index, and updateSelectInfo
 * redraws from them, both for a new row and after a reset. A fight either requests its battle
 * directly or posts CreateDialog, in which case the list screen requests it after the talk. The
 * card of the newest stage also writes its index to _hotNormal, by which the list screen finds its
 * fight button for the tutorial.
 */
#include "screens/campaign/Campaign_Normal_Node_ViewLogic.h"

#include "components/effects/Effects.h"
#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/CampaignEvents.h"
#include "core/events/GuideEvents.h"
#include "engine/input/Clickable.h"
#include "model/modes/PveAttribute.h"
#include "model/modes/PveData.h"
#include "model/modes/TankFragmentSeekManager.h"
#include "model/player/PlayerData.h"
#include "model/tutorial/GuideManager.h"
#include "screens/campaign/CampaignParts.h"
#include "tables/CampaignTables.h"

namespace zorvy {
namespace {

bool hasSweepLevel() {
    // The comparison is strict: a player exactly at SweetStageLimitLevel cannot sweep yet.
    return PlayerData::get().level > PveData::SweetStageLimitLevel;
}

}  // namespace

Campaign_Normal_Node_ViewLogic::Campaign_Normal_Node_ViewLogic() : ViewBaseLogic("campaign/Fighting_normalnode_new") {}

void Campaign_Normal_Node_ViewLogic::initEventListener() {
    registerEventListener<event::StageReseted>([this](const event::StageReseted& reset) {
        // Id 0 concerns every stage, any other id just its own card. A story card has no stage and
        // must not get as far as updateSelectInfo, which dereferences it.
        if (stage_ && (reset.stageID == 0 || reset.stageID == stage_->id)) updateSelectInfo();
    });
}

void Campaign_Normal_Node_ViewLogic::onOpen() {
    // The pattern is read from the layout before the first update replaces it with numbers.
    attemptsFormat_ = text("text_times").getString();
    onClick("eventImg", [this] { turnOver(); });
    onClick("btn_zhengfu", [this] { fight(); });
    // The strip scrolls from the fight button only while the tutorial points at it; otherwise the button keeps the
    // touch, so that a drag begun on it neither fights nor scrolls.
    onTouch(node("btn_zhengfu"), [this](TouchPhase phase, const Touch&) {
        if (phase != TouchPhase::Began) return;
        // This is decided anew at the start of each touch, since the tutorial may have moved on
        // since the last one.
        Clickable::of(node("btn_zhengfu")).getListener().exclusive = !GuideManager::get().isCampaignNoamlSlide();
    });
    onClick("btn_saodang", [this] { sweep(); });
}

void Campaign_Normal_Node_ViewLogic::UpdateInfo(const StageCardRow& row, int index) {
    // The stage pointer is kept, not the row, so the stage's record has to outlive the card's use
    // of it.
    stage_ = row.stage;
    index_ = index;
    // Both panels are set on each call, so a card can change from story to stage and back.
    node("panel_1").setVisible(!stage_);
    node("panel_2").setVisible(stage_ != nullptr);
    text("txt_miaoshu").setString(row.campdesc);
    if (stage_) updateSelectInfo();
}

void Campaign_Normal_Node_ViewLogic::updateSelectInfo() {
    const auto attempts = PveAttribute::attempts(StageKind::Normal, stage_->id);
    showStars(node("Panel_xingxing"), StageKind::Normal, PveData::get().getCustomStar(StageKind::Normal, stage_->id));
    node("frame_board_sboss").setVisible(stage_->type == StageType::SmallBoss);
    node("frame_board_bboss").setVisible(stage_->type == StageType::BigBoss);
    text("text_levelname").setString(stage_->name);
    image("img_bg").setPicture(stage_->icon);
    text("text_power").setString(getLang("Fighting_normalnode_new_479", stage_->power));
    text("txt_yuanyoushuliang").setString(std::to_string(stage_->costOil));
    text("text_times").setString(formatLang(attemptsFormat_, attempts.left, attempts.perDay));
    // A big boss with no attempts left shows the other caption, but a tap still runs fight(),
    // where checkCanFight has its say before any battle.
    setButtonName("btn_zhengfu", stage_->type == StageType::BigBoss && attempts.left <= 0 ? "重   置" : "征   服");

    const auto& seek = TankFragmentSeekManager::get();
    node("arrowSp").setVisible(seek.seeksNormalStage() && seek._curSeekPosition == stage_->id);
    showRewards();
    showButtons();
}

void Campaign_Normal_Node_ViewLogic::showRewards() {
    const PveAttribute::Spoils spoils = PveAttribute::spoilsOf(*stage_);
    text("txt_exp").setString(std::to_string(spoils.exp));
    text("txt_money").setString(std::to_string(spoils.gold));

    const auto drops = PveAttribute::getNormalDropInfo(*stage_);
    node("img_jiangli").setVisible(drops[0].has_value());
    // The notice needs both drops to be missing; a single one in either slot hides it.
    node("txt_no_drop").setVisible(!drops[0] && !drops[1]);
    for (std::size_t i = 0; i < drops.size(); ++i) {
        // The slots are numbered from 1, so drops[0] goes into img_bg_daoju1.
        Node& slot = node(fmt::format("img_bg_daoju{}", i + 1));
        slot.setVisible(drops[i].has_value());
        if (!drops[i]) continue;
        Comp_ItemIconNode& icon = itemIcon(slot);
        icon.UpdateInfoEx(*drops[i]);
        // The icon gives up its own click so that the slot around it takes the tap and opens the
        // details.
        icon.setAllowClick(false);
        // The reward is copied into the handler because drops ends with this method, long before a
        // tap.
        onClick(slot, [drop = Reward(*drops[i])] { showItemDetail(drop); });
    }
}

void Campaign_Normal_Node_ViewLogic::showButtons() {
    const PveData& pve = PveData::get();
    const PveData::StageAccess access = pve.canEntryNorByStageID(stage_->id);
    node("img_bg").setGrey(!access.open);
    node("img_lock").setVisible(!access.open);
    button("btn_zhengfu").setEnabled(access.open);
    // On an open stage it is greyed until the stage can be swept, and greyed it still answers with what is missing. A
    // locked stage's takes no touch and is drawn bright.
    Button& sweep = button("btn_saodang");
    sweep.setEnabled(access.open);
    sweep.setBright(!access.open || (hasThreeStars() && hasSweepLevel()));

    // The card may have shown the newest stage before this update, so an old glow is closed before
    // the early return.
    if (glow_) glow_->closeAtOnce();
    if (!access.newest || pve.isTheEndStageId(stage_->id)) return;
    glow_ = &openEffect(node("aniNode"), Effect::frame_Effectbtnzhengzhan);
    // Relies on UpdateInfo having set index_ before it drew the stage.
    PveAttribute::get()._hotNormal = index_;
}

void Campaign_Normal_Node_ViewLogic::turnOver() {
    isReward = !isReward;
    node("Panel_jiangli").setVisible(isReward);
    node("Panel_picture").setVisible(!isReward);
}

bool Campaign_Normal_Node_ViewLogic::hasThreeStars() const {
    const PveData& pve = PveData::get();
    // Stars on a stage that is not open do not count towards sweeping.
    return pve.canEntryNorByStageID(stage_->id).open &&
           pve.getCustomStar(StageKind::Normal, stage_->id) >= kStarsPerStage;
}

void Campaign_Normal_Node_ViewLogic::fight() const {
    PveData& pve = PveData::get();
    const PveData::StageAccess access = pve.canEntryNorByStageID(stage_->id);
    if (!access.open) return showTips(getLang("请先解锁前面那一关卡"));
    if (!PveAttribute::checkCanFight(stage_->id)) return;

    postEvent(event::Guide_Exit{});
    // Set before the talk branches off, because the battle that follows a talk is requested
    // elsewhere with no further record of the stage.
    pve._lastBattleStageID = stage_->id;
    // A talk comes before the battle just on the newest stage; replays go straight in. The first
    // stage of a campaign is left out because its talk is given when the list opens.
    if (access.newest && parserStageID(stage_->id).stage != 1 && !stage_->unlocktalk.empty()) {
        return postEvent(event::CreateDialog{stage_->id});
    }
    // From now on the list screen's showSoughtStage lets go of the sought stage once another
    // campaign is selected.
    TankFragmentSeekManager::get()._hasEnterBattle = true;
    pve.reqBattleStart(stage_->id, StageKind::Normal);
}

void Campaign_Normal_Node_ViewLogic::sweep() const {
    // The message names what is missing: the level alone with three stars, both conditions without
    // them, and below just the stars when the level is enough.
    if (!hasSweepLevel()) {
        showTips(getLang(hasThreeStars() ? "扫荡功能16级开启" : "角色不低于16级，同时关卡获得3星评价可开启扫荡功能"));
    } else if (!hasThreeStars()) {
        showTips(getLang("关卡获得3星评价开启扫荡"));
    } else {
        PveAttribute::get().checkCanSweet(stage_->id);
    }
}

}  // namespace zorvy
