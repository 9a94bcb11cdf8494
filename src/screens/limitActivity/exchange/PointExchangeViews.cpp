#include "screens/limitActivity/exchange/PointExchangeViews.h"

#include <algorithm>
#include <type_traits>

#include "components/items/Comp_ItemIconNode.h"
#include "components/picker/LASelectNumberViewLogic.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/widgets/Panel.h"
#include "model/activity/ActivityType.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "protocol/func_switch.pb.h"
#include "tables/ExchangeTables.h"

namespace zorvy {
namespace {

/// The goods that glow in the super exchange.
constexpr int kAceAgentOrder = 1005;
/// The commander exchange's rows stand on a plate of their own.
constexpr std::string_view kCaptainRowPlate = "captainExchange-plan.png";
/// The box exchange's rows stand this much further apart than the other lists' rows.
constexpr float kBoxRowSpacing = 20;

const PointExchangeKind kSuper{ActivityType::TYPE_POINT_EXCHANGE, SelectType::SuperExchange,
                               &ExchangeActivities::_superExhangeData, "兑换已达上限", false};
const PointExchangeKind kBox{ActivityType::TYPE_BOXEXCHANGE, SelectType::BoxExchange,
                             &ExchangeActivities::_boxExchangeData, "兑换次数已达上限", true};
const PointExchangeKind kCaptain{ActivityType::TYPE_CAPTAINEXCHANGE, SelectType::CaptainExchange,
                                 &ExchangeActivities::_captainExhangeData, "兑换已达上限", true};

const ExchangeActivities::Exchange& stateOf(const PointExchangeKind& kind) {
    return ExchangeActivities::get().*kind.state;
}

std::int64_t timesLeft(const PointExchangeRow& row) {
    return std::int64_t{row.offer.timeslimit} - Shop::timesExchanged(row.kind->pickerType, row.offer.id);
}

/// The checks of a row's exchange button, and then the picker.
void exchange(const PointExchangeRow& row) {
    if (LimitActivityManager::get().GetLaCDByID(row.kind->activity) <= 0) return showTips(getLang("活动已结束"));
    if (row.offer.costscore > stateOf(*row.kind).score) return showTips(getLang("积分不足"));
    if (row.offer.timeslimit > 0 && timesLeft(row) <= 0) return showTips(getLang(row.kind->timesUp));
    LASelectNumberViewLogic& picker = openScreen<LASelectNumberViewLogic>(row.offer, row.kind->pickerType);
    ExchangeActivities::get()._buyViewLogic = [picker = Weak<LASelectNumberViewLogic>(picker)] {
        if (LASelectNumberViewLogic* open = picker.get()) open->closeView();
    };
}

Comp_ItemIconNode& showGoods(Node& place, const PointExchangeRow& row) {
    Comp_ItemIconNode& icon = itemIcon(place);
    icon.UpdateInfo(row.offer.goods);
    icon.setAroundEffect(row.glows);
    return icon;
}

template <class Row>
std::vector<PointExchangeRow> rowsOf(const PointExchangeKind& kind, int Row::*sort, bool (*glows)(const Row& row)) {
    std::vector<const Row*> rows;
    for (const Row& row : Row::all()) rows.push_back(&row);
    std::ranges::stable_sort(rows, {}, [sort](const Row* row) { return row->*sort; });
    std::vector<PointExchangeRow> listed;
    for (const Row* row : rows) listed.push_back({&kind, PointsOffer::of(*row), glows(*row)});
    return listed;
}

}  // namespace

std::vector<PointExchangeRow> superExchangeRows() {
    return rowsOf<SuperExchangeTemplate>(kSuper, &SuperExchangeTemplate::sort, [](const SuperExchangeTemplate& row) {
        return row.type == RewardKind::Item && row.item == kAceAgentOrder;
    });
}

std::vector<PointExchangeRow> boxExchangeRows() {
    return rowsOf<BoxExchangeTemplate>(kBox, &BoxExchangeTemplate::sortID,
                                       [](const BoxExchangeTemplate& row) { return row.isflash > 0; });
}

std::vector<PointExchangeRow> captainExchangeRows() {
    return rowsOf<CaptainExchangeTemplate>(kCaptain, &CaptainExchangeTemplate::sortID,
                                           [](const CaptainExchangeTemplate&) { return false; });
}

// Rows.

LA_PointExchangeNode::LA_PointExchangeNode() : ViewBaseLogic("limitActivity/LimitActivity_PointExchangeNode") {}

void LA_PointExchangeNode::UpdateInfo(const PointExchangeRow& row, int) {
    showGoods(node("itemNode"), row).setNameVisible(false);
    text("Text_desc").setString(row.offer.name);
    text("Text_desc").setColor(LimitActivityManager::getColorByID(row.offer.goods.id, row.offer.goods.type));
    text("Text_point").setString(getLang("消耗积分：%d", row.offer.costscore));
    const bool limited = row.offer.timeslimit > 0;
    const std::int64_t left = limited ? timesLeft(row) : 0;
    text("Text_15").setVisible(limited);
    text("Text_15").setString(left > 0 ? getLang("剩余兑换次数：%d", left) : getLang("兑换已达上限"));
    onClick("Button_exchange", [row] { exchange(row); });
}

void LA_CaptainExchangeNodeViewLogic::UpdateInfo(const PointExchangeRow& row, int index) {
    LA_PointExchangeNode::UpdateInfo(row, index);
    if (auto* plate = dynamic_cast<Panel*>(&getView())) plate->setBackground(kCaptainRowPlate);
}

LA_BoxExchangeNodeViewLogic::LA_BoxExchangeNodeViewLogic()
    : ViewBaseLogic("limitActivity/LimitActivity_BoxScoreExchangeNodeView") {}

void LA_BoxExchangeNodeViewLogic::initEventListener() {
    registerEventListener<event::LA_BoxExchangeData>([this] {
        if (row_.kind) updateTimes();
    });
}

void LA_BoxExchangeNodeViewLogic::UpdateInfo(const PointExchangeRow& row, int) {
    row_ = row;
    Comp_ItemIconNode& icon = showGoods(node("Sprite_bg"), row);
    text("Text_name").setString(icon.nameLabel().getString());
    text("Text_name").setColor(icon.nameLabel().getColor());
    icon.setNameVisible(false);
    text("Text_des").setString(getLang("消耗积分：%d", row.offer.costscore));
    updateTimes();
    onClick("Button_exchange", [row] { exchange(row); });
}

void LA_BoxExchangeNodeViewLogic::updateTimes() {
    const bool limited = row_.offer.timeslimit != -1;
    text("Text_exchangeTimes").setVisible(limited);
    if (limited)
        text("Text_exchangeTimes").setString(getLang("剩余兑换次数：%d", std::max<std::int64_t>(timesLeft(row_), 0)));
}

// Screens.

template <class Cell>
PointExchangeViewLogic<Cell>::PointExchangeViewLogic(std::string layout, const PointExchangeKind& kind, Nodes nodes,
                                                     route::Shop::Page shop)
    : ViewBaseLogic(std::move(layout), BASE_II_LYAER), kind_(kind), nodes_(nodes), shop_(shop) {}

template <class Cell>
void PointExchangeViewLogic<Cell>::onOpen() {
    closeOnClick(nodes_.close);
    onClick(nodes_.getPoints, [shop = shop_] { Shop::OpenShop(shop); });
    if (Node* home = getView().findChild("btn_fanhuijidi_new")) {
        onClick(*home, [] { postEvent(event::MenuOpt_ClearVO{}); });
    }
    text(nodes_.score).setString("");
    text(nodes_.time).setString("");
    ListSettings settings{.emptyNote = "txt_empty"};
    if constexpr (std::is_same_v<Cell, LA_BoxExchangeNodeViewLogic>) settings.gap += kBoxRowSpacing;
    list_ = make<TableViewLogic<PointExchangeRow, Cell>>(*this, nodes_.list, std::move(settings));
}

template <class Cell>
void PointExchangeViewLogic<Cell>::updateTime() {
    const pb::FuncSwitchData* open = LimitActivityData::get().GetLimitActivityDataByID(kind_.activity);
    if (!open) return;
    text(nodes_.time)
        .setString(getLang("活动时间：%s - %s", Time::formatSec(open->start_time(), Time::DateForm::MonthDay),
                           Time::formatSec(open->end_time(), Time::DateForm::MonthToMinute)));
}

template <class Cell>
void PointExchangeViewLogic<Cell>::updateList() {
    std::vector<PointExchangeRow> rows = kind_.activity == ActivityType::TYPE_POINT_EXCHANGE ? superExchangeRows()
                                         : kind_.activity == ActivityType::TYPE_BOXEXCHANGE  ? boxExchangeRows()
                                                                                             : captainExchangeRows();
    list_->reloadData(std::move(rows), !list_->getItems().empty());
}

template <class Cell>
void PointExchangeViewLogic<Cell>::Update() {
    updateList();
    text(nodes_.score).setString(getLang("当前积分：%d", stateOf(kind_).score));
}

LA_PointExchangeViewLogic::LA_PointExchangeViewLogic()
    : PointExchangeViewLogic("limitActivity/LimitActivity_PointExchangeView", kSuper,
                             {"Text_1", "Text_2", "Panel_2", "Button_getPoint", "Button_1"}, Shop::_SPY) {}

void LA_PointExchangeViewLogic::initEventListener() {
    registerEventListener<event::LimitActivity_SuperExchangeUpdate>([this] { Update(); });
}

void LA_PointExchangeViewLogic::onOpen() {
    PointExchangeViewLogic::onOpen();
    updateTime();
    updateList();
}

LA_CaptainExchangeViewLogic::LA_CaptainExchangeViewLogic()
    : PointExchangeViewLogic("limitActivity/LimitActivity_shipmasterExchangeView", kCaptain,
                             {"Text_1", "Text_2", "Panel_2", "Button_getPoint", "Button_1"}, Shop::_CAPTAIN) {}

void LA_CaptainExchangeViewLogic::initEventListener() {
    registerEventListener<event::LACaptainExchangeUpdate>([this] { update(); });
}

void LA_CaptainExchangeViewLogic::onOpen() {
    PointExchangeViewLogic::onOpen();
    updateTime();
    updateList();
}

LA_BoxExchangeViewLogic::LA_BoxExchangeViewLogic()
    : PointExchangeViewLogic("limitActivity/LimitActivity_BoxScoreExchangeView", kBox,
                             {"Text_time", "Text_score", "Panel_box", "Button_getScore", "Button_close"},
                             Shop::_COMMON) {}

void LA_BoxExchangeViewLogic::initEventListener() {
    registerEventListener<event::LA_BoxExchangeData>([this] {
        Update();
        updateTime();
    });
}

void LA_BoxExchangeViewLogic::onOpen() {
    PointExchangeViewLogic::onOpen();
    watchTheEnd();
}

void LA_BoxExchangeViewLogic::watchTheEnd() {
    const auto over = [] { return LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_BOXEXCHANGE) < 0; };
    if (over()) return closeView();
    every(1, [this, over] {
        if (over()) closeView();
    });
}

}  // namespace zorvy
