/*
 * Fills the commander list, the retire list and the compose and fire grids, and sends the requests
 * that start from their entries. Each helper owns a table and builds its rows from CaptainData;
 * the row items draw them and handle the clicks. Choosing a menu sorts and remembers the order,
 * while a later update keeps the remembered places and the scroll position where the list has such
 * an order. Ticks for firing live in the model and not in the boxes. A helper needs init before it
 * shows anything, and close makes it idle again.
 */
#include "screens/captain/CaptainPanels.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/CaptainEvents.h"
#include "engine/widgets/CheckBox.h"
#include "model/fleet/BattleTankListData.h"
#include "model/gear/CaptainRules.h"
#include "model/player/BagData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/Shop.h"
#include "net/NetMessageSystem.h"
#include "protocol/ship.pb.h"
#include "routes/CaptainRoutes.h"
#include "screens/captain/CaptainConfirm.h"
#include "screens/captain/CaptainLook.h"
#include "screens/captain/CaptainUpgrade.h"
#include "tables/ShipTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr int kTopRank = CaptainData::CAPTAIN_MILITARY_MAX;
// What a red commander gives back beside his souls.
constexpr int kRedSouls = CaptainData::CAPTAIN_UPGRADE_SPIRIT_COST;
constexpr int kRedMedals = CaptainData::CAPTAIN_UPGRADE_RES_COST;

// These numbers are sent as the type of the retire request, so they are part of the message and
// cannot be renumbered here alone.
enum RetireType { kFire = 1, kRetire = 2, kSpecialFire = 3 };

// A commander without a table row counts as quality 1 and sorts low.
int qualityOf(int captainid) {
    const CaptainDataTemplate* row = CaptainDataTemplate::find(captainid);
    return row ? row->quality : 1;
}

int specialOf(int captainid) {
    // The question is asked of the first row, so the answer is the same at each rank. A number and
    // not a bool goes into the sort keys, where 1 comes before 0.
    return CaptainRules::getIsSpecialCaptain(CaptainData::getInitIdByCaptainId(captainid)) ? 1 : 0;
}

/// The retire and fire order: activity commanders, quality, rank and level first, then the lower template id.
void sortCanFireList(std::vector<const pb::CaptainData*>& list) {
    // The keys are compared from left to right and the larger comes first, so an activity
    // commander of quality 2 still stands before an ordinary one of quality 5. Only with all four
    // equal does the lower id decide.
    std::ranges::stable_sort(list, [](const pb::CaptainData* a, const pb::CaptainData* b) {
        const auto keys = [](const pb::CaptainData* c) {
            return std::tuple(specialOf(c->captainid()), qualityOf(c->captainid()), c->militaryrank(), c->level());
        };
        if (keys(a) != keys(b)) return keys(a) > keys(b);
        return a->captainid() < b->captainid();
    });
}

/// The commander list's order: appointed ones come first.
void sorCaptainList(std::vector<const pb::CaptainData*>& list) {
    const CaptainData& model = CaptainData::get();
    std::ranges::stable_sort(list, [&model](const pb::CaptainData* a, const pb::CaptainData* b) {
        const auto keys = [&model](const pb::CaptainData* c) {
            // The leading key is 2 for an appointed commander and 1 for the others, which puts him
            // first whatever his quality or rank.
            return std::tuple(model.getCaptainStatusByID(c->captainid()) ? 2 : 1, specialOf(c->captainid()),
                              qualityOf(c->captainid()), c->militaryrank(), c->level());
        };
        if (keys(a) != keys(b)) return keys(a) > keys(b);
        return a->captainid() < b->captainid();
    });
}

void retireRequest(const std::string& sid, int type) {
    pb::DceRetireCaptain request;
    request.add_id(sid);
    request.set_type(type);
    sendRequest(request);
}

}  // namespace

// A row of the commander list.

CaptainViewItem::CaptainViewItem() : ViewBaseLogic("shipmaster/shipmasternode1") {}

