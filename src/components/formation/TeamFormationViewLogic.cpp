/*
 * Shows the team that a formation uses and lets the player pick another, rename it or move its
 * ships. `Update` copies the kept team into `_itemListData`, and `showPlace` draws each cell from
 * there. A drag or a second tap ends in `swap`, which checks the move, changes the local copy at
 * once and sends the whole order to the server. A refused order triggers a refresh, and so do the
 * formation events.
 */
#include "components/formation/TeamFormationViewLogic.h"

#include "components/fleet/ShipLook.h"
#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/FleetEvents.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankInfo.h"
#include "model/fleet/TeamViewManager.h"
#include "model/player/LevelDataLogic.h"
#include "model/player/PlayerData.h"
#include "net/NetMessageSystem.h"
#include "routes/LoginRoutes.h"
#include "routes/Router.h"
#include "tables/PlayerTables.h"
#include "tables/ShipTables.h"

namespace zorvy {

namespace {

constexpr int kPlaces = TeamViewManager::TANK_MAX_NUM;
constexpr int kFieldPlaces = TeamViewManager::TANK_FORMAL_MAX_NUM;
constexpr int kTeamTabs = 3;
/// A touch that moves further is a drag.
constexpr float kTapSlack = 12;

/// Every place on the field may be used from the start; only the reserves wait for a level.
bool isLocked(int place) {
    return place >= kFieldPlaces && !PlayerData::get().levelRow().opensPlace(place);
}

std::string openingTextOf(int place) {
    // Places count from 0 here, but the level lookup takes a number from 1: place 6 asks for
    // number 7.
    return getLang("%d级开启", LevelDataLogic::GetNeedLevelByNumber(place + 1));
}

std::string teamName(int teamId) {
    const std::vector<std::string>& names = FormationData::get().getTeamNames();
    // Teams count from 1, so team 2 reads `names[1]`. A team past the end of the list, or with an
    // empty name, gets the numbered default.
    return teamId <= std::ssize(names) && !names[teamId - 1].empty() ? names[teamId - 1] : getLang("第%d舰队", teamId);
}

}  // namespace

TeamFormationViewLogic::TeamFormationViewLogic(const route::TeamFormation& wanted)
    : TeamFormationViewLogic("fleet/TeamFormationView", wanted.formationId) {}

TeamFormationViewLogic::TeamFormationViewLogic(std::string layout, int formationId)
    : ViewBaseLogic(std::move(layout), BASE_II_LYAER), formationId_(formationId) {}

void TeamFormationViewLogic::initNetListener() {
    // The server words none of its refusals: a refused order puts the ships back as they are kept, and a refused
    // name leaves the old one, without a toast.
    registerNetListener<pb::DseSetFormation>([this](const pb::DseSetFormation& reply) {
        if (reply.res() != 0) refreshView();
    });
    registerNetListener<pb::DseSetTeamName>([](const pb::DseSetTeamName& reply) {
        if (reply.ret() == 0) showTips(getLang("改名成功"));
    });
}

void TeamFormationViewLogic::initEventListener() {
    registerEventListener<event::FormationChanged>([this] { refreshView(); });
    registerEventListener<event::FormationRename>([this] { refreshView(); });
}

void TeamFormationViewLogic::onOpen() {
    // A tab choice or a lifted ship from an earlier opening must not carry over. `setMember` has
    // to run before `Update`, which indexes the lists that it fills.
    chosenTeam_.reset();
    lifted_.reset();
    initPanelType();
    setMember();
    initUI();
    Update();
}

void TeamFormationViewLogic::onRefresh() {
    Update();
}

void TeamFormationViewLogic::initPanelType() {
    panelTypes = {Panel_Team};
    panelType = Panel_Team;
}

void TeamFormationViewLogic::setMember() {
    // Both lists are rebuilt on each opening, so cells do not pile up. `_tankList` only borrows
    // its nodes from the layout.
    _itemListData.assign(kPlaces, {});
    _tankList.clear();
    for (int place = 0; place < kPlaces; ++place) {
        _itemListData[place].idx = place;
        _tankList.push_back(&placeNode(place));
    }
    // The field takes the places 0 to `kFieldPlaces - 1`, so `kFieldPlaces` itself is the index of
    // the first reserve.
    reserve1Lock = &placeNode(kFieldPlaces).child("img_lock");
    reserve2Lock = &placeNode(kFieldPlaces + 1).child("img_lock");
}

void TeamFormationViewLogic::initUI() {
    BaseInfoHelper::showTopBar(*this, "布 阵");
    onClick("btn_rename", [this] { rename(); });
    onClick("btn_team", [] { open(route::Team{}); }).setVisible(!TeamViewManager::get()._isOpen);
    for (int team = 1; team <= kTeamTabs; ++team) {
        onClick(fmt::format("team_{}", team), [this, team] {
            // The tap does not mark the tab itself. The mark follows `teamId()` in `Update`, so it
            // moves only once the formation data names the new team.
            chosenTeam_ = team;
            sendSelectIndexToServer();
        });
    }
    for (int place = 0; place < kPlaces; ++place) {
        onTouch(placeNode(place),
                [this, place](TouchPhase phase, const Touch& touch) { touched(place, phase, touch); });
    }
}

void TeamFormationViewLogic::switchToType(int type) {
    panelType = type;
}

bool TeamFormationViewLogic::canMoveTank() const {
    return true;
}

void TeamFormationViewLogic::sendSelectIndexToServer() {
    if (chosenTeam_ && *chosenTeam_ != teamId()) FormationData::get().sendRequestSetTeam(formationId_, *chosenTeam_);
    // Cleared whether or not a request went out, so one tap is never sent twice.
    chosenTeam_.reset();
}

void TeamFormationViewLogic::Update() {
    FormationData& formations = FormationData::get();
    formations._formationSelectIndex = teamId();
    for (int team = 1; team <= kTeamTabs; ++team) {
        Button& tab = button(fmt::format("team_{}", team));
        tab.setVisible(formations.GetData(team) != nullptr);
        tab.setSelected(team == teamId());
        tab.setCaption(teamName(team));
    }
    const FormationData::Team* team = formations.GetData(teamId());
    // This comes before the loop because `showPlace` draws the selection mark from `lifted_`.
    lifted_.reset();
    for (int place = 0; place < kPlaces; ++place) {
        ItemData& item = _itemListData[place];
        // The kept team may be missing or shorter than the number of places; the places beyond its
        // end get `kNoId`.
        const std::string id = team && place < std::ssize(*team) ? (*team)[place] : std::string(kNoId);
        const pb::TankData* ship = TankInfo::get().getTankByID(id);
        // The entry holds a copy of the ship, so a later change to the ship shows only after the
        // next `Update`.
        item.data = ship ? std::optional(*ship) : std::nullopt;
        item.isEnemy = item.isNpc = false;
        showPlace(place);
    }
}

FormationData::Team TeamFormationViewLogic::shipIds() const {
    FormationData::Team ids(kPlaces, kNoId);
    for (int place = 0; place < kPlaces; ++place) {
        // Reads the local entries and not `FormationData`, so that moves which the server has not
        // yet answered are included.
        if (_itemListData[place].data) ids[place] = _itemListData[place].data->id();
    }
    return ids;
}

void TeamFormationViewLogic::showPlace(int place) {
    const ItemData& item = _itemListData[place];
    Node& view = *_tankList[item.idx];
    // A ship without a table row is drawn like a vacancy, although its entry still holds data.
    const TankDataTemplate* row = item.data ? TankDataTemplate::find(item.data->tankid()) : nullptr;
    view.child("card").setVisible(row != nullptr);
    // Undoes the dimming that `touched` applies to a card while it is dragged.
    view.child("card").setOpacity(255);
    if (row) showShipCard(view, *row, item.isNpc ? std::nullopt : std::optional(item.data->level()));
    const bool locked = !item.isEnemy && isLocked(place);
    view.child<Label>("txt_vacant").setString(row || locked ? "" : getLang("空位"));
    view.child("img_lock").setVisible(locked);
    view.child<Label>("txt_lock").setString(locked ? openingTextOf(place) : "");
    // An empty `lifted_` equals no place, so no mark shows then.
    view.child("img_selected").setVisible(place == lifted_);
}

std::optional<int> TeamFormationViewLogic::placeAt(Vec2 point) {
    for (int place = 0; place < kPlaces; ++place) {
        if (_tankList[_itemListData[place].idx]->getWorldBox().contains(point)) return place;
    }
    return std::nullopt;
}

void TeamFormationViewLogic::touched(int place, TouchPhase phase, const Touch& touch) {
    constexpr int kLeftBehindOpacity = 90;
    if (!canMoveTank()) return;
    Node& cell = *_tankList[_itemListData[place].idx];
    // The distance is from the first touch point to the current one. An offset of (8, 8) is about
    // 11.3 and still a tap, while (9, 9) is about 12.7 and a drag. An empty place cannot be
    // dragged.
    const bool dragged = _itemListData[place].data && (touch.location - touch.start).length() > kTapSlack;
    Sprite& carried = image("img_carried");
    carried.setVisible(dragged && phase == TouchPhase::Moved);
    cell.child("card").setOpacity(carried.isVisible() ? kLeftBehindOpacity : 255);
    if (carried.isVisible()) {
        carried.setPicture(cell.child<Sprite>("img_ship").getPictureName());
        // The touch is in world space, but a position is relative to the parent node.
        carried.setPosition(carried.getParent()->convertToNodeSpace(touch.location));
    }
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved) return;
    if (!dragged) {
        if (phase == TouchPhase::Ended) tapped(place);
    } else if (const std::optional<int> target = placeAt(touch.location)) {
        swap(place, *target);
    }
}

