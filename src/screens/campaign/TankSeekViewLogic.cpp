/*
 * Lists the elite stages that drop a wanted tank piece, with their stars and the attempts left,
 * and lets the player go to one or sweep the cleared ones together. The list of stages is built
 * once on opening; later stage and piece updates only redraw the count, the sweep button and the
 * rows. A sweep reply is passed on only while this screen waits for one. Going to a stage records
 * it as the target and then asks the menu to jump to the elite campaign.
 */
#include "screens/campaign/TankSeekViewLogic.h"

#include <algorithm>

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "core/events/CampaignEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/MenuEvents.h"
#include "model/fleet/TankInfo.h"
#include "model/modes/PveAttribute.h"
#include "model/modes/PveData.h"
#include "model/modes/TankFragmentSeekManager.h"
#include "model/player/BagData.h"
#include "model/player/PropertyKey.h"
#include "protocol/battle.pb.h"
#include "screens/campaign/CampaignParts.h"
#include "screens/campaign/EliteAccess.h"
#include "tables/CampaignTables.h"
#include "tables/ShipTables.h"

namespace zorvy {
namespace {

std::vector<int> stagesThatDrop(int pieceId) {
    const auto isPiece = [pieceId](const Reward& drop) {
        return drop.type == RewardKind::TankPiece && drop.id == pieceId;
    };
    std::vector<int> stageIds;
    // Every campaign up to the elite maximum is looked at, and a stage is added once, even if
    // several of its drops match.
    for (int campaign = 1; campaign <= PveData::get()._stageHardMax; ++campaign) {
        const StageSpecialDataTemplate& stage = StageSpecialDataTemplate::findOrBlank(eliteStageId(campaign));
        if (std::ranges::any_of(PveAttribute::getHardDropListInfo(stage), isPiece)) stageIds.push_back(stage.id);
    }
    return stageIds;
}

bool isWon(int stageId) {
    return PveData::get().canRealEnterByStageID(StageKind::Elite, stageId);
}

/// The stage that comes next is open too, once the normal campaign has unlocked it.
bool canBeFought(int stageId) {
    // This relies on stage ids following one another: with stage n won and n + 1 not, n + 1 can be
    // fought if the normal campaign has unlocked it, but n + 2 can't.
    return isWon(stageId) || (isWon(stageId - 1) && isEliteUnlocked(stageId));
}

}  // namespace

TankSeekViewLogic::TankSeekViewLogic(const route::TankPieceSources& wanted)
    : ViewBaseLogic("campaign/GetShipLayer", SECOND_LYAER), pieceId_(wanted.pieceId) {}

void TankSeekViewLogic::initNetListener() {
    registerNetListener<pb::DseBattleStartBySweep>([this](const pb::DseBattleStartBySweep& reply) {
        // The flag is cleared as it is read, so one request lets one reply through and sweeps
        // begun elsewhere are ignored.
        if (std::exchange(awaitsSweep_, false)) OneKeySweep::get().OnBatSweepResult(reply);
    });
}

void TankSeekViewLogic::initEventListener() {
    registerEventListener<event::StageListUpdate>([this] { refreshView(); });
    registerEventListener<event::TankPieceUpdate>([this] { refreshView(); });
}

void TankSeekViewLogic::onOpen() {
    closeOnClick();
    // The call's result says whether a reply is to be awaited.
    onClick("btn_sweep", [this] { awaitsSweep_ = OneKeySweep::get().OnAutoSweep(sweepStateList()); });
    onClick("btn_agents", [this] { closeView([] { postEvent(event::MenuOpt_JumpView{MenuJump::ShopSPY}); }); });

    const DropInfo piece = BagData::getDropInfo({RewardKind::TankPiece, pieceId_, 0});
    itemIcon(node("icon")).UpdateInfo(piece, true);
    itemIcon(node("icon")).setAllowClick(false);
    text("txt_name").setString(piece.name);
    text("txt_name").setColor(PropertyKey::getColor(piece.quality));

    stages_ = make<TableViewLogic<int>>(
        *this, "list", "campaign/GetShipNode",
        [this](ViewBaseLogic& row, int stageId, int) { showStage(row, stageId); },
        ListSettings{.emptyNote = "txt_empty"});
    // The stages are loaded before the refresh, because the sweep button's state is worked out
    // from the items of this list.
    stages_->reloadData(stagesThatDrop(pieceId_));
    refreshView();
    PveData::get().checkStar(0, StageKind::Elite);
}

void TankSeekViewLogic::onRefresh() {
    // The number needed belongs to the tank, so the piece is first resolved to its tank.
    const int needed = TankDataTemplate::findOrBlank(TankPieceDataTemplate::findOrBlank(pieceId_).tankId).pieceCount;
    text("txt_count").setString(getLang("已有碎片 %s/%s", TankInfo::get().getTankPieceCountByID(pieceId_), needed));
    button("btn_sweep").setEnabled(!sweepStateList().empty());
    stages_->refresh();
}

void TankSeekViewLogic::showStage(ViewBaseLogic& row, int stageId) {
    const bool open = canBeFought(stageId);
    const auto attempts = PveAttribute::attempts(StageKind::Elite, stageId);
    // Chapters count from 1 whatever number the first area has: area kFirstArea + 2 is chapter 3.
    row.text("txt_chapter").setString(getLang("第%d章 精英", areaOfElite(stageId) - kFirstArea + 1));
    row.text("txt_stage").setString(StageSpecialDataTemplate::findOrBlank(stageId).name);
    showStars(row.node("stars"), StageKind::Elite, PveData::get().getCustomStar(StageKind::Elite, stageId));

    Label& state = row.text("txt_state");
    state.setString(open ? getLang("今日次数 %s/%s", attempts.left, attempts.perDay) : getLang("未开启"));
    // A locked stage and one without attempts left share the warning colour, but only the locked
    // one loses its go button.
    state.setColor(open && attempts.left > 0 ? palette::text : palette::bad);
    row.onClick("btn_go", [this, stageId] { goToStage(stageId); }).setVisible(open);
}

void TankSeekViewLogic::goToStage(int stageId) {
    // The rows judge a stage by progress alone, so the player's level is checked at the tap; a
    // refusal shows the tip and keeps the view open.
    if (!checkEliteLevel()) return;
    closeView([stageId] {
        // The target is set before the jump is posted, so it is in place when the campaign opens.
        TankFragmentSeekManager::get().setSeekState(TankFragmentSeekManager::SeekType::EliteStage, stageId);
        postEvent(event::MenuOpt_JumpView{MenuJump::CampaignAdv});
    });
}

std::vector<OneKeySweep::Stage> TankSeekViewLogic::sweepStateList() const {
    std::vector<OneKeySweep::Stage> won;
    for (const int stageId : stages_->getItems()) {
        // Stages that are open but not yet won are left out of the sweep. A won stage is listed
        // even with 0 attempts left, and its count goes along with it.
        if (!isWon(stageId)) continue;
        won.push_back({StageKind::Elite, stageId, PveAttribute::attempts(StageKind::Elite, stageId).left});
    }
    return won;
}

}  // namespace zorvy