// Draws one row for either list: menu type 1 is the commander list, 3 the retire list. An entry
// without data is the guide row, which shows only its own panel and stops before the commander is
// read.
void CaptainViewItem::UpdateInfo(const CaptainRow& entry, int) {
    const std::optional<pb::CaptainData>& data = entry.data;
    data_ = data;
    menuType_ = entry.menuType;
    const CaptainData& model = CaptainData::get();
    node("Panel_guide").setVisible(!data);
    node("Panel_main").setVisible(data.has_value());
    node("Panel_renminggenghuan").setVisible(false);
    node("btn_renming").setVisible(false);
    // Bound before the early return, because the guide row needs this click too.
    onClick("bg5", [] { Shop::OpenShop(Shop::_CAPTAIN); });
    if (!data) return;
    const pb::CaptainData& captain = *data;
    node("Panel_jianglingyilan").setVisible(menuType_ == 1);
    node("Panel_gaojijiegu").setVisible(menuType_ == 3);
    text("txt_cost4").setString(std::to_string(CaptainData::CAPTAIN_RETIRE_COST));
    text("txt_cost2").setString(std::to_string(CaptainData::CAPTAIN_SPECIAL_FIRE_COST));
    const CaptainDataTemplate* row = CaptainDataTemplate::find(captain.captainid());
    if (!row) return;

    const int id = captain.captainid();
    CaptainLook::showHead(node("head"), id);
    CCX::transformTextWithKVs(text("txt_name"), CaptainLook::nameLine(id));
    text("txt_lv2").setString(std::to_string(captain.level()));

    const int rank = model.getMilitaryByID(id);
    const int needed = CaptainRules::getNeedPieceCount(id);
    const int held = model.getPieceCountByCaptainID(id);
    // The same test as on the detail screen: a next row in the table and a next rank have to
    // exist.
    const bool promotable = row->transformId > 0 && CaptainRules::getMilitaryByMilitaryID(rank + 1).has_value();
    Button& promote = button("btn_jinsheng");
    promote.setEnabled(promotable);
    promote.setBright(promotable);
    setButtonName("btn_jinsheng", promotable && rank + 1 == kTopRank ? "晋   阶" : "晋   升");
    bool dot = false;
    if (promotable) {
        text("txt_piece2").setString(fmt::format("{}/{}", held, needed));
        // The step to the top rank costs advanced souls and an item beside the pieces. Being short
        // of either only suppresses the red dot; the button stays enabled. With 40 pieces of 30
        // needed but too few souls, no dot appears.
        const bool redShort =
            rank + 1 == kTopRank &&
            (model.getSoulList().advspirit() < CaptainData::CAPTAIN_UPGRADE_SPIRIT_COST ||
             BagData::get().getPropCountByID(CaptainData::kAdvanceItem) < CaptainData::CAPTAIN_UPGRADE_RES_COST);
        dot = held >= needed && !redShort;
    } else {
        text("txt_piece2").setString(fmt::format("{}/MAX", held));
    }
    // Set in both cases, so a commander who can rise no further loses a dot shown earlier.
    promote.child("red_dot").setVisible(dot);

    const pb::TankData* ship = model.getTankByCaptainID(id);
    for (const char* name : {"txt_zhihui", "txt_zhihui2", "img_nation_tank"}) node(name).setVisible(ship != nullptr);
    if (ship) {
        image("img_nation_tank")
            .setPicture(IconInfo::getCaptainFlagImage(TankDataTemplate::findOrBlank(ship->tankid()).country));
        CaptainLook::showShipName(text("txt_zhihui2"), ship->tankid());
    }
    const std::optional<std::string> post = model.getTankSidByCaptainID(id);
    // The order of the test matters: the post is only read if there is one. A post in the reserve
    // shows the reserve badge in place of the appointed one.
    const bool reserve = post && BattleTankListData::get().isReserveByTankSID(*post);
    node("img_yirenming").setVisible(post && !reserve);
    node("txt_yirenming").setVisible(post && !reserve);
    node("img_reserve").setVisible(reserve);
    node("txt_reserve").setVisible(reserve);
    // The lock takes the place of the badges, so it is shown only without a post, and not in the
    // retire list.
    node("img_clock").setVisible(!post && menuType_ != 3);
    image("img_clock").setPicture(captain.islock() ? "ship_clock03.png" : "ship_clock04.png");

    // The retire list opens the detail as type 2, without the list's arrows; the commander list
    // opens it as type 1, which can be browsed.
    onClick(node("head"),
            [this, id] { open(route::CaptainDetail{.captainId = id, .openType = menuType_ == 3 ? 2 : 1}); });
    onClick("btn_jinsheng", [id] { openScreen<CaptainUpgrade>(id, 1); });
    onClick("btn_upgrade", [id] { openScreen<CaptainUpgrade>(id, 2); });
    // The handler keeps its own copy of the commander, as the reference into the row's entry may
    // not outlive this call.
    onClick("btn_tuiyi", [this, captain] { retire(captain); });
    onClick("btn_gaojijiegu", [this, captain] { specialFire(captain); });
}

