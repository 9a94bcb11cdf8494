/*
 * Shows a line of ships, the player's own or a scouted one, with the details of the selected
 * position. selected_ drives the screen: taps, the arrows and outside events change it, and a
 * refresh redraws everything from it through shipAt(). The fleet type is lent to TeamViewManager
 * while the screen is open and put back on closing, since the manager's lookups depend on it.
 * Listeners and actions that change a fleet are set up or shown for the own one alone. In crew
 * mode the ship details give way to a panel that follows the selection.
 */
#include "screens/fleet/TeamViewLogic.h"

#include "components/fleet/ShipLook.h"
#include "components/items/Comp_ItemIconNode.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/CaptainEvents.h"
#include "core/events/CrewEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/MedalEvents.h"
#include "core/events/PlayerEvents.h"
#include "engine/layout/Layout.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/ScoutPlayerData.h"
#include "model/gear/GearReplies.h"
#include "model/gear/MedalData.h"
#include "model/gear/PartsData.h"
#include "model/player/LevelDataLogic.h"
#include "model/player/PlayerData.h"
#include "net/NetMessageSystem.h"
#include "routes/CaptainRoutes.h"
#include "routes/CrewRoutes.h"
#include "routes/Router.h"
#include "screens/fleet/TankDetailView.h"
#include "screens/fleet/VipRights.h"
#include "tables/PlayerTables.h"

