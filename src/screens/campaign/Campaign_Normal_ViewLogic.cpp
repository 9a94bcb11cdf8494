/*
 * Shows a campaign as a strip of cards, its story first and then its stages, along with its star
 * chests and talks. Each StageListUpdate runs UpdateList, which either rebuilds the strip through
 * showCampaign or merely refreshes it, depending on flags in PveData that say what happened since.
 * A stage being sought takes precedence over all of them. Talks come from the greeting on opening
 * or from a card's CreateDialog; taps lead through speaker and reply, after which fightAfterTalk
 * requests the battle, if one is due.
 */
#include "screens/campaign/Campaign_Normal_ViewLogic.h"

#include "core/GuideType.h"
#include "core/UserDefaultHelper.h"
#include "core/events/BattleEvents.h"
#include "core/events/CampaignEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/modes/PveAttribute.h"
#include "model/modes/TankFragmentSeekManager.h"
#include "model/player/IconInfo.h"
#include "protocol/battle.pb.h"
#include "screens/campaign/CampaignParts.h"
#include "tables/CampaignTables.h"
#include "ui/toolkit/GuideSteps.h"

namespace zorvy {
namespace {

// Holds a single id, that of the last talk ended, so a later talk replaces the earlier one.
constexpr const char* kLastTalkKey = UserDefaultHelper::KEY::FIRSTENTER_STAGE;
/// About the width of a stage's card, which the strip shares out so that only whole cards show, even at its end.
constexpr float kStageCardWidth = 280;

constexpr std::array<int, 5> kGuideSteps{
    GuideType::CampaignNormalView_BattleBtn_1, GuideType::CampaignNormalView_BattleBtn_2,
    GuideType::CampaignNormalView_BattleBtn_3, GuideType::CampaignNormalView_BattleBtn_4,
    GuideType::CampaignNormalView_BattleBtn_5};

/// The talk of a campaign's first stage is its greeting, which no battle follows.
void fightAfterTalk(int stageId) {
    if (parserStageID(stageId).stage != 1) PveData::get().reqBattleStart(stageId, StageKind::Normal);
}

}  // namespace

Campaign_Normal_ViewLogic::Campaign_Normal_ViewLogic() : ViewBaseLogic("campaign/Fighting_normal_new", BASE_III_LYAER) {
    fullScene = true;
}

void Campaign_Normal_ViewLogic::initNetListener() {
    registerNetListener<pb::DseBattleStartBySweep>(
        [](const pb::DseBattleStartBySweep& reply) { showSweepResult(reply, StageKind::Normal); });
}

void Campaign_Normal_ViewLogic::initEventListener() {
    registerEventListener<event::StageListUpdate>([this] { UpdateList(); });
    registerEventListener<event::Battle_CompletelyExit>([this] { closeIfCampaignEnded(); });
    registerEventListener<event::UserLevelUp>([this] {
        showDoubleBanner(*this);
        // The sweep button on each card depends on the player's level.
        cards_->refresh();
    });
    registerEventListener<event::CreateDialog>([this](const event::CreateDialog& talk) { startTalk(talk.stageId); });
    registerEventListener<event::BattleStarGetAwardCal>(
        [this](const event::BattleStarGetAwardCal& news) { chests_.getStarAwardCal(*news.reply); });
}

void Campaign_Normal_ViewLogic::onOpen() {
    showStageTopBar(*this);
    showDoubleBanner(*this);
    chests_.bind();
    image("img_head_player").setPicture(IconInfo::getRolePortrait());
    onClick("Panel_npctalk", [this] { continueTalk(); });
    // The list must exist before UpdateList and beTop, which both use it unchecked.
    cards_ = make<TableViewLogic<StageCardRow, Campaign_Normal_Node_ViewLogic>>(*this, "panel_list");
    cards_->fitWholeLines(kStageCardWidth);
    greetNewCampaign();

    PveData& pve = PveData::get();
    // These values send the first UpdateList to its last branch, which shows the selected
    // campaign, whatever an earlier screen left in them.
    pve._bEnterSweep = false;
    pve._bShowNewStage = true;
    pve._bFightNextStage = false;
    UpdateList();
    if (const auto& seek = TankFragmentSeekManager::get(); seek.seeksNormalStage()) {
        // Asks for the stages of the sought campaign, which need not be the selected one.
        pve.checkStar(parserStageID(seek._curSeekPosition).campaign, StageKind::Normal);
    }
}

void Campaign_Normal_ViewLogic::beTop() {
    // There may be no cell at that index; the steps are then offered without a button.
    const Node* card = cards_->getTableView().cellAtIndex(PveAttribute::get()._hotNormal);
    offerGuideSteps({{{kGuideSteps.begin(), kGuideSteps.end()}, card ? card->findChild("btn_zhengfu") : nullptr}});
}

void Campaign_Normal_ViewLogic::onClose() {
    postEvent(event::Guide_Exit{});
}

void Campaign_Normal_ViewLogic::UpdateList() {
    // Returns before the flags below are read, so they keep their values for a later update.
    if (showSoughtStage()) return;

    PveData& pve = PveData::get();
    // Each flag read is consumed by its exchange and so steers one update.
    const bool swept = std::exchange(pve._bEnterSweep, false);
    // After a sweep the right side is not evaluated, and _bShowNewStage keeps its value for the
    // next update.
    const bool foughtOldStage = !swept && !std::exchange(pve._bShowNewStage, true);
    // The exchange stands first so that the flag is cleared even when a sweep or a missing battle
    // id then rules the branch out.
    if (std::exchange(pve._bFightNextStage, false) && !swept && pve._lastBattleStageID != 0) {
        // It may lie in the next campaign, which later updates must then keep to.
        const StageIdParts fought = parserStageID(pve._lastBattleStageID);
        pve.selectCampaign(fought.campaign);
        // Marks this progress as already scrolled for, so that the next plain update does not take
        // it for an advance and move the strip away.
        scrolledFor_ = pve._lastStageid;
        showCampaign(fought.area, fought.campaign, false);
        // Row 0 is the story, so stage 3 is found at index 3 without any correction.
        cards_->offsetToIndex(static_cast<float>(fought.stage));
    } else if (swept || foughtOldStage) {
        // The rows stay as they are; just the contents of the cards and chests are renewed.
        cards_->refresh();
        chests_.refresh();
    } else {
        // A sweep may bring an update for each run, and none of them may move the strip.
        const bool hasAdvanced = std::exchange(scrolledFor_, pve._lastStageid) != pve._lastStageid;
        const int cleared = showCampaign(areaOfCampaign(pve._curCam), pve._curCam, !hasAdvanced);
        if (hasAdvanced) cards_->offsetToIndex(static_cast<float>(cleared));
    }
}

// Rebuilds title, strip and chests for one campaign and returns the list's cleared count, which
// UpdateList uses as a row to scroll to: 4 leads to the card of stage 4, after the story in row 0.
int Campaign_Normal_ViewLogic::showCampaign(int area, int campaign, bool holdPos) {
    const PveAttribute::NormalList list = PveAttribute::getNormalList(area, campaign, true);
    std::vector<StageCardRow> rows{{.campdesc = CampaignDataTemplate::findOrBlank(campaign).desc}};
    for (const StageDataTemplate* stage : list.rows) rows.push_back({.stage = stage});
    if (!list.rows.empty()) {
        // One stage beyond the list is added as a preview. Where the table has no such stage, the
        // strip ends with the list.
        const int nextId = PveAttribute::GetNextStageFromCurStage(list.rows.back()->id);
        if (const StageDataTemplate* preview = StageDataTemplate::find(nextId)) rows.push_back({.stage = preview});
    }

    text("text_campaign_name1").setString(PveAttribute::getNormalCumTitle(area, campaign).campaign);
    cards_->reloadData(std::move(rows), holdPos);
    chests_.updateStartRewardPer(normalStageId(area, campaign, 1));
    return list.cleared;
}

bool Campaign_Normal_ViewLogic::showSoughtStage() {
    const auto& seek = TankFragmentSeekManager::get();
    const StageIdParts sought = parserStageID(seek._curSeekPosition);
    // Before a battle is entered the sought stage is shown whichever campaign is selected.
    // Afterwards it is shown only while its own campaign is selected, so the player can move on.
    if (!seek.seeksNormalStage() || (seek._hasEnterBattle && PveData::get()._curCam != sought.campaign)) return false;
    showCampaign(sought.area, sought.campaign, false);
    cards_->offsetToIndex(static_cast<float>(sought.stage));
    return true;
}

// The map then moves on to the next campaign.
void Campaign_Normal_ViewLogic::closeIfCampaignEnded() {
    const PveData& pve = PveData::get();
    // Id 0 means there is no normal stage to judge by.
    if (pve._lastBattleStageID == 0) return;
    const auto [isLast, next] = pve.isLastCustom(pve._lastBattleStageID);
    // The next stage must be the newest as well, so replaying the last stage of an old campaign
    // leaves the screen open.
    if (isLast && pve.canEntryNorByStageID(next).newest) closeView();
}

void Campaign_Normal_ViewLogic::greetNewCampaign() {
    const PveData& pve = PveData::get();
    const int newest = pve.getNextStageId(StageKind::Normal);
    // The greeting is due while the first stage of the selected campaign is still the next to be
    // won; once that is won, newest moves on and the test fails.
    const bool opensCampaign = newest == normalStageId(pve._curArea, pve._curCam, 1);
    if (opensCampaign && !StageDataTemplate::findOrBlank(newest).unlocktalk.empty()) startTalk(newest);
}

void Campaign_Normal_ViewLogic::startTalk(int stageId) {
    // A talk already ended is not repeated, but the battle waiting on it must still start, for
    // example on a second try after a defeat.
    if (UserDefaultHelper::get().getInteger(kLastTalkKey) == stageId) return fightAfterTalk(stageId);
    // showTalk reads its lines through talkStage_, so this is set first.
    talkStage_ = stageId;
    showTalk(TalkStep::Speaker);
}

void Campaign_Normal_ViewLogic::showTalk(TalkStep step) {
    talkStep_ = step;
    node("Panel_npctalk").setVisible(step != TalkStep::None);
    node("img_head_npc").setVisible(step == TalkStep::Speaker);
    node("img_head_player").setVisible(step == TalkStep::Reply);
    // The first field names the speaker; the lines follow it.
    const std::vector<std::string>& fields = StageDataTemplate::findOrBlank(talkStage_).unlocktalk;
    // The speaker's line is field 1 and the reply field 2. A talk of two fields therefore gives an
    // empty reply, and a blank record gives empty text for both.
    const std::size_t line = step == TalkStep::Speaker ? 1 : 2;
    text("text_talk").setString(line < fields.size() ? fields[line] : "");
}

void Campaign_Normal_ViewLogic::continueTalk() {
    if (talkStep_ == TalkStep::Speaker) return showTalk(TalkStep::Reply);
    // Stored on the tap that ends the reply, so a talk broken off earlier is shown again next
    // time.
    UserDefaultHelper::get().setInteger(kLastTalkKey, talkStage_);
    showTalk(TalkStep::None);
    fightAfterTalk(talkStage_);
}

}  // namespace zorvy