// Works out what retiring brings, asks, and sends the request only after a yes. Too few diamonds
// end it with a tip, before the model is touched.
void CaptainViewItem::retire(const pb::CaptainData& captain) {
    if (PlayerData::get().cash < CaptainData::CAPTAIN_RETIRE_COST) return showTips(getLang("钻石不足"), kTipsRed);
    CaptainData& model = CaptainData::get();
    // The refund rules below are called without naming a commander, so the checked list has to
    // hold just this one by then. Earlier ticks are lost by this, even if the question is answered
    // with no.
    model.clearCheckedList();
    model.setCheckedList(captain.id());
    const CaptainSouls souls = CaptainRules::getSoulNumberCanGet(false);
    ConfirmFigures figures{.mode = ConfirmMode::Retire,
                           .gold = CaptainRules::getAllGoldUsed(),
                           .normalSoul = static_cast<std::int64_t>(souls.normal),
                           .specialSoul = static_cast<std::int64_t>(souls.advanced),
                           .captain = captain.captainid()};
    if (captain.militaryrank() >= kTopRank) {
        // At top rank the fixed return comes on top of the souls the rules already counted.
        figures.specialSoul += kRedSouls;
        figures.res = kRedMedals;
    }
    // Only the id is kept for the answer, so the question does not depend on this row still being
    // there.
    confirmCaptainAction(figures, [sid = captain.id()] { retireRequest(sid, kRetire); });
}

// Runs like retire, but the return is counted in pieces and no ordinary souls are asked for;
// advanced souls and medals appear only at top rank.
void CaptainViewItem::specialFire(const pb::CaptainData& captain) {
    if (PlayerData::get().cash < CaptainData::CAPTAIN_SPECIAL_FIRE_COST) return showTips(getLang("钻石不足"), kTipsRed);
    CaptainData& model = CaptainData::get();
    model.clearCheckedList();
    model.setCheckedList(captain.id());
    ConfirmFigures figures{
        .mode = ConfirmMode::SpecialFire,
        .gold = CaptainRules::getAllGoldUsed(),
        .allPiece = CaptainRules::getPieceNumberCanGet(CaptainRules::PieceRefund::PromotionsOnly, captain.id()),
        .captain = captain.captainid()};
    // The figure starts at 0 here, so it is set and not added to as in retire.
    if (captain.militaryrank() >= kTopRank) {
        figures.specialSoul = kRedSouls;
        figures.res = kRedMedals;
    }
    confirmCaptainAction(figures, [sid = captain.id()] { retireRequest(sid, kSpecialFire); });
}

// The commander list and the retire list.

void CaptainListHelper::init(ViewBaseLogic& viewLogic) {
    screen_ = &viewLogic;
    table_ = make<TableViewLogic<CaptainRow, CaptainViewItem>>(viewLogic, "Panel_list2");
}

void CaptainListHelper::setVisible(bool visible) {
    if (table_) table_->getTableView().setVisible(visible);
}

// Copies each record into its row, so the table does not depend on the model's pointers after this
// call.
void CaptainListHelper::show(const std::vector<const pb::CaptainData*>& records, bool holdPos) {
    if (!table_) return;
    std::vector<CaptainRow> rows;
    for (const pb::CaptainData* captain : records) rows.push_back({*captain, type_});
    // An empty commander list shows the row that leads to recruiting.
    if (rows.empty() && type_ == 1) rows.push_back({std::nullopt, type_});
    table_->reloadData(std::move(rows), holdPos);
}

// Called when the menu changes: sorts afresh and starts at the top. For the commander list it also
// records the order by id and the count of whole lists received, both of which updateInfo compares
// with later. A type other than 1 shows the commanders that can be fired.
void CaptainListHelper::updateMenuType(int mainType) {
    type_ = mainType;
    const CaptainData& model = CaptainData::get();
    std::vector<const pb::CaptainData*> list;
    if (type_ == 1) {
        for (const pb::CaptainData& captain : model.getCaptainList()) list.push_back(&captain);
        sorCaptainList(list);
        order_.clear();
        for (const pb::CaptainData* captain : list) order_.push_back(captain->id());
        wholeLists_ = model.getWholeListCount();
    } else {
        list = model.getCanFireList();
        sortCanFireList(list);
    }
    show(list, false);
}

