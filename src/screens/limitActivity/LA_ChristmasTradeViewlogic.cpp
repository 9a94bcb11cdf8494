/*
 * Lists exchanges of collected items for rewards, works out which ones the player can make now,
 * and sends them. `redraw` is the centre: it puts each row through `checkCanGet`, stores the
 * result in the row, updates the shared red flag and reloads the list, whose nodes enable their
 * button from that result. The counts of exchanges made live in `LuckActivities` and the items
 * held in `BagData`, so both replies write the counts first and redraw afterwards. `onOpen` needs
 * the activity id before it builds the list and asks the server for the counts.
 */
#include "screens/limitActivity/LA_ChristmasTradeViewlogic.h"

#include <algorithm>
#include <limits>

#include "components/items/Comp_ItemIconNode.h"
#include "components/picker/LASelectNumberViewLogic.h"
#include "components/popups/ExplainViewLogic.h"
#include "core/BroadcastManager.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Utils.h"
#include "core/events/MenuEvents.h"
#include "core/events/ViewEvents.h"
#include "model/activity/ActivityType.h"
#include "model/activity/LuckActivities.h"
#include "model/activity/Replies.h"
#include "model/player/BagData.h"
#include "protocol/func_switch.pb.h"
#include "routes/ActivityRoutes.h"
#include "routes/RewardRoutes.h"
#include "screens/limitActivity/DrawRecord.h"

