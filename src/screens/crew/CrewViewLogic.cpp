/*
 * Runs the crew hall, whose four tabs share one source list and two tables: one for owned and
 * retiring crews, the other for pieces and dismissals. Entering a panel creates a fresh source,
 * fills it from the crew store and loads it into the table. Later store events update that same
 * source in place, reload the table and then announce the change, so that screens opened from the
 * list can follow it. Clicks in the list come back as events that carry a panel number and an
 * index counted from 1.
 */
#include "screens/crew/CrewViewLogic.h"

#include <fmt/format.h>

#include <algorithm>

#include "components/frame/BaseInfoHelper.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/CrewEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/gear/CrewRules.h"
#include "model/player/PlayerData.h"
#include "net/NetMessageSystem.h"
#include "routes/CommonRoutes.h"
#include "routes/FleetRoutes.h"
#include "routes/Router.h"
#include "screens/crew/CrewDetailViewLogic.h"
#include "screens/crew/CrewUpgradeViewLogic.h"

namespace zorvy {
namespace {

constexpr int kDismiss = 2;
// Selecting a crew of this quality or higher adds a warning before the usual confirmation in
// fire().
constexpr int kWarnedQuality = 5;
constexpr int kCrewListMode = 5;
constexpr const char* kNoneToFire = "当前没有可解雇船员";

std::vector<CrewEntry> entriesOf(const CrewData::List& list) {
    std::vector<CrewEntry> entries;
    for (const CrewItem& item : list) entries.push_back(entryOf(item));
    return entries;
}

// Builds one entry for each kind of piece, with the number held. The pieceId matters later, as
// refreshPanel() uses it to match old entries with new counts.
std::vector<CrewEntry> pieceEntries() {
    std::vector<CrewEntry> entries;
    for (const CrewPieceItem& piece : CrewData::get().getCrewPieceList()) {
        entries.push_back({.itemType = CrewFromType::piece,
                           .crewid = piece.row->CrewId,
                           .pieceId = piece.row->id,
                           .count = piece.count});
    }
    return entries;
}

}  // namespace

CrewViewLogic::CrewViewLogic() : ViewBaseLogic("sailor/sailor", BASE_II_LYAER) {}

void CrewViewLogic::initNetListener() {
    registerNetListener<pb::DseCrewCharge>([](const pb::DseCrewCharge& reply) {
        if (reply.res() != 0) return CrewRules::showErrorTips(reply.res());
        showTips(getLang("合成成功"));
    });
    // Retiring and dismissing share this reply, so the panel open when it arrives decides the tip.
    // If the player has moved to another panel by then, no success tip appears. The diamonds are
    // redrawn only after a retirement.
    registerNetListener<pb::DseCrewReduce>([this](const pb::DseCrewReduce& reply) {
        if (reply.res() != 0) return CrewRules::showErrorTips(reply.res());
        if (panel_ == kRetire) {
            showTips(getLang("退役成功"));
            showDiamonds();
        } else if (panel_ == kFire) {
            showTips(getLang("解雇成功"));
        }
    });
}

void CrewViewLogic::initEventListener() {
    registerEventListener<event::ShowCrewDetail>(
        [this](const event::ShowCrewDetail& shown) { openFromList(shown.index, shown.where, std::nullopt); });
    registerEventListener<event::ShowCrewRankAndLevelUp>(
        [this](const event::ShowCrewRankAndLevelUp& shown) { openFromList(shown.index, shown.where, shown.upType); });
    registerEventListener<event::CrewInfoUpdate>([this] { refreshPanel(); });
    registerEventListener<event::CrewPieceInfoUpdate>([this] { refreshPanel(); });
    registerEventListener<event::CrewTypeClear>([this] { refreshPanel(); });
    registerEventListener<event::CrewFireSelectEvent>([this](const event::CrewFireSelectEvent& ticked) {
        // The index counts from 1, so a tick on index 3 changes entries[2]. Ticks that arrive
        // while another panel is open are dropped, because source_ then holds a different list.
        if (panel_ != kFire || ticked.index < 1 || ticked.index > std::ssize(source_->entries)) return;
        // The tick is kept in the source and not just in the table, since selectedIds() reads it
        // from there for the badge total and the request.
        source_->entries[ticked.index - 1].selected = ticked.selected;
        double_->setItems(source_->entries);
        showBadges();
    });
}

void CrewViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "乘 员", std::nullopt);
    onClick("btn_help", [this] {
        const int topic = panel_ == kCrews    ? EXPLAIN_ID::CrewList
                          : panel_ == kRetire ? EXPLAIN_ID::CrewRetire
                                              : EXPLAIN_ID::CrewFire;
        postEvent(event::Explain_Show{topic});
    });
    showDiamonds();
    onClick("btn_equip", [] { postEvent(event::TeamView_OpenView{.mT = kCrewListMode}); });
    onClick("btn_compose_all", [this] { composeAll(); });
    onClick("btn_quality", [this] { chooseByQuality(); });
    onClick("btn_fire", [this] { fire(); });
    // Tabs count from 0 and panels from 1, so tab 0 opens kCrews and tab 1, which carries the red
    // dot, opens kCompose.
    tabs_ = make<TabGroup>(*this, std::vector<std::string>{"tab_1", "tab_2", "tab_3", "tab_4"},
                           [this](int tab) { enterPanel(tab + 1); });
    tabs_->getTab(1).child("red_dot").setVisible(CrewData::get().isCrewRedTipsAvailable());
    single_ = make<TableViewLogic<CrewEntry, CrewListBIgItemViewLogic>>(*this, "Panel_ListCrew");
    double_ = make<TableViewLogic<CrewEntry, CrewListSmallItemViewLogic>>(*this, "Panel_ListCompose",
                                                                          ListSettings{.slots = 0});
    source_ = make<CrewSource>();
    // Has to come after both tables are made, because entering a panel hides one and fills the
    // other.
    enterPanel(kCrews);
}