// Redraws after a change of data. The commander list keeps its places, so one who has gained a
// level does not jump; the retire list is sorted again. Both hold the scroll position.
void CaptainListHelper::updateInfo() {
    if (!screen_) return;
    const CaptainData& model = CaptainData::get();
    std::vector<const pb::CaptainData*> rows;
    if (type_ == 1) {
        // A whole list from the server replaces the sorted one in its own order.
        if (wholeLists_ != model.getWholeListCount()) {
            // With the order emptied, the first loop below adds nothing and the second takes over
            // the whole list as the model has it.
            order_.clear();
            wholeLists_ = model.getWholeListCount();
        }
        // In the order of the last sort, with those who came since at the end.
        for (const std::string& sid : order_) {
            // A commander who has gone is no longer found and simply gives no row. From an order
            // a, b, c with b gone and d new, the rows become a, c, d.
            if (const pb::CaptainData* captain = model.getCaptainByCaptainSID(sid)) rows.push_back(captain);
        }
        for (const pb::CaptainData& captain : model.getCaptainList()) {
            if (std::ranges::find(order_, captain.id()) != order_.end()) continue;
            // Recorded at once, so a newcomer keeps this place at the next update.
            order_.push_back(captain.id());
            rows.push_back(&captain);
        }
    } else if (type_ == 3) {
        rows = model.getCanFireList();
        sortCanFireList(rows);
    } else {
        return;
    }
    show(rows, true);
}

// With the table and the screen cleared, show and updateInfo return at once until init is called
// again.
void CaptainListHelper::close() {
    if (table_) table_->close();
    table_ = nullptr;
    screen_ = nullptr;
    order_.clear();
    type_ = 1;
}

// An entry of the compose or fire grid.

CaptainComposeItem::CaptainComposeItem() : ViewBaseLogic("shipmaster/shipmasternode2") {}

void CaptainComposeItem::initEventListener() {
    registerEventListener<event::CaptainPieceUpdate>([this] {
        // The event can come before the item has been filled, and show reads entry_ without a test
        // of its own.
        if (!entry_) return;
        show();
        postEvent(event::CaptainRedPoint{});
    });
}

void CaptainComposeItem::UpdateInfo(const ComposeCell& entry, int) {
    entry_ = entry;
    show();
}

