/*
 * Lists the opponents who can be robbed of one piece and starts the robberies that their cards ask
 * for. hunt opens the screen and sends the request, and Grab_UpdateRobList then fills the cards. A
 * card's Grab_RobberyPiece is kept in robbery_, so that the report of a sweep can have it
 * repeated. startRobbery checks the tokens each time and then either sweeps, with this screen left
 * open under the report, or closes it and enters a single battle.
 */
#include "screens/hunt/GrabPlunderViewLogic.h"

#include <fmt/format.h>

#include "components/frame/BaseInfoHelper.h"
#include "components/items/Portrait.h"
#include "core/GuideType.h"
#include "core/Prompts.h"
#include "core/events/BattleEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShopEvents.h"
#include "engine/layout/Layout.h"
#include "model/arena/GrabTreasureData.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/social/FriendManage.h"
#include "model/tutorial/GuideManager.h"
#include "screens/hunt/GrabPlunderListItemByCCS.h"
#include "screens/hunt/GrabPlunderRuseltViewLogic.h"
#include "screens/hunt/HuntParts.h"
#include "tables/BattleTypes.h"
#include "tables/PlunderTables.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/GuideSteps.h"

namespace zorvy {
namespace {

constexpr std::size_t kCards = 5;
constexpr double kRefreshPause = .5;

void requestTargets(int pieceID) {
    // The true tells that the id is a piece's; isMedal, which asks about whole items, leaves it
    // out.
    GrabTreasureManager::get().SendRobPiece(pieceID, GrabTreasureManager::getRequestType(pieceID, true));
}

std::vector<pb::RankPlayer> currentTargets() {
    std::vector<pb::RankPlayer> targets = GrabTreasureData::get().GetRobberyList();
    // Outside that one tutorial step the list is shown just as it came.
    if (!GuideManager::get().isGuide103Step()) return targets;

    if (targets.empty()) targets.emplace_back();
    // The tutorial opponent takes the first card, where beTopManual points, even if the list came
    // back empty. A uid and a level are enough, as the card reads the rest from the table.
    targets.front().set_uid(std::to_string(RobNPCDataTemplate::kTutorialOpponent));
    targets.front().set_level(PlayerData::get().level);
    return targets;
}

}  // namespace

GrabPlunderViewLogic::GrabPlunderViewLogic() : ViewBaseLogic("grabTreasure/GemMan_list") {
    fullScene = true;
}

void GrabPlunderViewLogic::hunt(int pieceID) {
    // Opened before the request goes out, so that the screen is there to hear Grab_UpdateRobList.
    openScreen<GrabPlunderViewLogic>();
    requestTargets(pieceID);
}

void GrabPlunderViewLogic::initEventListener() {
    registerEventListener<event::Grab_UpdateRobList>([this] {
        // The list event carries no piece, so the id is read from the manager; 0 stands for none.
        Update(GrabTreasureManager::get()._pieceID.value_or(0));
        beTopManual();
    });
    registerEventListener<event::Grab_RobberyPiece>([this](const event::Grab_RobberyPiece& robbery) {
        // Stored before the start, since startRobbery reads only robbery_ and
        // Grab_RobberyPiece_Again brings no target of its own.
        robbery_ = robbery;
        startRobbery();
    });
    registerEventListener<event::Grab_RobberyPiece_Again>([this] { startRobbery(); });
    registerEventListener<event::Grab_ClosePlunderView>([this] { closeView(); });
    // Lets the next sweep open a new report.
    registerEventListener<event::Grab_PlunderResult_CloseView>([this] { resultIsOpen_ = false; });
    registerEventListener<event::Bag_UseSuccess>([this] { updateSurplusNum(); });
    registerEventListener<event::UserDataUpdate>([this] { updateSurplusNum(); });
}

void GrabPlunderViewLogic::onOpen() {
    onClick("btn_zhenrongtiaozheng_new", [] { postEvent(event::TeamView_OpenView{}); });
    onClick("button_top", [this] { refreshTargets(); });
    BaseInfoHelper::showTopLeft(*this, {.home = true, .func = [] { postEvent(event::MenuOpt_BackHome{}); }});
    BaseInfoHelper::showTopRight(*this);
    updateSurplusNum();
}

void GrabPlunderViewLogic::Update(int pieceID) {
    _pieceID = pieceID;
    showBareIcon(node("icon_piece"), huntedPiece(pieceID));
    CCX::transformTextWithKVs(text("txt_piece"), {colouredPieceName(pieceID)});

    const std::vector<pb::RankPlayer> targets = currentTargets();
    for (std::size_t card = 0; card < kCards; ++card) {
        GrabPlunderListItemByCCS(node(fmt::format("ProjectNode_{}", card + 1)))
            .Update(card < targets.size() ? &targets[card] : nullptr);
    }
    node("txt_empty").setVisible(targets.empty());
    updateSurplusNum();
    // Comes last, so that the layout is worked out with the new texts.
    reflow(getView());
}

void GrabPlunderViewLogic::updateSurplusNum() {
    const PlayerData& player = PlayerData::get();
    Portrait portrait = ownPortrait();
    // The player's level has a label of its own below, so the portrait is given 0.
    portrait.level = 0;
    showPortrait(node("img_zijitouxiang"), portrait);
    image("img_zijizhenying").setPicture(IconInfo::getCampBigIcon(player.camp));
    text("txt_zijimingzi").setString(player.name);
    text("txt_zijidengji_new").setString(fmt::format("Lv.{}", player.level));
    text("txt_zijizhandouli_new").setString(std::to_string(player.power));
    text("text_times").setString(tokensText());
}

void GrabPlunderViewLogic::beTopManual() {
    offerGuideSteps({{{GuideType::GrabView_Plunder}, &node("ProjectNode_1").child("button_grab")}});
}

void GrabPlunderViewLogic::refreshTargets() {
    const std::optional<int> pieceID = GrabTreasureManager::get()._pieceID;
    // The piece is tested first: a click without one must not clear _canPlunder, because only the
    // timer below sets it again.
    if (!pieceID || !std::exchange(_canPlunder, false)) return;
    requestTargets(*pieceID);
    after(kRefreshPause, [this] { _canPlunder = true; });
}

void GrabPlunderViewLogic::startRobbery() {
    if (!robbery_) return;
    const GrabTreasureManager::RobberyCheck check = GrabTreasureManager::canRobbery();
    // Tested before isErr, so that a lack of tokens leads to checkDrawRobTimes instead of a mere
    // tip.
    if (check.errType == GrabTreasureManager::RobberyCheck::kNoTokens) return FriendManage::get().checkDrawRobTimes();
    if (check.isErr) return showTips(check.errInfo);

    // The reports compare their drops with the manager's piece, so it is set to this screen's
    // before any robbery is sent.
    GrabTreasureManager::get()._pieceID = _pieceID;
    const bool ofMedal = GrabTreasureManager::getRequestType(_pieceID, true) == GrabTreasureManager::kMedal;
    const int type = ofMedal ? BATTLE_TYPE_ROBBERY_MEDAL : BATTLE_TYPE_ROBBERY;
    if (robbery_->sweep >= GrabPlunderListItemByCCS::kTenRobberies) {
        // The report opens before the sweep is posted, so that it can hear the result. A repeat
        // asked for from an open report finds the flag set and reuses that screen.
        if (!std::exchange(resultIsOpen_, true)) openScreen<GrabPlunderRuseltViewLogic>();
        return postEvent(event::Battle_Sweep{robbery_->uid, type, robbery_->sweep, _pieceID});
    }
    // First, since a screen that closes takes those above it along. The main screen is to lie under the battle.
    closeView();
    postEvent(event::Battle_Enter{.targetID = robbery_->uid, .type = type, .partpieceid = _pieceID});
}

}  // namespace zorvy
