/*
 * Shows which commanders are appointed to ships and lets the player appoint another to one of
 * them. A tap on an overview row opens the appointment screen with that ship's record id; a row
 * there sends the request. The reply comes back to the appointment screen, which on success
 * refills its list, announces the change, reloads the overview through a shared weak reference and
 * closes itself. While another player is being scouted, the overview reads that player's records
 * and its change buttons are hidden.
 */
#include "screens/captain/CaptainChange.h"

#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/CaptainEvents.h"
#include "engine/widgets/CheckBox.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/ScoutPlayerData.h"
#include "model/fleet/TankInfo.h"
#include "model/fleet/TeamViewManager.h"
#include "model/gear/CaptainData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/Shop.h"
#include "net/NetMessageSystem.h"
#include "protocol/ship.pb.h"
#include "screens/captain/CaptainLook.h"
#include "tables/ShipTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

/// The overview that is open, which an appointment made elsewhere reloads.
struct OpenOverview : Service<OpenOverview> {
    // Weak, so that this service does not keep a closed overview alive.
    Weak<CaptainInfoHelper> view;
};

Weak<CaptainInfoHelper>& openOverview() {
    return OpenOverview::get().view;
}

// The fields stand in the order in which before compares them. Larger comes first, except for
// captainid.
struct SortKeys {
    int isMatch;
    int isEquip;
    int quality;
    int matchProp;
    int militaryrank;
    int level;
    int captainid;
};

SortKeys keysOf(const pb::CaptainData& captain, const std::string& tankid) {
    const CaptainData& model = CaptainData::get();
    const CaptainConditions conditions = CaptainRules::getConditionByCaptainID(captain.captainid(), tankid);
    // Each condition met adds one, so the sum runs from 0 to 4: matching nation and speciality
    // with neither level reached gives 2.
    const int matchProp = int{conditions.nationMatches} + int{conditions.specialityMatches} +
                          int{conditions.nationLevelReached} + int{conditions.specialityLevelReached};
    return {CaptainRules::getIsMatch(captain.captainid(), tankid) ? 1 : 0,
            model.getCaptainStatusByID(captain.captainid()) ? 2 : 1,
            CaptainDataTemplate::findOrBlank(captain.captainid()).quality,
            matchProp,
            captain.militaryrank(),
            captain.level(),
            captain.captainid()};
}

// The first key that differs decides: a commander who matches the ship with quality 2 comes before
// one who does not with quality 5. When the six descending keys are equal, the smaller captainid
// wins, so the order does not depend on how the model lists them.
bool before(const SortKeys& a, const SortKeys& b) {
    const auto descending = std::tie(a.isMatch, a.isEquip, a.quality, a.matchProp, a.militaryrank, a.level);
    const auto other = std::tie(b.isMatch, b.isEquip, b.quality, b.matchProp, b.militaryrank, b.level);
    if (descending != other) return descending > other;
    return a.captainid < b.captainid;
}

/// The ship, its look and its post, on a row of shipmaster/kit's parts.
void showCommanded(ViewBaseLogic& row, int tankid, const std::string& sid, const std::string& suffix) {
    const TankDataTemplate* ship = TankDataTemplate::find(tankid);
    for (const char* name : {"txt_zhihui", "txt_zhihui2", "img_nation_tank"}) row.node(name).setVisible(ship);
    // The two pairs of labels exclude each other: a ship in reserve shows the reserve pair,
    // another ship the yirenming pair, and no ship hides both. The suffix picks the row's set of
    // parts, so "2" addresses img_reserve2.
    const bool reserve = ship && BattleTankListData::get().isReserveByTankSID(sid);
    row.node("img_yirenming" + suffix).setVisible(ship && !reserve);
    row.node("txt_yirenming" + suffix).setVisible(ship && !reserve);
    row.node("img_reserve" + suffix).setVisible(reserve);
    row.node("txt_reserve" + suffix).setVisible(reserve);
    if (!ship) return;
    row.image("img_nation_tank").setPicture(IconInfo::getCaptainFlagImage(ship->country));
    CaptainLook::showShipName(row.text("txt_zhihui2"), tankid);
}

}  // namespace

// The appointment row.

CaptainChangeItem::CaptainChangeItem(std::string tankid)
    : ViewBaseLogic("shipmaster/shipmasternode1"), tankid_(std::move(tankid)) {}

void CaptainChangeItem::initEventListener() {
    // Redraws from the copy of the record kept in entry_; the ship and the piece count are read
    // from the model again.
    registerEventListener<event::refreshCaptainInfo>([this] { show(); });
}

void CaptainChangeItem::UpdateInfo(const ChangeEntry& entry, int) {
    entry_ = entry;
    show();
}