// Draws one cell for composing (menu 2) or firing (menu 4). Name, speciality and piece need come
// from the commander's first row, while rank, level and held pieces are asked for by the entry's
// own id.
void CaptainComposeItem::show() {
    const ComposeCell& entry = *entry_;
    const CaptainData& model = CaptainData::get();
    const int first = CaptainData::getInitIdByCaptainId(entry.captainid);
    const CaptainDataTemplate* row = CaptainDataTemplate::find(first);
    if (!row) return;
    CaptainLook::showHead(node("head"), entry.captainid);
    // Replaces the frames that showHead has just chosen by the table's quality with those of the
    // entry's quality, which for composing is that of the piece. It therefore has to follow
    // showHead.
    image("img_headframe").setPicture(CaptainRules::getHeadImgByQuality(entry.quality).small);
    image("img_pictureframe")
        .setPicture(IconInfo::getTankQualityBgImage(entry.quality, IconInfo::QualityBg::ItemFrame));
    const int rank = model.getMilitaryByID(entry.captainid);
    CCX::transformTextWithKVs(text("txt_name"), CaptainLook::nameLine(row->name, entry.quality, rank,
                                                                      model.getMilitaryByCaptainID(entry.captainid)));
    text("txt_shanchang2").setString(CaptainRules::getTankTypeByID(row->goodat));
    const int held = model.getPieceCountByCaptainID(entry.captainid);
    text("txt_piece2").setString(fmt::format("{}/{}", held, row->pieceNum));

    // The sub menu says what pays for a compose: 1 ordinary souls, 2 advanced souls, 3 the
    // commander's own pieces.
    const bool composing = entry.menu == 2;
    node("Panel_jiegu").setVisible(!composing);
    node("CheckBox_1").setVisible(!composing);
    node("txt_shanchang").setVisible(composing);
    node("txt_shanchang2").setVisible(composing);
    node("Panel_putonggaoji").setVisible(composing && entry.subMenu != 3);
    node("Panel_zhuanshuhecheng").setVisible(composing && entry.subMenu == 3);
    bool affordable = false;
    if (composing && entry.subMenu != 3) {
        node("img_soul").setVisible(entry.subMenu == 1);
        node("img_special_soul").setVisible(entry.subMenu == 2);
        text("txt_jianghunnum").setString(std::to_string(entry.count));
        const pb::DseCaptainChargeCount& souls = model.getSoulList();
        // Holding exactly the cost is enough. For a fire entry this stays false and has no effect,
        // as the three nodes below also require composing.
        affordable = (entry.subMenu == 1 ? souls.spirit() : souls.advspirit()) >= entry.count;
    } else if (composing) {
        affordable = held >= row->pieceNum;
    }
    node("img_keduihuan").setVisible(composing && affordable);
    node("txt_keduihuan").setVisible(composing && affordable);
    node("txt_shuliangbuzu").setVisible(composing && !affordable);
    if (!composing) {
        CheckBox& box = node<CheckBox>("CheckBox_1");
        const auto& checked = model.getCheckedList();
        // The box is set from the model's list, so a tick is still there after the grid has been
        // filled again.
        box.setSelected(std::ranges::find(checked, entry.sid) != checked.end());
        box.onChanged = [sid = entry.sid](bool ticked) {
            CaptainData& captains = CaptainData::get();
            if (ticked) {
                captains.setCheckedList(sid);
            } else {
                captains.delCheckedListBySID(sid);
            }
            // Posted after the list has changed, so that a listener reads the new set of ticks.
            postEvent(event::fireCaptain{});
        };
        text("txt_suipian2").setString(fmt::format("{}/{}", held, row->pieceNum));
        text("txt_lv").setString(getLang("等级%d", model.getLevelByCaptainID(entry.captainid)));
    }
    onClick("img_keduihuan", [this] { compose(); });
    onClick("Panel_1", [id = entry.captainid, composing] {
        // From the compose grid the detail opens as a template view (bottom type 3), from the fire
        // grid with bottom type 1, which shows the owned commander.
        open(route::CaptainDetail{.captainId = id, .openType = 2, .showBottomType = composing ? 3 : 1});
    });
}

void CaptainComposeItem::compose() {
    if (!entry_) return;
    const int id = CaptainData::getInitIdByCaptainId(entry_->captainid);
    const int subMenu = entry_->subMenu;
    // Copies id and sub menu and leaves the item out, since the cell may hold another entry by the
    // time the player answers.
    confirmCaptainAction({.mode = ConfirmMode::Compose, .captain = id}, [id, subMenu] {
        pb::DceChargeCaptain request;
        request.set_id(id);
        // True for both kinds of souls, false when pieces pay.
        request.set_spirit(subMenu != 3);
        if (subMenu == 3) {
            // The commander is noted before the request leaves, so the note is in place when the
            // reply arrives.
            CaptainData::get().clearTipsList();
            CaptainData::get().setTipsList(id);
        }
        sendRequest(request);
    });
}

// The compose and fire grids.

void CaptainComposeHelper::init(ViewBaseLogic& viewLogic) {
    screen_ = &viewLogic;
    CaptainData::get().getCaptainComposeList(CaptainData::ComposeCosts::AsKept);
    table_ = make<TableViewLogic<ComposeCell, CaptainComposeItem>>(viewLogic, "Panel_list", ListSettings{.slots = 0});
    // The grid starts on composing with ordinary souls. Both have to be set before listFor, which
    // chooses the list by them.
    menu_ = 2;
    subMenu_ = 1;
    list_ = listFor(true);
    reload(false);
}

void CaptainComposeHelper::setVisible(bool visible) {
    if (table_) table_->getTableView().setVisible(visible);
}