namespace zorvy {
namespace {

constexpr float kSlotPitch = 93;
constexpr int kGoldKind = static_cast<int>(RewardKind::Gold);

// Looks up with `find`, as `[]` would add an entry; an exchange not in the map counts as made 0
// times.
int stored(int index) {
    const auto& made = LuckActivities::get()._treasureExchange;
    const auto found = made.find(index);
    return found == made.end() ? 0 : found->second;
}

int held(int itemId) {
    return BagData::get().getPropCountByID(itemId);
}

}  // namespace

LA_ChristmasTradeNode::LA_ChristmasTradeNode(int funcId)
    : ViewBaseLogic("limitActivity/LimitActivity_ChristmasTradeNode"), funcId_(funcId) {}

void LA_ChristmasTradeNode::UpdateInfo(const TradeRow& shown, int) {
    const TreasureExchangeTemplate& row = *shown.row;
    // Filling a node overwrites its labels and moves its slots, so the formats and the slot span
    // are taken on the first call and kept for later ones.
    if (timesFormat_.empty()) timesFormat_ = text("Text_times").getString();
    if (countFormat_.empty()) countFormat_ = node("slot_1").child<Label>("Text_count").getString();
    if (!slotSpan_) {
        slotSpan_.emplace(node("slot_1").getPosition().x,
                          node(fmt::format("slot_{}", TreasureExchangeTemplate::kSlots)).getPosition().x);
    }
    // The needed slots, centred as a group inside the span of the five.
    std::vector<int> shownSlots;
    for (int position = 1; position <= TreasureExchangeTemplate::kSlots; ++position) {
        const Reward need = row.slot(position);
        Node& slot = node(fmt::format("slot_{}", position));
        slot.setVisible(need.count > 0);
        node(fmt::format("plus_{}", position)).setVisible(false);
        if (need.count <= 0) continue;
        shownSlots.push_back(position);
        Comp_ItemIconNode& icon = itemIcon(slot.child("Node_icon"));
        icon.UpdateInfo({need.type, need.id, 0}, true);
        slot.child<Label>("Text_name").setString(BagData::getDropInfo(need).name);
        slot.child<Label>("Text_count")
            .setString(BroadcastManager::concatStr(countFormat_, {std::to_string(need.count)}));
    }
    // The laid-out span, taken before any row has moved the slots.
    const auto [first, last] = *slotSpan_;
    // The group is centred on the middle of the span. With outer slots at 100 and 472 and two
    // needs, the middle is 286 and the width 93, so the slots stand at 239.5 and 332.5 with the
    // plus at 286.
    const float width = (static_cast<float>(shownSlots.size()) - 1) * kSlotPitch;
    float x = (first + last) / 2 - width / 2;
    for (std::size_t i = 0; i < shownSlots.size(); ++i, x += kSlotPitch) {
        Node& slot = node(fmt::format("slot_{}", shownSlots[i]));
        slot.setPosition({x, slot.getPosition().y});
        if (i + 1 < shownSlots.size()) {
            Node& plus = node(fmt::format("plus_{}", shownSlots[i]));
            plus.setVisible(true);
            plus.setPosition({x + kSlotPitch / 2, plus.getPosition().y});
        }
    }
    Comp_ItemIconNode& reward = itemIcon(node("Node_reward"));
    reward.UpdateInfo(row.reward());
    // `times` of -1 means no limit and leaves the label blank; otherwise the label shows exchanges
    // made and allowed.
    text("Text_times")
        .setString(row.times == -1 ? ""
                                   : BroadcastManager::concatStr(
                                         timesFormat_, {std::to_string(stored(row.index)), std::to_string(row.times)}));
    Button& exchange = button("Button_exchange");
    // The tap handler keeps the id and the table row's pointer instead of `shown`, a reference
    // that may be gone by the time of the tap.
    const int funcId = funcId_;
    const TreasureExchangeTemplate* source = shown.row;
    onClick(exchange, [funcId, source] { LA_ChristmasTradeViewlogic::exchange(funcId, *source); });
    exchange.setEnabled(shown.canGet);
}

LA_ChristmasTradeViewlogic::LA_ChristmasTradeViewlogic()
    : ViewBaseLogic("limitActivity/LimitActivity_ChristmasTradeView", BASE_II_LYAER) {}

int LA_ChristmasTradeViewlogic::getCurActivityID() {
    const pb::FuncSwitchData* record = drawRecord(ActivityType::TYPE_TreasureExchange);
    return record ? record->id() : kFallbackId;
}

std::vector<std::string> LA_ChristmasTradeViewlogic::getCurActivityParam() {
    return drawParameters(drawRecord(ActivityType::TYPE_TreasureExchange));
}

int LA_ChristmasTradeViewlogic::variant() {
    // The first field, read as a number; the usual exchange when it is missing or no number.
    const std::vector<std::string> fields = getCurActivityParam();
    if (fields.empty() || !toNumber(fields.front())) return 1;
    return checkint(fields.front());
}

LA_ChristmasTradeViewlogic::CanGet LA_ChristmasTradeViewlogic::checkCanGet(int index) {
    const TreasureExchangeTemplate* row = TreasureExchangeTemplate::find(index);
    if (!row) return {false, -2, RewardKind::None};
    const int made = stored(index);
    // 64 bits keep the subtraction from overflowing before it is clamped. A limit of 5 with 3 made
    // leaves 2; an unlimited row gives a negative number, such as -4 after 3 exchanges, which
    // `exchange` doesn't treat as a cap.
    const std::int64_t left = std::int64_t{row->times} - made;
    CanGet result{false, static_cast<int>(std::clamp<std::int64_t>(left, INT32_MIN, INT32_MAX)), row->type};
    if (row->times != -1 && row->times <= made) return result;
    for (const Reward& need : row->needs()) {
        if (need.count > held(need.id)) return result;
    }
    result.can = true;
    return result;
}

// The scarcest item sets the limit: holding 7 where 2 are needed and 9 where 4 are needed allows 3
// and 2, so the result is 2. The starting maximum gives way to the first item counted; if none is
// counted, the result is 0.
int LA_ChristmasTradeViewlogic::getExchangeMax(int index) {
    const TreasureExchangeTemplate* row = TreasureExchangeTemplate::find(index);
    if (!row) return 0;
    int most = std::numeric_limits<int>::max();
    bool any = false;
    for (const Reward& need : row->needs()) {
        const int allowed = static_cast<int>(held(need.id) / need.count);
        if (allowed < 1) continue;
        most = std::min(most, allowed);
        any = true;
    }
    return any ? most : 0;
}

void LA_ChristmasTradeViewlogic::exchange(int funcId, const TreasureExchangeTemplate& row) {
    const CanGet check = checkCanGet(row.index);
    if (!check.can) return;
    int most = getExchangeMax(row.index);
    // With 5 affordable and 2 left the cap is 2; a negative `timesLeft` caps nothing.
    if (check.timesLeft > 0 && check.timesLeft <= most) most = check.timesLeft;
    // More than one possible exchange opens the number picker; otherwise a single one is sent at
    // once. The picker gets the row's address, so the row must be a lasting one, not a temporary.
    if (most > 1) {
        openScreen<LASelectNumberViewLogic>(TreasureOffer{.row = &row, .max = most}, SelectType::TreasureExchange);
        return;
    }
    pb::DceTreasureExchangeReq request;
    request.set_funcid(funcId);
    request.set_index(row.index);
    request.set_count(1);
    sendRequest(request);
}

void LA_ChristmasTradeViewlogic::initNetListener() {
    registerNetListener<pb::DseTreasureExchangeDataRes>(
        [this](const pb::DseTreasureExchangeDataRes& data) { onData(data); });
    registerNetListener<pb::DseTreasureExchangeResult>(
        [this](const pb::DseTreasureExchangeResult& reply) { onResult(reply); });
}

void LA_ChristmasTradeViewlogic::onOpen() {
    funcId_ = getCurActivityID();
    const int kind = variant();
    showActivityTitle(*this, ActivityType::TYPE_TreasureExchange);
    node("Image_board").setVisible(kind == 1);
    onClick("Button_help", [] { ExplainViewLogic::onShow(EXPLAIN_ID::TRADE); });
    closeOnClick("Button_close");
    onClick("Button_home", [] { postEvent(event::MenuOpt_BackHome{}); });

    // The special relic, where wishes on the tree are made.
    Comp_ItemIconNode& link = itemIcon(node("Node_link"));
    link.UpdateInfo({RewardKind::Item, specialToken(), 0}, true);
    link.setAllowClick(false);
    onClick("Panel_link", [] { open(route::LA_ChristmasTree{}); });

    // The formats are read before `showCounters` overwrites the labels, and it needs all five of
    // them.
    counterFormats_.clear();
    for (int i = 1; i <= 5; ++i) counterFormats_.push_back(text(fmt::format("Text_token_{}", i)).getString());
    showCounters();

    Label& period = text("Text_time");
    // Looked up by id, not by type, so the fallback id can find its record as well; without one
    // the label shows "~".
    period.setString(periodText(switchRecordById(funcId_), period.getString()));

    rows_.clear();
    for (const TreasureExchangeTemplate& row : TreasureExchangeTemplate::all()) {
        if (row.activityType == kind) rows_.push_back({&row});
    }
    std::ranges::sort(rows_, {}, [](const TradeRow& row) { return row.row->index; });
    list_ = make<TableViewLogic<TradeRow, LA_ChristmasTradeNode>>(
        *this, "list_trade", ListSettings{.gap = 4, .emptyNote = "txt_empty"}, funcId_);
    // Draws with the counts already held; the reply to the request below brings the server's
    // through `onData`.
    redraw();

    pb::DceTreasureExchangeDataReq request;
    request.set_funcid(funcId_);
    sendRequest(request);
}

void LA_ChristmasTradeViewlogic::onClose() {
    if (list_) list_->close();
}

void LA_ChristmasTradeViewlogic::showCounters() {
    for (int i = 1; i <= 5; ++i) {
        // The first four counters show fixed items, the fifth whatever `specialToken` gives.
        const int itemId = i <= 4 ? kTokens[i - 1] : specialToken();
        text(fmt::format("Text_token_{}", i))
            .setString(BroadcastManager::concatStr(counterFormats_[i - 1], {std::to_string(held(itemId))}));
    }
}

void LA_ChristmasTradeViewlogic::redraw() {
    bool canGet = false;
    for (TradeRow& row : rows_) {
        const CanGet check = checkCanGet(row.row->index);
        row.canGet = check.can;
        // Rows of the gold kind can be exchanged but don't raise the red flag.
        canGet = canGet || (check.can && static_cast<int>(check.kind) != kGoldKind);
    }
    bool& flag = LuckActivities::get()._treasureExchangeCanGet;
    // The flag takes its new value before the event goes out, and the event is posted on a change,
    // not on each redraw.
    if (std::exchange(flag, canGet) != canGet) postEvent(event::UpdateLARedFlag{});
    list_->reloadData(rows_, true);
}

void LA_ChristmasTradeViewlogic::onData(const pb::DseTreasureExchangeDataRes& data) {
    auto& made = LuckActivities::get()._treasureExchange;
    // An older reply from the cache never lowers a count.
    for (const pb::TreasureExchange& entry : data.exchanges())
        made[entry.index()] = std::max(made[entry.index()], entry.times());
    redraw();
}

void LA_ChristmasTradeViewlogic::onResult(const pb::DseTreasureExchangeResult& reply) {
    if (reply.ret() != 0) return showCodeText(reply.ret(), {"活动未开启", "", "", "次数不足", "", ""});
    // The server's total replaces the stored count outright, and must be in place before `redraw`,
    // which reads it.
    LuckActivities::get()._treasureExchange[reply.index()] = reply.times();
    redraw();
    if (const TreasureExchangeTemplate* row = TreasureExchangeTemplate::find(reply.index())) {
        Reward reward = row->reward();
        // A row that gives 10, exchanged 3 times, shows 30; a count of 0 is taken as 1.
        reward.count *= std::max(1, reply.count());
        open(route::AwardDetail{{reward}});
    }
    showCounters();
}

}  // namespace zorvy