namespace zorvy {

namespace {

constexpr int kPositions = TeamViewManager::TANK_MAX_NUM;

bool isOpenPosition(int position) {
    // Takes the position counted from 0, unlike the level lookup below.
    return PlayerData::get().levelRow().opensPlace(position);
}

int openingLevelOf(int position) {
    // The lookup goes by the number of ships, so position 4 asks for the level that allows 5.
    return LevelDataLogic::GetNeedLevelByNumber(position + 1);
}

}  // namespace

TeamViewLogic::TeamViewLogic(TeamViewManager::OpenType type) : GuidedViewLogic("fleet/TeamView"), type_(type) {}

TeamViewLogic::TeamViewLogic(const route::Team& wanted) : TeamViewLogic() {
    // Set in the body because a delegating constructor can't initialise members as well.
    crews_ = wanted.crews;
}

void TeamViewLogic::initNetListener() {
    // A scouted fleet can't be upgraded from here, so it listens for no reply.
    if (!isOwn()) return;
    registerNetListener<pb::DseUpgradeAllByType>([](const pb::DseUpgradeAllByType& reply) {
        const ResultKeys refusals{"战舰不存在", "所有战舰都已达到等级上限", "金币不足", "VIP等级不足"};
        if (!toastIfRefused(reply.res(), refusals, getLang("操作失败(%d)", reply.res()))) showTips(getLang("升级成功"));
    });
}

void TeamViewLogic::initEventListener() {
    registerEventListener<event::TeamView_CloseView>([this] { closeView(); });
    // A commander's detail selects the ship that it shows, in a scouted line as in the player's own.
    registerEventListener<event::TeamTankSelect>([this](const event::TeamTankSelect& ship) {
        const std::optional<int> position = isOwn() ? BattleTankListData::get().GetTankPosByTankID(ship.id)
                                                    : ScoutPlayerData::get().GetTankPosByTankID(ship.id);
        // A ship that is not in this line leaves the selection where it was.
        selected_ = position.value_or(selected_);
        refreshView();
    });
    if (!isOwn()) return;
    const auto refresh = [this] { refreshView(); };
    registerEventListener<event::changeBattleTank>(refresh);
    registerEventListener<event::PartsUpdate>(refresh);
    registerEventListener<event::MedalListUpdate>(refresh);
    registerEventListener<event::FormationChanged>(refresh);
    registerEventListener<event::UserDataUpdate>(refresh);
    registerEventListener<event::refreshTeamViewCaptain>(refresh);
    registerEventListener<event::Team_SetBattleTank>([this](const event::Team_SetBattleTank& deployed) {
        // Moves to the position just filled, so the player sees the ship that was deployed.
        selected_ = deployed.position;
        refreshView();
    });
}

void TeamViewLogic::onOpen() {
    // Has to come before the first shipAt() below, as the manager answers for the type set here.
    // The former type is kept so that onClose() can hand it back to a fleet screen underneath.
    previousType_ = std::exchange(TeamViewManager::get()._openType, type_);
    TeamViewManager::get()._isOpen = true;
    showTopBar(isOwn() ? "舰 队" : "侦查舰队");
    for (int position = 0; position < kPositions; ++position) {
        onGuidedClick(positionNode(position), [this, position] { tapPosition(position); });
    }
    onGuidedClick(node("btn_ship"), [this] { openDetail(); });
    onClick("btn_previous", [this] { step(-1); });
    onClick("btn_next", [this] { step(1); });
    onClick("btn_change", [this] { open(route::TankList{selected_}); });
    onClick("btn_captains", [] {
        if (canOpen<route::CaptainOverview>()) open(route::CaptainOverview{});
    }).setVisible(canOpen<route::CaptainOverview>());
    onClick("btn_formation", [] { open(route::TeamFormation{}); });
    onClick("btn_upgrade_all", [this] { upgradeAll(); });
    onClick("btn_equip_all", [this] { PartsData::get().quickEquip(selected_); });
    // A scouted fleet keeps only the overview of its commanders among the actions.
    for (const char* name :
         {"btn_change", "btn_upgrade_all", "btn_formation", "btn_equip_all", "btn_skill", "medal_actions", "power"})
        node(name).setVisible(isOwn());
    node("btn_crews").setVisible(canOpen<route::CrewTank>());
    onClick("btn_crews", [this] { setCrewMode(true); });
    onClick("btn_crews_back", [this] { setCrewMode(false); });
    // If the first position shown is empty, the next one with a ship is chosen. In a line without
    // ships step() comes round to where it began.
    if (!shipAt(selected_)) step(1);
    refreshView();
}

void TeamViewLogic::onClose() {
    crewShip_.clear();
    TeamViewManager::get()._openType = previousType_;
    TeamViewManager::get()._isOpen = false;
}

// Gives a ship only if its table row exists, so code that gets one from here can look up that row
// without a further check. A scouted position without a ship goes on with an empty id and relies
// on the manager's answer.
std::optional<pb::TankData> TeamViewLogic::shipAt(int position) const {
    const pb::ScoutTank* scouted = isOwn() ? nullptr : ScoutPlayerData::get().GetTankDataByPos(position);
    const std::string sid = isOwn() ? BattleTankListData::get().GetTankIDByPos(position) : scouted ? scouted->id() : "";
    std::optional<pb::TankData> ship = TeamViewManager::get().getFormatTankInfo(sid);
    return ship && TankDataTemplate::find(ship->tankid()) ? ship : std::nullopt;
}

void TeamViewLogic::onRefresh() {
    // The manager answers for one fleet at a time, and another may be shown above this one.
    if (TeamViewManager::get()._openType != type_) return;
    for (int position = 0; position < kPositions; ++position) showPosition(position);
    text("txt_power").setString(formatNum(PlayerData::get().power));

    const std::optional<pb::TankData> ship = shipAt(selected_);
    node("selection").setVisible(ship.has_value() && !crews_);
    node("txt_empty").setVisible(!ship);
    // Called before the early return, because the crew panel must also be hidden when the position
    // has no ship.
    showCrews(ship);
    if (!ship) return;
    showShipStage(node("stage"), TankDataTemplate::findOrBlank(ship->tankid()), ship->level());
    showMainFigures(getView(), *ship);
    showParts(*ship);
    showSkills(*ship);
    showMedals(*ship);
    showOfficers(*ship);
    reflow(getView());
}

void TeamViewLogic::showPosition(int position) {
    Node& slot = positionNode(position);
    const std::optional<pb::TankData> ship = shipAt(position);
    // Empty positions are shown in the own fleet, where they can be filled or show their opening
    // level; in a scouted one they disappear.
    slot.setVisible(ship || isOwn());
    // Empty and open. An empty position that is not vacant is therefore locked, which the note and
    // the mark below build on.
    const bool vacant = !ship && isOpenPosition(position);
    Comp_ItemIconNode& icon = itemIcon(slot.child("icon"));
    // The icon gives up its own click, as tapPosition() handles taps on the whole position.
    icon.setAllowClick(false);
    Label& note = slot.child<Label>("txt_note");
    if (ship) {
        icon.UpdateInfo({RewardKind::Tank, ship->tankid(), 1}, true);
        note.setString(fmt::format("Lv.{}", ship->level()));
    } else {
        icon.hideOther();
        note.setString(vacant ? "" : getLang("%d级开启", openingLevelOf(position)));
    }
    slot.child<Sprite>("img_mark").setPicture(ship ? "" : vacant ? "kit/plus" : "kit/lock");
    slot.child("img_selected").setVisible(ship && position == selected_);

    // A ship is asked about by its id, while an empty place goes by its index: those from
    // TANK_FORMAL_MAX_NUM on are the reserve.
    const bool reserve = ship ? BattleTankListData::get().isReserveByTankSID(ship->id())
                              : position >= TeamViewManager::TANK_FORMAL_MAX_NUM;
    // The dot means that something can be done here: improve the ship, or fill the vacant place
    // with one. A locked place gets none.
    const bool improvable =
        ship ? TankAttribute::CheckTankState(ship->id()) : vacant && TeamViewManager::get().canFillPosition();
    slot.child("tag_reserve").setVisible(isOwn() && reserve);
    slot.child("red_dot").setVisible(isOwn() && improvable);
}

std::vector<GuidedViewLogic::Target> TeamViewLogic::guideTargets() {
    if (!isOwn()) return {};
    using namespace GuideType;
    // Positions count from 0 and the guide names from 1, so TeamView_Tank_2 points at index 1.
    return {{{TeamView_Tank_2}, &positionNode(1)},
            {{TeamView_Tank_3}, &positionNode(2)},
            {{TeamView_Tank_4}, &positionNode(3)},
            {{TeamView_Tank_Reserve}, &positionNode(TeamViewManager::TANK_FORMAL_MAX_NUM)},
            {{TeamView_Detail, TeamView_Detail_2, TeamView_Detail_3}, &node("btn_ship")},
            {{TeamView_Parts_1, TeamView_Parts_2, TeamView_Parts_3}, &node("part_1")},
            {{TeamView_Skill}, &node("btn_skill")}};
}

void TeamViewLogic::tapPosition(int position) {
    // A position with a ship is selected in either fleet. An empty one leads on in the own fleet
    // alone: to a tip with the level while it is locked, else to the list of ships for that place.
    if (shipAt(position)) {
        selected_ = position;
        return refreshView();
    }
    if (!isOwn()) return;
    if (!isOpenPosition(position)) return showTips(getLang("该位置%d级开启", openingLevelOf(position)));
    open(route::TankList{position});
}

void TeamViewLogic::step(int direction) {
    for (int tried = 0; tried < kPositions; ++tried) {
        // Adding kPositions keeps the sum from going negative: with 8 positions, a step of -1 from
        // 0 gives (0 - 1 + 8) % 8 = 7. The last try lands on the starting position, so the loop
        // ends even if no other ship is found.
        selected_ = (selected_ + direction + kPositions) % kPositions;
        if (shipAt(selected_)) break;
    }
    refreshView();
}

void TeamViewLogic::openDetail() {
    const std::optional<pb::TankData> ship = shipAt(selected_);
    if (!ship) return;
    // An own ship is passed by id, a scouted one as the data itself.
    if (isOwn()) return open(route::TankDetail{.sid = ship->id()});
    openScreen<TankDetailView>(*ship);
}

void TeamViewLogic::setCrewMode(bool crews) {
    crews_ = crews;
    if (!crews_) {
        postEvent(event::CrewTankViewClose{});
        // Forgetting the ship makes showCrews() open the panel afresh the next time crew mode is
        // entered.
        crewShip_.clear();
    }
    refreshView();
}

void TeamViewLogic::showCrews(const std::optional<pb::TankData>& ship) {
    node("panel_crews").setVisible(crews_ && ship);
    if (!crews_ || !ship || !canOpen<route::CrewTank>()) return;
    // The panel hears the selection too; the line-up itself then redraws the same ship.
    const std::string previous = std::exchange(crewShip_, ship->id());
    // With no ship noted or an empty body, the panel is opened. If it already stands, a change
    // from one ship to another is announced by the event, and the same ship again does nothing,
    // which is what ends the round trip.
    if (previous.empty() || node("panel_crews_body").getChildren().empty()) {
        open(route::CrewTank{ship->id(), &node("panel_crews_body"), this});
    } else if (previous != ship->id()) {
        // Noted first, since the event comes back here through a refresh.
        postEvent(event::TeamTankSelect{ship->id()});
    }
}

void TeamViewLogic::upgradeAll() {
    constexpr int kShipsOfTheLine = 1;
    // The right is checked before the question, so a player without it is not asked to confirm.
    if (!checkVipRight(&VipTemplate::autoShipUp)) return;
    // The callback captures nothing from the screen, so it does not depend on the screen still
    // being open when the player confirms.
    askToConfirm(getLang("消耗金币，将所有上阵战舰尽量升级？"), [] {
        pb::DceUpgradeAllByType request;
        request.set_type(kShipsOfTheLine);
        sendRequest(request);
    });
}

}  // namespace zorvy