void CaptainChangeItem::show() {
    // An entry without a record is the row that leads to the shop. It returns early below, because
    // the rest of the method reads the record.
    const bool shopRow = !entry_.record;
    node("Panel_guide").setVisible(shopRow);
    node("Panel_main").setVisible(!shopRow);
    onClick("bg5", [] { Shop::OpenShop(Shop::_CAPTAIN); });
    if (shopRow) return;
    const pb::CaptainData& captain = *entry_.record;
    for (const char* name : {"Panel_jianglingyilan", "Panel_gaojijiegu", "img_clock", "txt_piece2", "txt_lv_sep",
                             "img_yirenming", "txt_yirenming", "img_reserve", "txt_reserve"}) {
        node(name).setVisible(false);
    }
    node("Panel_renminggenghuan").setVisible(true);
    node("txt_active_lv1").setVisible(false);
    node("txt_active_lv2").setVisible(false);
    const CaptainDataTemplate* row = CaptainDataTemplate::find(captain.captainid());
    if (!row) return;
    CaptainLook::showHead(node("head"), captain.captainid());
    CCX::transformTextWithKVs(text("txt_name"), CaptainLook::nameLine(captain.captainid()));
    text("txt_lv2").setString(std::to_string(captain.level()));
    text("txt_piece2")
        .setString(
            fmt::format("{}/{}", CaptainData::get().getPieceCountByCaptainID(captain.captainid()), row->pieceNum));
    const pb::TankData* ship = CaptainData::get().getTankByCaptainID(captain.captainid());
    // A commander without a ship is passed on as id 0 and an empty record id.
    showCommanded(*this, ship ? ship->tankid() : 0, ship ? ship->id() : "", "2");
    node("mark_tuijian").setVisible(CaptainRules::getIsMatch(captain.captainid(), tankid_));
    // The bonuses are judged against the ship this screen was opened for, not the one the
    // commander serves on now.
    CaptainLook::showBonuses(
        getView(), captain.captainid(),
        CaptainLook::bonusStates(CaptainRules::getConditionByCaptainID(captain.captainid(), tankid_)));
    // Both ids are copied into the handler, so it does not depend on entry_, which changes when
    // the row gets other data. The request's captainid field carries the record's id(), not the
    // table's captainid().
    onClick("btn_renming", [sid = captain.id(), tankid = tankid_] {
        pb::DceEquipCaptain request;
        request.set_captainid(sid);
        // Counted from 0; a ship off the battle line gives -1, which the server refuses.
        request.set_pos(BattleTankListData::get().GetTankPosByTankID(tankid).value_or(-1));
        sendRequest(request);
    });
}

// The appointment screen.

CaptainChange::CaptainChange(std::string tankid)
    : ViewBaseLogic("shipmaster/shipmasterchange"), tankid_(std::move(tankid)) {
    fullScene = true;
}

void CaptainChange::initNetListener() {
    registerNetListener<pb::DseEquipCaptain>([this](const pb::DseEquipCaptain& reply) {
        // A refusal leaves the screen open, so that another commander can be chosen.
        if (reply.res() != 0) return showTips(CaptainRules::getErrorInfo(reply.res()), kTipsRed);
        showTips(getLang("任命成功"));
        fill(node<CheckBox>("CheckBox_1").isSelected());
        postEvent(event::refreshTeamViewCaptain{});
        // Has no effect unless an overview with a live list is open.
        CaptainInfoHelper::updateInfo();
        closeView();
    });
}

void CaptainChange::initEventListener() {
    // A refresh keeps the pairing of the taps: ticked lists the free commanders only.
    registerEventListener<event::refreshCaptainInfo>([this] { fill(node<CheckBox>("CheckBox_1").isSelected()); });
}

void CaptainChange::onOpen() {
    CheckBox& filter = node<CheckBox>("CheckBox_1");
    filter.setSelected(false);
    onClick("btn_close", [this] { closeView(); });
    // A CaptainChangeItem cannot be built without the ship's id, so the list is given tankid_ for
    // its rows.
    list_ = make<TableViewLogic<ChangeEntry, CaptainChangeItem>>(*this, "Panel_12", ListSettings{}, tankid_);
    fill(true);
    filter.setSelected(true);
    // Assigned last, so that neither setSelected above can reach it. The box ends up ticked to
    // agree with the fill(true) before it: ticked means free commanders.
    filter.onChanged = [this](bool ticked) { fill(ticked); };
}

void CaptainChange::fill(bool freeOnly) {
    const CaptainData& model = CaptainData::get();
    std::vector<const pb::CaptainData*> records;
    if (freeOnly) {
        records = model.getUnEquipedCaptainList();
    } else {
        for (const pb::CaptainData& captain : model.getCaptainList()) records.push_back(&captain);
    }
    // The keys are worked out once for each record, not in each comparison. The pointers serve
    // within this call; the entries made below hold copies.
    std::vector<std::pair<SortKeys, const pb::CaptainData*>> keyed;
    for (const pb::CaptainData* captain : records) keyed.emplace_back(keysOf(*captain, tankid_), captain);
    std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) { return before(a.first, b.first); });
    std::vector<ChangeEntry> entries;
    for (const auto& [keys, captain] : keyed) entries.push_back({*captain, keys.isMatch == 1});
    // Counted before the shop row is added: five commanders show 5 although the list gets six
    // rows. With no commanders the shop row remains.
    text("txt_num2").setString(std::to_string(entries.size()));
    entries.push_back({});
    list_->reloadData(std::move(entries));
}