void CrewViewLogic::onClose() {
    source_->entries.clear();
}

void CrewViewLogic::enterPanel(int panel) {
    // Choosing the open panel again does nothing, so its list and any ticks in it survive.
    if (panel == panel_) return;
    for (int bar = kCrews; bar <= kFire; ++bar) node(fmt::format("bar_{}", bar)).setVisible(bar == panel);
    // The hints start at the compose panel because the crews panel has none; reloadTable() shows
    // the right one again if the new list is empty.
    for (int hint = kCompose; hint <= kFire; ++hint) node(fmt::format("txt_empty_{}", hint)).setVisible(false);
    panel_ = panel;
    // The screens opened from the panel before follow its list; a new panel has a list of its own.
    source_ = make<CrewSource>();
    // Panel numbers double as CrewFromType values, so the two enums must stay in step:
    // openFromList() compares the number in an event with panel_, and opened screens compare it
    // with their own.
    source_->where = static_cast<CrewFromType>(panel);
    rebuildList();
    reloadTable(false);
}

// Replaces the entries as a whole, which drops ticks and the guide entry added by reloadTable().
// The source object itself stays the same, so screens that share it see the new list.
void CrewViewLogic::rebuildList() {
    node("btn_help").setVisible(panel_ != kCompose);
    CrewData& crews = CrewData::get();
    switch (panel_) {
        case kCrews: source_->entries = entriesOf(crews.getCrewListForCrewView()); break;
        case kCompose: source_->entries = pieceEntries(); break;
        case kRetire: source_->entries = entriesOf(crews.getCrewListForRetireView()); break;
        case kFire: source_->entries = entriesOf(crews.getCrewListForFireView()); break;
        default: break;
    }
}

void CrewViewLogic::reloadTable(bool holdPosition) {
    single_->getTableView().setVisible(false);
    double_->getTableView().setVisible(false);
    const bool empty = source_->entries.empty();
    switch (panel_) {
        case kCrews: {
            // Counted before the guide entry goes in: with 12 crews the table gets 13 entries and
            // the label still says 12. The entries must be rebuilt before each reload of this
            // panel, or a second guide entry would be added and the first one counted.
            const int count = static_cast<int>(source_->entries.size());
            source_->entries.push_back(guideEntry());
            single_->getTableView().setVisible(true);
            single_->reloadData(source_->entries, holdPosition);
            text("txt_count").setString(fmt::format("{}/{}", count, CrewData::CrewBagLimit));
            break;
        }
        case kCompose:
            double_->getTableView().setVisible(true);
            tabs_->getTab(1).child("red_dot").setVisible(CrewData::get().isCrewRedTipsAvailable());
            double_->reloadData(source_->entries, holdPosition);
            node("txt_empty_2").setVisible(empty);
            break;
        case kRetire:
            single_->getTableView().setVisible(true);
            single_->reloadData(source_->entries, holdPosition);
            node("txt_empty_3").setVisible(empty);
            break;
        case kFire:
            double_->getTableView().setVisible(true);
            double_->reloadData(source_->entries, holdPosition);
            node("txt_empty_4").setVisible(empty);
            // The list has just been rebuilt whenever this runs, so earlier ticks are gone and the
            // total starts again from 0.
            text("txt_badges").setString("0");
            break;
        default: break;
    }
}

