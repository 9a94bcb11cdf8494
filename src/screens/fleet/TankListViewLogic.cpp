/*
 * Lists the player's ships in the first tab and ships to compose or exchange in the other three.
 * composing_ is the switch: empty means owned ships, otherwise it names the kind of offers, and
 * entries() builds the rows to match. With position_ set, the page serves to choose a ship for
 * that place and closes once the battle line has been set. Buttons only send requests or open
 * other pages; the list changes when events and replies refresh it.
 */
#include "screens/fleet/TankListViewLogic.h"

#include "components/fleet/ShipLook.h"
#include "components/items/CostRow.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/FleetEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/FormationData.h"
#include "model/fleet/TeamViewManager.h"
#include "model/gear/GearReplies.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "net/NetMessageSystem.h"
#include "routes/BagRoutes.h"
#include "routes/CampaignRoutes.h"
#include "routes/OpenIfBuilt.h"
#include "routes/Router.h"
#include "tables/PlayerTables.h"
#include "tables/ShipTables.h"
#include "tables/VipTables.h"

namespace zorvy {

namespace {

/// The tabs after the first.
constexpr ComposeKind kComposeTabs[] = {ComposeKind::Exclusive, ComposeKind::Normal, ComposeKind::Advanced};

RewardKind universalPartsOf(bool advanced) {
    return advanced ? RewardKind::AdvGenericParts : RewardKind::GenericParts;
}

// An offer with ndCharge is paid in universal parts at the exchange price, any other in the ship's
// own pieces. With 12 pieces held and a pieceCount of 30, the second kind reads "12/30" in the
// cell and is not covered.
Cost priceOf(const ComposeEntry& offer) {
    const TankInfo& ships = TankInfo::get();
    if (offer.ndCharge) {
        return costOf({universalPartsOf(offer.ndCharge->type == UniversalParts::Advanced), 0,
                       ships.getExchangePrice(*offer.ndCharge)});
    }
    return {{RewardKind::TankPiece, offer.pieceID, TankDataTemplate::findOrBlank(offer.tankid).pieceCount},
            ships.getTankPieceCountByID(offer.pieceID)};
}

}  // namespace

TankListViewLogic::TankListViewLogic(const route::TankList& wanted)
    : GuidedViewLogic("fleet/TankListView"), position_(wanted.position) {}

void TankListViewLogic::initNetListener() {
    registerNetListener(&TankListViewLogic::onDseChargeTank);
    registerNetListener<pb::DseLockTank>([this](const pb::DseLockTank&) { refreshView(); });
}

void TankListViewLogic::initEventListener() {
    registerEventListener<event::TankUpdate>([this] { refreshView(); });
    registerEventListener<event::TankPieceUpdate>([this] { refreshView(); });
    registerEventListener<event::UserDataUpdate>([this] { refreshView(); });
    // A page opened to fill one place is done at this point; the general list stays open for
    // further ships.
    registerEventListener<event::Team_SetBattleTank>([this] { position_ ? closeView() : refreshView(); });
}

void TankListViewLogic::onOpen() {
    showTopBar(position_ ? "选择战舰" : "船 坞");
    onClick("btn_sale", [] { open(route::TankOneKeySale{}); });
    // The list has to exist before the tabs are set up, because showTab() uses list_ without a
    // check.
    list_ = make<TableViewLogic<Entry>>(
        *this, "list", "fleet/ShipCell",
        [this](ViewBaseLogic& cell, const Entry& entry, int) {
            entry.sid.empty() ? fillOffer(cell, entry.offer) : fillShip(cell, entry.sid);
        },
        ListSettings{.slots = 0, .emptyNote = "txt_empty"});
    BaseInfoHelper::showTabs(*this,
                             {{"我的战舰", [this] { return showTab({}); }},
                              {"碎片合成", [this] { return showTab(kComposeTabs[0]); }},
                              {"普通兑换", [this] { return showTab(kComposeTabs[1]); }},
                              {"高级兑换", [this] { return showTab(kComposeTabs[2]); }}},
                             0);
}

// Sets composing_ first, since entries() and showStock() read it. The piece list is requested on
// each visit to a compose tab, but the rows are drawn at once from the data at hand and again on
// TankPieceUpdate.
bool TankListViewLogic::showTab(std::optional<ComposeKind> kind) {
    composing_ = kind;
    if (kind) TankInfo::get().reqTankPieceList();
    text("txt_empty")
        .setString(getLang(kind ? "暂无战舰碎片，可在精英战役中获得" : "没有可上阵的战舰，可在商城寻访获得"));
    list_->reloadData(entries());
    showStock();
    return true;
}

void TankListViewLogic::onRefresh() {
    list_->reloadData(entries(), true);
    showStock();
}

// GetMaxTankCount() serves here as the number of ships held; compose() compares the same value
// with the limit of the VIP row.
void TankListViewLogic::showStock() {
    std::string stock =
        getLang("战舰数量 %d/%d", TankInfo::get().GetMaxTankCount(), PlayerData::get().vipRow().tankNumber);
    // The exclusive tab has no common stock to show, as each of its offers is paid in pieces of
    // its own.
    if (composing_ && composing_ != ComposeKind::Exclusive) {
        const Reward parts{universalPartsOf(composing_ == ComposeKind::Advanced)};
        stock += fmt::format("　　{} {}", BagData::getDropInfo(parts).name, BagData::get().getObjCount(parts));
    }
    text("txt_stock").setString(stock);
    for (int tab = 0; tab < std::ssize(kComposeTabs); ++tab) {
        // The array leaves out the first tab, hence the shift by one: index 0, Exclusive, is tab
        // 1.
        BaseInfoHelper::showTabTip(*this, tab + 1, TankInfo::get().GetTankCompoundInfo(kComposeTabs[tab]).possible);
    }
}

std::vector<const pb::TankData*> TankListViewLogic::listedShips() const {
    const BattleTankListData& line = BattleTankListData::get();
    std::vector<const pb::TankData*> ships = TankInfo::get().getTankList();
    // Ships without a table row must go before the sort, which dereferences the result of find().
    // When a place is to be filled, ships already in the battle line go too.
    std::erase_if(ships, [&](const pb::TankData* ship) {
        return !TankDataTemplate::find(ship->tankid()) || (position_ && line.HasBatTankByID(ship->id()));
    });
    // The battle line first, then the best, and among equals those of which there are more to remould them with.
    std::ranges::stable_sort(ships, std::greater{}, [&line](const pb::TankData* ship) {
        const TankDataTemplate& row = *TankDataTemplate::find(ship->tankid());
        // The fields are compared from left to right, the larger first. A deployed ship of quality
        // 3 thus comes before a waiting one of quality 5; quality only decides when both are
        // deployed or both are not.
        return std::tuple(line.HasBatTankByID(ship->id()), row.quality, row.transformLevel, ship->level(),
                          TankInfo::get().getTankIdsByType(row.id).size(), row.id);
    });
    return ships;
}

std::vector<TankListViewLogic::Entry> TankListViewLogic::entries() const {
    std::vector<Entry> entries;
    if (composing_) {
        for (const ComposeEntry& offer : TankInfo::get().getTankChargeList(*composing_))
            entries.push_back({.offer = offer});
    } else {
        // A row keeps the sid rather than the pointer, so fillShip() looks the ship up afresh and
        // leaves the cell alone if it is gone.
        for (const pb::TankData* ship : listedShips()) entries.push_back({.sid = ship->id()});
    }
    return entries;
}

// A place given by the route is taken as it is, without looking at who holds it. Otherwise this
// finds the first place that is open at the player's level and empty: with 0 and 1 filled, 2
// closed and 3 open and empty, it gives 3. Without a result, fillShip() shows no deploy button and
// deploy() does nothing.
std::optional<int> TankListViewLogic::targetPosition() const {
    if (position_) return position_;
    for (int position = 0; position < TeamViewManager::TANK_MAX_NUM; ++position) {
        if (!PlayerData::get().levelRow().opensPlace(position)) continue;
        if (!isPresentId(BattleTankListData::get().GetTankIDByPos(position))) return position;
    }
    return std::nullopt;
}

void TankListViewLogic::fillShip(ViewBaseLogic& cell, const std::string& sid) {
    const pb::TankData* ship = TankInfo::get().getTankByID(sid);
    if (!ship) return;
    showShipCard(cell.getView(), TankDataTemplate::findOrBlank(ship->tankid()), ship->level());
    const BattleTankListData& line = BattleTankListData::get();
    const bool deployed = line.HasBatTankByID(sid);
    // Reserve is tested first, so a ship that counts as both is named a reserve, though its colour
    // and picture still follow deployed.
    cell.text("txt_state").setString(getLang(line.isReserveByTankSID(sid) ? "替补中" : deployed ? "出战中" : "待命"));
    cell.text("txt_state").setColor(deployed ? palette::good : palette::muted);
    cell.image("img_state").setPicture(ship->lock() ? "kit/lock" : deployed ? "icon/battle" : "icon/shipyard");
    cell.node("btn_compose").setVisible(false);
    cell.node("btn_deploy").setVisible(!deployed && targetPosition());
    onGuidedClick(cell.node("btn_deploy"), [this, sid] { deploy(sid); });
    onClick(cell.node("btn_card"), [this, sid] {
        // The cursor receives the list in the order shown here before the detail page opens with
        // CurrentList as its source.
        TankInfo::get().cursor.setTankItrWithList(listedShips(), sid);
        open(route::TankDetail{static_cast<int>(ShipListSource::CurrentList), sid});
    });
}

void TankListViewLogic::fillOffer(ViewBaseLogic& cell, const ComposeEntry& offer) {
    showShipCard(cell.getView(), TankDataTemplate::findOrBlank(offer.tankid), {});
    const Cost price = priceOf(offer);
    const bool needsVip = offer.vipLevel > PlayerData::get().viplevel;
    if (needsVip) cell.text("txt_level").setString(getLang("需要VIP%d", offer.vipLevel));
    // An exchange shows only its price, as the stock line already gives the parts held; composing
    // shows held and needed pieces together.
    cell.text("txt_state")
        .setString(offer.ndCharge ? std::to_string(price.price.count)
                                  : fmt::format("{}/{}", price.held, price.price.count));
    cell.text("txt_state").setColor(price.isCovered() ? palette::text : palette::bad);
    cell.image("img_state").setPicture(offer.ndCharge ? BagData::getDropInfo(price.price).icon : "icon/piece");
    cell.node("btn_deploy").setVisible(false);
    cell.setButtonName("btn_compose", offer.ndCharge ? "兑换" : "合成");
    // The button is only dimmed; compose() repeats both checks and answers the click with the
    // reason or the next page.
    cell.button("btn_compose").setBright(price.isCovered() && !needsVip);
    // The offer is captured by value, so a reload of the list cannot pull it from under the
    // handler. Showing the button undoes what fillShip() may have done to the same cell.
    onClick(cell.node("btn_compose"), [this, offer] { compose(offer); }).setVisible(true);
    onClick(cell.node("btn_card"), [offer] { open(route::TankShowOne{offer.tankid}); });
}

// Points the guide at the first deploy button in view, rows of larger y first and from left to
// right within a row. Buttons at (300, 500), (100, 500) and (100, 200) get the keys (-500, 300),
// (-500, 100) and (-200, 100), so the second one wins. With no button in view the target is null.
std::vector<GuidedViewLogic::Target> TankListViewLogic::guideTargets() {
    const Node* first = nullptr;
    const auto order = [](const Node& node) { return std::pair(-node.getWorldBox().y, node.getWorldBox().x); };
    for (const Ref<ViewBaseLogic>& cell : list_->getCells()) {
        const Node& deploy = cell->node("btn_deploy");
        // Only the origin of the button's box is tested, so a button partly outside the list still
        // counts if that corner is inside.
        const bool inView = deploy.isInScene() && deploy.isShown() &&
                            list_->getTableView().getWorldBox().contains(deploy.getWorldBox().origin());
        if (inView && (!first || order(deploy) < order(*first))) first = &deploy;
    }
    using namespace GuideType;
    return {{{TanListView_ChangeBtn, TanListView_ChangeBtn_2, TanListView_ChangeBtn_3}, first}};
}

void TankListViewLogic::deploy(const std::string& sid) {
    // Worked out anew at the click, since the battle line may have changed after the cell was
    // drawn.
    const std::optional<int> position = targetPosition();
    if (!position) return;
    pb::DceSetBattleTank request;
    request.set_teamid(FormationData::kDefaultTeam);
    request.set_tankid(sid);
    request.set_pos(*position);
    sendRequest(request);
}

// The checks run in the order VIP level, material, free space, and the first that fails ends the
// attempt. Missing pieces lead to the page of their sources, missing universal parts only to a
// tip, and a full dock to the sale page.
void TankListViewLogic::compose(const ComposeEntry& offer) {
    const Cost price = priceOf(offer);
    const std::string material = BagData::getDropInfo(price.price).name;
    if (offer.vipLevel > PlayerData::get().viplevel) return showTips(getLang("需要VIP%d", offer.vipLevel));
    if (!price.isCovered()) {
        return offer.ndCharge ? showTips(getLang("%s不足", material))
                              : openIfBuilt(route::TankPieceSources{offer.pieceID});
    }
    // Reaching the limit already counts as full: 50 ships of 50 are refused, 49 of 50 pass.
    if (TankInfo::get().GetMaxTankCount() >= PlayerData::get().vipRow().tankNumber) {
        showTips(getLang("战舰数量已达上限"));
        return open(route::TankOneKeySale{});
    }
    // Kept for onDseChargeTank(), which needs it when the reply carries no id.
    chargeAsked_ = offer.tankid;
    pb::DceChargeTank request;
    request.set_id(offer.tankid);
    if (offer.ndCharge) request.set_generic(true);
    // The dialog holds its own copy of the request, so what is sent on confirmation is what the
    // question described, even if the list has been refreshed meanwhile.
    open(route::PopTankOptConfirm{.title = getLang(offer.ndCharge ? "兑换战舰" : "合成战舰"),
                                  .question = getLang("确定消耗%d个%s吗？你将获得：", price.price.count, material),
                                  .ret = {{RewardKind::Tank, offer.tankid, 1}},
                                  .cbYes = [request] { sendRequest(request); }});
}

// The four texts belong to the codes from 1 on, so code 3 reports missing material; a refusal
// beyond them shows its number.
void TankListViewLogic::onDseChargeTank(const pb::DseChargeTank& reply) {
    if (toastIfRefused(reply.res(), {"战舰不存在", "战舰数量已达上限", "材料不足", "VIP等级不足"},
                       getLang("操作失败(%d)", reply.res()))) {
        return;
    }
    const int tankid = reply.has_id() ? reply.id() : chargeAsked_;
    showTips(getLang("获得战舰：%s", TankDataTemplate::findOrBlank(tankid).name));
    open(route::TankShowOne{tankid});
}

}  // namespace zorvy