// The overview row.

CaptainInfoItem::CaptainInfoItem() : ViewBaseLogic("shipmaster/shipmasternode3") {}

void CaptainInfoItem::UpdateInfo(const InfoEntry& entry, int) {
    const pb::CaptainData& captain = entry.record;
    const CaptainDataTemplate* row = CaptainDataTemplate::find(captain.captainid());
    if (!row) return;
    const bool scout = TeamViewManager::get().isScouting();
    const CaptainData& model = CaptainData::get();
    CaptainLook::showHead(node("head"), captain.captainid());
    CCX::transformTextWithKVs(text("txt_name"), CaptainLook::nameLine(captain.captainid()));
    // The second number is the level of the player whose commanders are shown, the scouted one or
    // the user.
    text("txt_level")
        .setString(getLang("等级：%d/%d", model.getLevelByCaptainID(captain.captainid()),
                           scout ? model.getOtherPlayerLv() : PlayerData::get().level));
    int tankid = 0;
    // A row can be filled again with another commander; without this, one who has no ship would
    // keep the last ship's id and the button would open the wrong screen.
    tankSid_.clear();
    if (scout) {
        if (const pb::ScoutTank* ship = ScoutPlayerData::get().getTankDataByCaptain(captain.captainid())) {
            tankid = ship->tankid();
            tankSid_ = ship->id();
        }
    } else if (const pb::TankData* ship = model.getTankByCaptainID(captain.captainid())) {
        tankid = ship->tankid();
        tankSid_ = ship->id();
    }
    const TankDataTemplate* ship = TankDataTemplate::find(tankid);
    for (const char* name : {"txt_zhihui", "txt_zhihui2", "img_nation_tank"}) node(name).setVisible(ship);
    if (ship) {
        image("img_nation_tank").setPicture(IconInfo::getCaptainFlagImage(ship->country));
        CaptainLook::showShipName(text("txt_zhihui2"), tankid);
    }
    CaptainLook::showBonuses(getView(), captain.captainid(),
                             CaptainLook::bonusStates(CaptainRules::getConditionByCaptainID(captain.captainid())));
    node("btn_change").setVisible(!scout);
    node("txt_active_lv1").setVisible(false);
    node("txt_active_lv2").setVisible(false);
    onClick("btn_change", [this] {
        // tankSid_ is read at the tap, not when the handler is set. It holds the ship record's id,
        // which CaptainChange expects, not the table id in tankid.
        if (!tankSid_.empty()) openScreen<CaptainChange>(tankSid_);
    });
}

// The overview.

CaptainInfoHelper::CaptainInfoHelper() : ViewBaseLogic("shipmaster/shipmasterRenming") {
    fullScene = true;
}

void CaptainInfoHelper::updateInfo() {
    // The list can be gone while the screen is still open, since closeCaptianInfoPanel closes it
    // alone, and reload uses list_ unchecked.
    if (CaptainInfoHelper* overview = openOverview().get(); overview && overview->list_) overview->reload(true);
}

void CaptainInfoHelper::initEventListener() {
    registerEventListener<event::closeCaptianInfoPanel>([this] {
        if (!list_) return;
        list_->close();
        list_ = nullptr;
    });
}

void CaptainInfoHelper::onOpen() {
    openOverview() = this;
    BaseInfoHelper::showTopLeft(*this, {.title = "已任命将领"});
    BaseInfoHelper::showTopRight(*this);
    list_ = make<TableViewLogic<InfoEntry, CaptainInfoItem>>(*this, "Panel_captain_yirenming",
                                                             ListSettings{.emptyNote = "txt_empty"});
    reload(false);
}

void CaptainInfoHelper::onClose() {
    if (list_) list_->close();
    list_ = nullptr;
    // If a second overview has opened meanwhile, the reference is already to that one and must
    // stay.
    if (openOverview().get() == this) openOverview() = nullptr;
}

// Needs a live list_: onOpen calls it after making the list, and updateInfo tests for it first.
void CaptainInfoHelper::reload(bool holdPos) {
    std::vector<InfoEntry> entries;
    if (TeamViewManager::get().isScouting()) {
        for (const pb::CaptainData* captain : ScoutPlayerData::get().getAllCaptainData()) entries.push_back({*captain});
    } else {
        for (const AppointedCaptain& appointed : CaptainData::get().getEquipedCaptainList()) {
            entries.push_back({*appointed.captain});
        }
    }
    // Recounted on every reload, so that an appointment made from here shows at once.
    int active = 0;
    for (const InfoEntry& entry : entries) {
        active +=
            CaptainLook::bonusStates(CaptainRules::getConditionByCaptainID(entry.record.captainid())).activeCount();
    }
    // The total counts two bonuses for each commander: three commanders with 2, 1 and 0 active
    // show 3/6.
    text("txt_num_jihuo2").setString(fmt::format("{}/{}", active, 2 * entries.size()));
    list_->reloadData(std::move(entries), holdPos);
}

}  // namespace zorvy