void CrewViewLogic::refreshPanel() {
    // Until the first panel is entered there is no source to refresh.
    if (panel_ == kNone) return;
    if (panel_ == kCompose) {
        // The list keeps its entries and their order while the player composes.
        const std::vector<CrewEntry> now = pieceEntries();
        for (CrewEntry& entry : source_->entries) {
            // Entries are matched by pieceId: one that had 30 pieces and now has 10 shows 10, and
            // one whose pieces are used up stays in the list with 0. A kind of piece gained
            // meanwhile is added only when the panel is entered again.
            const auto held = std::ranges::find(now, entry.pieceId, &CrewEntry::pieceId);
            entry.count = held == now.end() ? 0 : held->count;
        }
    } else {
        rebuildList();
    }
    reloadTable(true);
    // Posted last, so that listeners find the updated entries in the source they share.
    postEvent(event::CrewInfoSynchronization{static_cast<int>(panel_)});
}

// Opens the upgrade screen if upType is given and the detail screen otherwise. The event must name
// the open panel, and the index must lie between 1 and crewCount(). The opened screen receives the
// source by reference, so it follows later refreshes of this panel.
void CrewViewLogic::openFromList(int index, int where, std::optional<int> upType) {
    if (where < kCrews || where > kFire || where != panel_) return;
    if (index < 1 || index > source_->crewCount()) return;
    CrewScreenData data{.where = static_cast<CrewFromType>(where), .index = index, .sourceList = source_};
    if (upType) {
        data.upType = *upType;
        openScreen<CrewUpgradeViewLogic>(data);
    } else {
        openScreen<CrewDetailViewLogic>(data);
    }
}

void CrewViewLogic::composeAll() {
    // The red dot's condition doubles as the test for enough pieces, so the button and the dot
    // agree.
    if (!CrewData::get().isCrewRedTipsAvailable()) return showTips(getLang("碎片不足，无法合成"));
    if (CrewData::get().isCrewBagFull()) return showTips(getLang("乘员数量达到上限"));
    pb::DceCrewCharge request;
    request.set_crewid(1);
    request.set_auto_(true);
    sendRequest(request);
}

std::vector<std::string> CrewViewLogic::selectedIds() const {
    std::vector<std::string> ids;
    for (const CrewEntry& entry : source_->entries) {
        if (entry.selected) ids.push_back(entry.sid);
    }
    return ids;
}

void CrewViewLogic::showBadges() {
    text("txt_badges").setString(fmt::format("{}", CrewData::get().getFireDropItemBySIDList(selectedIds()).badges));
}

void CrewViewLogic::showDiamonds() {
    text("txt_diamonds").setString(formatNum(PlayerData::get().cash, ",", 6));
}

void CrewViewLogic::chooseByQuality() {
    if (source_->entries.empty()) return showTips(getLang(kNoneToFire));
    open(route::ChooseByQuality{
        .onChosen = guard([this](const std::vector<int>& unticked, const std::vector<int>& ticked) {
            // The player may have changed panels before the choice comes back, and source_ would
            // then be another list.
            if (panel_ != kFire) return;
            for (CrewEntry& entry : source_->entries) {
                const int quality = CrewDataTemplate::findOrBlank(entry.crewid).quality;
                // Qualities named in neither list keep the ticks set by hand. The second test runs
                // last, so a quality in both lists would end up unticked.
                if (std::ranges::count(ticked, quality) > 0) entry.selected = true;
                if (std::ranges::count(unticked, quality) > 0) entry.selected = false;
            }
            double_->reloadData(source_->entries, true);
            showBadges();
        }),
        .highest = 4});
}

void CrewViewLogic::fire() {
    if (source_->entries.empty()) return showTips(getLang(kNoneToFire));
    const std::vector<std::string> ids = selectedIds();
    if (ids.empty()) return showTips(getLang("请先选中要被解雇的船员"));
    const CrewReturns returns = CrewData::get().getFireDropItemBySIDList(ids);
    text("txt_badges").setString(fmt::format("{}", returns.badges));
    // The ids and returns are copied into the callbacks, which run after fire() has ended. The
    // request therefore names exactly the crews counted in the question, even if ticks change
    // meanwhile.
    const auto confirm = [ids, returns] {
        open(route::PopTankOptConfirm{.title = getLang("解雇乘员"),
                                      .question = getLang("解雇选中的%d名乘员，将返还：", ids.size()),
                                      .ret = crewReturnRewards(returns),
                                      .cbYes = [ids] {
                                          pb::DceCrewReduce request;
                                          for (const std::string& id : ids) request.add_id(id);
                                          request.set_type(kDismiss);
                                          sendRequest(request);
                                      }});
    };
    // One ticked crew of quality 5 or more is enough for the extra dialog. Its right button leads
    // on to the normal confirmation, so nothing is sent until the player has agreed twice.
    const bool warned = std::ranges::any_of(source_->entries, [](const CrewEntry& entry) {
        return entry.selected && CrewDataTemplate::findOrBlank(entry.crewid).quality >= kWarnedQuality;
    });
    if (!warned) return confirm();
    createDiagBase({.title = getLang("温馨提示"), .content = "%s", .rightCallback = confirm},
                   {{getLang("Are_you_sure_you_want_to_sell_them"), kTipsRed}});
}

}  // namespace zorvy