void TeamFormationViewLogic::tapped(int place) {
    // The second tap may hit an empty place, which moves the ship there. A second tap on the
    // lifted ship's own place changes no order, so `swap` just clears the mark.
    if (lifted_) return swap(*lifted_, place);
    if (_itemListData[place].data) lifted_ = place;
    showPlace(place);
}

void TeamFormationViewLogic::swap(int from, int to) {
    const FormationData::Team before = shipIds();
    // The move is tried on a list of ids first, so a refusal leaves `_itemListData` untouched.
    FormationData::Team changed = before;
    std::swap(changed[from], changed[to]);
    if (isLocked(to)) {
        showTips(openingTextOf(to));
    } else if (std::none_of(changed.begin(), changed.begin() + kFieldPlaces, isPresentId)) {
        showTips(getLang("至少要有一艘战舰出战"));
    } else if (changed != before) {
        // Only `data` changes places; `idx` must stay, as it ties the entry to its cell. The new
        // order shows before the server has replied.
        std::swap(_itemListData[from].data, _itemListData[to].data);
        pb::DceSetFormation request;
        request.set_teamid(teamId());
        // The request carries the whole order, one id for each place, with `kNoId` for the empty
        // ones.
        request.mutable_tanklist()->Assign(changed.begin(), changed.end());
        sendRequest(request);
    }
    // Refused moves get here too, so the mark is cleared and all the cells are redrawn in any
    // case.
    lifted_.reset();
    for (int place = 0; place < kPlaces; ++place) showPlace(place);
}

void TeamFormationViewLogic::rename() {
    open(route::Rename{.openType = route::Rename::Kind::Formation,
                       .title = getLang("舰队改名"),
                       .tips = getLang("请输入新的舰队名称"),
                       .cb = [team = teamId()](const std::string& name) {
                           pb::DceSetTeamName request;
                           request.set_teamid(team);
                           request.set_teamname(name);
                           sendRequest(request);
                       }});
}

}  // namespace zorvy