// Builds the cells for the current menu. With sorted true the costs are taken as kept and the
// order is made new; with false the costs are computed again and soul lists keep their recorded
// places. The fire list and the piece list ignore this and are sorted each time.
std::vector<ComposeCell> CaptainComposeHelper::listFor(bool sorted) {
    CaptainData& model = CaptainData::get();
    std::vector<ComposeCell> list;
    if (menu_ == 4) {
        std::vector<const pb::CaptainData*> fire = model.getCanFireList();
        sortCanFireList(fire);
        for (const pb::CaptainData* captain : fire) {
            list.push_back({captain->captainid(), qualityOf(captain->captainid()), 0, captain->id(), 4, subMenu_});
        }
        return list;
    }
    const CaptainComposeLists& lists =
        model.getCaptainComposeList(sorted ? CaptainData::ComposeCosts::AsKept : CaptainData::ComposeCosts::Recompute);
    if (subMenu_ == 3) {
        std::vector<CaptainCompose> exclusive = model.getExComposeList();
        const auto keys = [&model](const CaptainCompose& c) {
            const int pieces = model.getPieceCountByCaptainID(c.captainid);
            const int needed = CaptainDataTemplate::findOrBlank(c.captainid).pieceNum;
            // Those with enough pieces come first, then activity commanders, then quality, then
            // pieces held. So 30 of 30 stands before 90 of 100.
            return std::tuple(pieces >= needed ? 2 : 1, specialOf(c.captainid), c.piece ? c.piece->quality : 1, pieces);
        };
        std::ranges::stable_sort(exclusive, [&keys](const CaptainCompose& a, const CaptainCompose& b) {
            if (keys(a) != keys(b)) return keys(a) > keys(b);
            return a.captainid < b.captainid;
        });
        for (const CaptainCompose& c : exclusive)
            list.push_back({c.captainid, c.piece ? c.piece->quality : 1, 0, {}, 2, 3});
        return list;
    }
    std::vector<CaptainCompose> souls = subMenu_ == 1 ? lists.normal : lists.advanced;
    if (sorted) {
        // The dearest comes first, and with equal costs the lower id.
        std::ranges::stable_sort(souls, [](const CaptainCompose& a, const CaptainCompose& b) {
            if (a.count != b.count) return a.count > b.count;
            return a.captainid < b.captainid;
        });
        order_.clear();
        for (const CaptainCompose& c : souls) order_.push_back(c.captainid);
    } else {
        // The costs change, the places stay until the list is chosen again.
        std::ranges::stable_sort(souls, [this](const CaptainCompose& a, const CaptainCompose& b) {
            // An id that is not in the recorded order gets the position past its end and so goes
            // last. With the order 7, 3, 9 and a new 4, the result is 7, 3, 9, 4.
            const auto at = [this](int id) { return std::ranges::find(order_, id) - order_.begin(); };
            return at(a.captainid) < at(b.captainid);
        });
    }
    for (const CaptainCompose& c : souls) {
        list.push_back({c.captainid, c.piece ? c.piece->quality : 1, c.count, {}, 2, subMenu_});
    }
    return list;
}

void CaptainComposeHelper::reload(bool holdPos) {
    if (table_) table_->reloadData(list_, holdPos);
}

// Refreshes the cells in place: costs are computed again, but neither the order of the soul lists
// nor the scroll position changes.
void CaptainComposeHelper::updateInfo() {
    if (!table_) return;
    list_ = listFor(false);
    reload(true);
    postEvent(event::fireCaptain{});
}

// The costs have to be computed before the sorted list is built, because listFor(true) takes them
// as kept and would otherwise order by the old ones.
void CaptainComposeHelper::updateMenuType(int menuIdx, int subIdx) {
    menu_ = menuIdx;
    subMenu_ = subIdx;
    if (!table_) return;
    // The costs follow the composes counted since the lists were built, and the new order follows the costs.
    CaptainData::get().getCaptainComposeList(CaptainData::ComposeCosts::Recompute);
    list_ = listFor(true);
    reload(false);
    postEvent(event::fireCaptain{});
}

// Ticks the commanders of the given qualities among those that can be fired. Ticks already set are
// not removed, and an empty list of qualities only redraws. The boxes read the model, so
// updateInfo has to come after the ticking.
void CaptainComposeHelper::updateFireChecked(const std::vector<int>& qualities) {
    CaptainData& model = CaptainData::get();
    for (const int quality : qualities) {
        for (const pb::CaptainData* captain : model.getCanFireList()) {
            if (qualityOf(captain->captainid()) == quality) model.setCheckedList(captain->id());
        }
    }
    updateInfo();
}

// Leaves the helper without table and lists, so later updates return early; init chooses the menu
// anew.
void CaptainComposeHelper::close() {
    if (table_) table_->close();
    table_ = nullptr;
    screen_ = nullptr;
    list_.clear();
    order_.clear();
    menu_ = 1;
    subMenu_ = 1;
}

}  // namespace zorvy
