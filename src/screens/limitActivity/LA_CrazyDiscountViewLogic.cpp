/*
 * Drives the discount shop screen, its offer cards, the ranking popup and the reward popup.
 * LA_CrazyDiscountData holds the shop state that the shop, cards and ranking draw from; its change
 * event redraws the shop and the player's own ranking line, so button handlers check funds and
 * limits, send a request and leave the drawing to that event. Server replies bring tips and
 * dialogs. Money is compared in thousandths of a unit and rounded down just for display. Label
 * texts double as format strings, so each screen reads them before its first draw overwrites them.
 */
#include "screens/limitActivity/LA_CrazyDiscountViewLogic.h"

#include "components/frame/BaseInfoHelper.h"
#include "components/items/Comp_ItemIconNode.h"
#include "core/BroadcastManager.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/Wallet.h"
#include "core/events/GuideEvents.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/PlayerEvents.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "model/activity/ActivityTimers.h"
#include "model/activity/ActivityType.h"
#include "model/gear/CaptainData.h"
#include "model/gear/MedalManager.h"
#include "model/player/Lookup.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "protocol/activity_exchange.pb.h"
#include "routes/FleetRoutes.h"
#include "screens/limitActivity/DrawRecord.h"
#include "tables/DiscountShopTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr FrameRange CrazyDiscount_Effect{0, 102};
constexpr FrameRange CrazyDiscount_Refresh_Effect{0, 75};
// Last place that rankText() writes as a number; anything beyond reads as unranked.
constexpr int kShownRanks = 100;
// A reward with this id gets the medal-level notice in buy() even if its kind is not Medal; the
// ids below do the same for the captain notice.
constexpr int kMedalBox = 1039;
constexpr std::array kCommanderItems{1121, 1124};
constexpr std::string_view kOwnRow = "activity1_xianshitankepaimingkuang_03_1.png";
constexpr std::string_view kOtherRow = "fkzk-plane02.png";

/// Set by a refresh of the discount, and cleared by the next shop state, which then flashes, or by its reply.
bool pendingDiscountRefresh = false;

// The shop state, which may be empty. Each use here tests it before reading a field.
const std::optional<LA_CrazyDiscountData::State>& shopState() {
    return LA_CrazyDiscountData::get().getData();
}

// Posts an event instead of opening the dialog, so that cards, refresh buttons and server replies
// share the one dialog that the shop screen's listener shows.
void showScoreLimit() {
    postEvent(event::LA_CrazyDiscount_ShowScoreLimit{});
}

// Gives no colour unless there are exactly six characters, which lets the counter fall back on its
// label's own colour. The casts keep the low byte of each shift: "FF8000" gives 255, then 0xFF80
// cut to 128, then 0.
std::optional<Color> fromHex(std::string_view hex) {
    if (hex.size() != 6) return std::nullopt;
    const unsigned long value = std::stoul(std::string(hex), nullptr, 16);
    return Color{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                 static_cast<std::uint8_t>(value)};
}

}  // namespace

// The counter.

LA_CrazyDiscountRichText::LA_CrazyDiscountRichText(ViewBaseLogic& parent, std::string_view nodeName, int maxNum,
                                                   std::string_view textColor)
    : label_(&parent.text(nodeName)), max_(maxNum), normal_(fromHex(textColor).value_or(label_->getTextColor())) {
    // No number is set yet, so the first draw is the maximum alone, such as "/3". The normal
    // colour has been read by now, through label_, which must therefore stay declared before
    // normal_.
    show();
}

// An absent number counts as 0 and shows in red. Once this has been called, the counter never goes
// back to showing the maximum alone.
void LA_CrazyDiscountRichText::setNum(std::optional<int> number) {
    if (num_ && number && *num_ == *number) return;
    num_ = number.value_or(0);
    show();
}

void LA_CrazyDiscountRichText::setMax(int number) {
    if (number == max_) return;
    max_ = number;
    show();
}

// Rebuilds the whole text, since number and maximum can differ in colour: with 0 of 3 left, "0" is
// red and "/3" keeps the normal colour. A negative number is red too.
void LA_CrazyDiscountRichText::show() {
    TextPieces pieces;
    if (num_) pieces.push_back({std::to_string(*num_), *num_ > 0 ? normal_ : Color{255, 0, 0}, std::nullopt});
    pieces.push_back({"/" + std::to_string(max_), normal_, std::nullopt});
    CCX::transformTextWithKVs(*label_, pieces);
}

// A card.

LA_CrazyDiscountNode::LA_CrazyDiscountNode() : ViewBaseLogic("limitActivity/LimitActivity_DiscountItemNode") {}

void LA_CrazyDiscountNode::onOpen() {
    // Wired once per card. buy() reads whichever offer refreshData() stored last, so a redrawn
    // card needs no new handler.
    onClick("Discount_Button_Buy", [this] { buy(); });
}

// The dash count grows with half the number of digits, the sign left out: 1280 has four digits and
// gets 4 / 2 + 1 = 3 dashes, 5 gets one. A price of zero gets no line.
std::string LA_CrazyDiscountNode::strikeLine(int price) {
    if (price == 0) return "";
    const int digits = static_cast<int>(std::to_string(std::abs(price)).size());
    std::string line;
    for (int dash = 0; dash < digits / 2 + 1; ++dash) line += "—";
    return line;
}

// Keeps a copy of the offer for buy() and redraws the card from it. The offer's goods must be set,
// as they are read without a test. While there is no shop state, the full price counts as the
// discount.
void LA_CrazyDiscountNode::refreshData(const LA_CrazyDiscountData::Offer& offer) {
    offer_ = offer;
    const DiscountShopItemTemplate& goods = *offer.goods;
    const int discount = shopState() ? shopState()->curdiscount : LA_CrazyDiscountData::kFullPrice;
    Comp_ItemIconNode& icon = itemIcon(node("Discount_Node_ItemIcon"));
    icon.UpdateInfo(goods.reward());
    icon.setAroundEffect(PropertyKey::isShowFxDrop(goods.reward()));
    node("Discount_Sprite_SoldOut").setVisible(offer.buy);
    node("Discount_Button_Buy").setVisible(!offer.buy);
    text("Discount_Text_PriceBefore").setString(std::to_string(goods.moneyAmount));
    // The division drops the fraction: 99 at a discount of 850 is 84150 thousandths and shows as
    // 84.
    text("Discount_Text_PriceAfter")
        .setString(std::to_string(exactPrice(goods.moneyAmount, discount) / LA_CrazyDiscountData::kFullPrice));
    text("Discount_Text_DeleteLine").setString(strikeLine(goods.moneyAmount));
    node("Discount_Sprite_Coin").setVisible(goods.moneyType == CostType::Gold);
    node("Discount_Sprite_Diamond").setVisible(goods.moneyType == CostType::Diamond);
}

// Runs the checks in a fixed order: a live offer, enough money, the score limit, then the level
// notice and the confirmation. The first obstacle decides what the player sees, so one who is
// short of money gets the payment dialog even when the limit is reached as well.
void LA_CrazyDiscountNode::buy() {
    if (!offer_ || offer_->buy || !shopState()) return;
    const DiscountShopItemTemplate& goods = *offer_->goods;
    const LA_CrazyDiscountData::State& state = *shopState();
    // Still in thousandths, so the fraction missing from the card counts here: 84 diamonds make
    // 84000, which does not cover 84150, although the card shows 84.
    const std::int64_t price = exactPrice(goods.moneyAmount, state.curdiscount);
    const PlayerData& player = PlayerData::get();
    constexpr int kUnit = LA_CrazyDiscountData::kFullPrice;
    // Holdings beyond any price, as a scrambled record may give, need no unit of their own.
    if (goods.moneyType == CostType::Diamond && price > mulDiv(player.cash, kUnit, 1)) return showPayDlg();
    if (goods.moneyType == CostType::Gold && price > mulDiv(player.gold, kUnit, 1)) return showGoldDlg();
    if (!state.curcost) return showScoreLimit();

    // Copied out because the dialogs may be answered after refreshData() has put another offer on
    // this card. The callbacks capture these values and not the card itself.
    const int id = goods.id;
    const std::int64_t shownPrice = price / kUnit;
    const Reward reward = goods.reward();
    // The request names just the goods; neither price nor discount is sent along.
    const auto send = [id] {
        pb::DceBuyDiscountItem request;
        request.set_id(id);
        sendRequest(request);
    };
    // The second confirmation needs both the flag of the goods and one of these four kinds; other
    // rewards are bought at once.
    const bool asks = goods.confirm2nd && isOneOf(reward.type, {RewardKind::Tank, RewardKind::Captain,
                                                                RewardKind::Medal, RewardKind::Item});
    const auto confirm = [send, asks, shownPrice, reward] {
        if (!asks) return send();
        open(route::PopTankOptConfirm{.title = getLang("购买确认"),
                                      .question = getLang("是否花费%d钻石购买？", shownPrice),
                                      .ret = {reward},
                                      .cbYes = send});
    };
    // Agreeing leads on to confirm, so a purchase may take two dialogs in a row: the level notice,
    // then the price question. Cancelling has no callback, so nothing is sent.
    const auto warn = [confirm](std::string_view format, int level) {
        showDialog({.title = getLang("温馨提示"),
                    .content = getLang(format, level),
                    .rightCallback = confirm,
                    .leftText = getLang("取消"),
                    .rightText = getLang("确定")});
    };
    // A notice does not block the purchase, it only comes first. Each branch returns, so at most
    // one notice appears, and a player exactly at the opening level gets none.
    if ((reward.type == RewardKind::Medal || reward.id == kMedalBox) && player.level < MedalManager::OPEN_MEDAL_LEVEL)
        return warn("%d级开启勋章功能，购买此物品后将暂时无法查看，是否购买？", MedalManager::OPEN_MEDAL_LEVEL);
    if ((reward.type == RewardKind::Captain || isOneOf(reward.id, {kCommanderItems[0], kCommanderItems[1]})) &&
        player.level < CaptainData::CAPTAIN_OPEN_LEVEL)
        return warn("%d级开启将领功能，购买此物品后将暂时无法查看，是否购买？", CaptainData::CAPTAIN_OPEN_LEVEL);
    confirm();
}

// The refresh flash.

LA_CrazyDiscountRefreshEffect::LA_CrazyDiscountRefreshEffect()
    : ViewBaseLogic("limitActivity/LimitActivity_DiscountRefreshEffect") {}

// Can be called again on the same open view; each call plays the frame range anew.
void LA_CrazyDiscountRefreshEffect::showEffect() {
    playByName(CrazyDiscount_Refresh_Effect);
}

// The screen.

LA_CrazyDiscountViewLogic::LA_CrazyDiscountViewLogic()
    : ViewBaseLogic("limitActivity/LimitActivity_DiscountView", BASE_II_LYAER) {}

// Rounds to one decimal, so 847 reads "8.5" as well.
std::string LA_CrazyDiscountViewLogic::discountText(int discount) {
    return fmt::format("{:.1f}", discount / 100.0);
}

// Zero and negative ranks count as unranked; 100 is still written out, 101 is not. The ranking
// popup uses this too, so both screens agree.
std::string LA_CrazyDiscountViewLogic::rankText(std::string_view format, int rank) {
    if (rank <= 0 || rank > kShownRanks) return getLang("当前排名：未上榜");
    return BroadcastManager::concatStr(format, {std::to_string(rank)});
}

void LA_CrazyDiscountViewLogic::initNetListener() {
    registerNetListener<pb::DseBuyDiscountItem>([this](const pb::DseBuyDiscountItem& reply) { onBought(reply); });
    registerNetListener<pb::DseRefreshDiscount>([this](const pb::DseRefreshDiscount& reply) {
        // Clearing the flag here as well keeps a refused refresh from making some later, unrelated
        // state flash. The flash therefore appears only if the new state arrives before this
        // reply.
        pendingDiscountRefresh = false;
        onRefreshed(reply.res(), reply.updatescore());
    });
    // Shares the result codes of the discount refresh but leaves the flag alone, as new goods do
    // not flash.
    registerNetListener<pb::DseRefreshDiscountItem>(
        [this](const pb::DseRefreshDiscountItem& reply) { onRefreshed(reply.res(), reply.updatescore()); });
}

void LA_CrazyDiscountViewLogic::initEventListener() {
    registerEventListener<event::UserDataUpdate>([this] { showDiamonds(); });
    registerEventListener<event::LA_CrazyDiscount_DataChange>([this] {
        // Reads and clears the flag in one step, so one refresh flashes once however many states
        // follow.
        if (std::exchange(pendingDiscountRefresh, false)) playRefreshEffect();
        showState();
    });
    registerEventListener<event::LA_CrazyDiscount_ShowScoreLimit>([] {
        showDialog({.title = getLang("温馨提示"),
                    .content = getLang("您今日的积分已达上限，无法再继续刷新或购买商品，请明日再来！ "),
                    .rightText = getLang("确定"),
                    .oneButton = true});
    });
}

// The order matters: the label formats are read first, then the counters and cards are made,
// because showState() overwrites those labels and uses the counters and cards without testing
// them.
void LA_CrazyDiscountViewLogic::onOpen() {
    scoreFormat_ = text("Discount_Text_CurrentPoint").getString();
    rankFormat_ = text("Discount_Text_CurrentRank").getString();
    tipFormat_ = text("Discount_Text_TipLine").getString();
    periodFormat_ = text("Discount_Text_Duration").getString();
    discountCounter_.emplace(*this, "Discount_Text_RefreshDiscount_Free_Num", REFRESH_DISCOUNT_MAXNUM);
    goodsCounter_.emplace(*this, "Discount_Text_RefreshItem_Free_Num", REFRESH_ITEM_MAXNUM);
    onClick("Discount_Button_RefreshDiscount", [this] { refreshDiscount(); });
    onClick("Discount_Button_RefreshItem", [this] { refreshGoods(); });
    onClick("Discount_Button_Explain", [] { postEvent(event::Explain_Show{.topic = EXPLAIN_ID::CRAZY_DISCOUNT}); });
    onClick("DIscount_Button_AwardDisplay", [] { openScreen<LA_CrazyDiscountRewardViewLogic>(); });
    onClick("DIscount_Button_RankDisplay", [] { make<LA_CrazyDiscountRankViewLogic>()->openView(); });
    closeOnClick("Discount_Button_Close");
    // The cards share out the width of the window.
    reflow(getView());
    for (int slot = 0; slot < ITEM_NUM; ++slot) {
        cards_[slot] = make<LA_CrazyDiscountNode>();
        Node& place = node(fmt::format("Discount_Node_ShopItem_{}", slot + 1));
        Node& card = cards_[slot]->getView();
        // The card takes its slot's size and is laid out again before it opens, so that its
        // contents fit the slot and not the size it was designed at.
        card.setAnchorPoint({0, 0});
        card.setContentSize(place.getContentSize());
        reflow(card);
        cards_[slot]->setPosition({0, 0});
        cards_[slot]->openView(&place, this);
    }
    playByName(CrazyDiscount_Effect, true);

    // Paired with exit() in onClose().
    LA_CrazyDiscountData::get().enter();
    text("Discount_Text_TipLine")
        .setString(BroadcastManager::concatStr(tipFormat_, {std::to_string(LA_CrazyDiscountData::MIN_RANK_SCORE)}));
    const pb::FuncSwitchData* record = drawRecord(ActivityType::TYPE_CRAZY_DISCOUNT);
    text("Discount_Text_Duration").setString(BroadcastManager::concatStr(periodFormat_, {periodText(record)}));
    ActivityTimers::get().showFiveMinCD(text("Discount_Text_Duration"), ActivityType::TYPE_CRAZY_DISCOUNT);
    // Draws whatever state is already held, so the screen need not wait for the request below; the
    // data-change listener redraws it later.
    showState();
    showDiamonds();
    LA_CrazyDiscountData::requestRemoteData();
}

// Undoes what onOpen() started outside this screen: the countdown bound to the duration label, and
// enter().
void LA_CrazyDiscountViewLogic::onClose() {
    ActivityTimers::get().clearFiveMinCD();
    LA_CrazyDiscountData::get().exit();
}

void LA_CrazyDiscountViewLogic::showDiamonds() {
    text("Discount_Text_DiamondAmount").setString(std::to_string(PlayerData::get().cash));
}

// Redraws everything that depends on the shop state. Without one, it blanks the texts, hides the
// cards and returns before anything reads a field.
void LA_CrazyDiscountViewLogic::showState() {
    const auto& state = shopState();
    if (!state) {
        for (const char* name : {"Discount_Text_CurrentPoint", "Discount_Text_CurrentRank", "Diamond_Text_DiscountNum",
                                 "Discount_Text_RefreshDiscount_Cost", "Discount_Text_RefreshItem_Cost"})
            text(name).setString("");
        for (const auto& card : cards_) card->getView().setVisible(false);
        return;
    }
    text("Discount_Text_CurrentPoint")
        .setString(BroadcastManager::concatStr(scoreFormat_, {std::to_string(state->curscore)}));
    text("Discount_Text_CurrentRank").setString(rankText(rankFormat_, state->currank));
    discountCounter_->setNum(state->disrefreshtimes);
    goodsCounter_->setNum(state->itemrefreshtimes);
    // With free refreshes left, the cost gives way to the "free" text and the diamond icon is
    // hidden; at zero or below, both cost and icon show.
    const auto showPrice = [this](const char* label, const char* icon, int freeLeft, int cost) {
        text(label).setString(freeLeft > 0 ? getLang("本次免费") : std::to_string(cost));
        node(icon).setVisible(freeLeft <= 0);
    };
    showPrice("Discount_Text_RefreshDiscount_Cost", "Discount_Sprite_Diamond_RefreshDiscount", state->disrefreshtimes,
              state->discountcost);
    showPrice("Discount_Text_RefreshItem_Cost", "Discount_Sprite_Diamond_RefreshItem", state->itemrefreshtimes,
              state->itemcost);
    text("Diamond_Text_DiscountNum").setString(discountText(state->curdiscount));
    for (int slot = 0; slot < ITEM_NUM; ++slot) {
        // Slots past the end of the list are hidden and keep their old offer: with six offers,
        // slots 6 and 7 vanish. Offers beyond ITEM_NUM are not shown.
        const bool shown = slot < std::ssize(state->itemList);
        cards_[slot]->getView().setVisible(shown);
        if (shown) cards_[slot]->refreshData(state->itemList[slot]);
    }
}

// The diamond check applies only once the free refreshes are used up, while the score limit stops
// free ones too.
void LA_CrazyDiscountViewLogic::refreshDiscount() {
    const auto& state = shopState();
    if (!state) return;
    if (state->disrefreshtimes <= 0 && PlayerData::get().cash < state->discountcost) return showPayDlg();
    if (!state->curcost) return showScoreLimit();
    // Set before sending, so that it is already in place when the new state arrives.
    pendingDiscountRefresh = true;
    sendRequest(pb::DceRefreshDiscount{});
}

void LA_CrazyDiscountViewLogic::refreshGoods() {
    const auto& state = shopState();
    if (!state) return;
    if (state->itemrefreshtimes <= 0 && PlayerData::get().cash < state->itemcost) return showPayDlg();
    if (!state->curcost) return showScoreLimit();
    sendRequest(pb::DceRefreshDiscountItem{});
}

// Handles the replies of both refreshes. The score matters only for code 0, and unknown codes pass
// silently.
void LA_CrazyDiscountViewLogic::onRefreshed(int res, int score) {
    switch (res) {
        case 0: return showTips(getLang("刷新成功，获得%d积分", score));
        case 1: return showTips(getLang("次数不足"));
        case 2: return showTips(getLang("活动未开启"));
        case 3: return showPayDlg();
        case 4: return showScoreLimit();
        default: return;
    }
}

// The codes differ from those of onRefreshed(): lack of diamonds is 1 here and 3 there, so the two
// switches cannot be merged.
void LA_CrazyDiscountViewLogic::onBought(const pb::DseBuyDiscountItem& reply) {
    switch (reply.res()) {
        case 1: return showPayDlg();
        case 2: return showTips(getLang("活动未开启"));
        case 3: return showTips(getLang("参数错误"));
        case 4: return showTips(getLang("重复购买"));
        case 5: return showScoreLimit();
    }
    // Codes that the switch does not know end here without a message; only 0 goes on to the
    // success tip.
    if (reply.res() != 0) return;
    const DiscountShopItemTemplate* goods = DiscountShopItemTemplate::find(reply.id());
    // Gold purchases get the plain tip without a score, and so do goods that the table does not
    // have.
    if (!goods || goods->moneyType == CostType::Gold) return showTips(getLang("购买成功"));
    const int discount = shopState() ? shopState()->curdiscount : LA_CrazyDiscountData::kFullPrice;
    // Computed like the price on the card and cut the same way: 99 at 850 gives 84 points.
    const auto score =
        LA_CrazyDiscountNode::exactPrice(goods->moneyAmount, discount) / LA_CrazyDiscountData::kFullPrice;
    showTips(getLang("购买成功，获得%d积分", score));
}

void LA_CrazyDiscountViewLogic::playRefreshEffect() {
    Node& number = node("Diamond_Text_DiscountNum");
    // Ends a pulse still running, so that two never pull at the scale together. The scales are
    // absolute, so the number comes back to 1 wherever the old pulse stopped.
    number.stopAllActions();
    number.runAction(act::sequence(act::scaleTo(0.2f, 1.2f), act::scaleTo(0.3f, 1.f)));
    // Made and opened on the first flash, then kept and replayed.
    if (!effect_) {
        effect_ = make<LA_CrazyDiscountRefreshEffect>();
        effect_->openView(&node("Discount_Panel_Middle"), this);
    }
    effect_->showEffect();
}

// The ranking popup.

LA_CrazyDiscountRankNode::LA_CrazyDiscountRankNode() : ViewBaseLogic("limitActivity/LimitActivity_DiscountRankNode") {}

void LA_CrazyDiscountRankNode::UpdateInfo(const pb::RankPlayer& entry, int) {
    // Read just once, because the label is overwritten below; on a second call it would hold a
    // finished score instead of the format.
    if (scoreFormat_.empty()) scoreFormat_ = text("DiscountRankView_Text_Point").getString();
    const int rank = entry.rank();
    // The first three places show a medal in place of the number: rank 2 leaves this text empty
    // and shows only the second sprite. From 4 on, the number stands alone.
    text("DiscountRankView_Text_Rank").setString(rank > 3 ? std::to_string(rank) : "");
    for (int medal = 1; medal <= 3; ++medal)
        node(fmt::format("DIscountRankView_Sprite_Rank{}", medal)).setVisible(medal == rank);
    text("DiscountRankView_Text_Name").setString(entry.name());
    text("DiscountRankView_Text_Point")
        .setString(BroadcastManager::concatStr(scoreFormat_, {std::to_string(entry.score())}));
    const bool own = entry.uid() == PlayerData::get().userid;
    image("DiscountRankView_Image_Banner").setPicture(std::string(own ? kOwnRow : kOtherRow));
}

LA_CrazyDiscountRankViewLogic::LA_CrazyDiscountRankViewLogic()
    : ViewBaseLogic("limitActivity/LimitActivity_DiscountRankView", SECOND_LYAER) {}

// The two parts refresh separately: the player's own line follows the shop state, the list follows
// the ranking data.
void LA_CrazyDiscountRankViewLogic::initEventListener() {
    registerEventListener<event::LA_CrazyDiscount_DataChange>([this] { showOwn(); });
    registerEventListener<event::LA_CrazyDiscountRank_DataChange>(
        [this] { list_->reloadData(LA_CrazyDiscountData::get().getRankData()); });
}

void LA_CrazyDiscountRankViewLogic::onOpen() {
    scoreFormat_ = text("DIscount_RankView_Text_Self_Point").getString();
    rankFormat_ = text("DIscount_RankView_Text_Self_Point_Copy").getString();
    Label& tip = text("DIscount_RankView_Text_Tip");
    // The tip is its own format and is filled in once per opening, so it needs no stored copy.
    tip.setString(BroadcastManager::concatStr(tip.getString(), {std::to_string(LA_CrazyDiscountData::MIN_RANK_SCORE)}));
    closeOnClick("Discount_RankView_Button_Close");
    list_ = make<TableViewLogic<pb::RankPlayer, LA_CrazyDiscountRankNode>>(*this, "Discount_Panel_List",
                                                                           ListSettings{.gap = 0});
    showOwn();
    // Shows the ranking already held, then asks for a new one, which the listener puts into the
    // same list.
    list_->reloadData(LA_CrazyDiscountData::get().getRankData());
    LA_CrazyDiscountData::requestRemoteRankData();
}

// Both texts stay empty until there is a shop state, so no "unranked" appears before the rank is
// known.
void LA_CrazyDiscountRankViewLogic::showOwn() {
    const auto& state = shopState();
    text("DIscount_RankView_Text_Self_Point")
        .setString(state ? BroadcastManager::concatStr(scoreFormat_, {std::to_string(state->curscore)}) : "");
    text("DIscount_RankView_Text_Self_Point_Copy")
        .setString(state ? LA_CrazyDiscountViewLogic::rankText(rankFormat_, state->currank) : "");
}

LA_CrazyDiscountRewardViewLogic::LA_CrazyDiscountRewardViewLogic(Data data)
    : ViewBaseLogic("activity/Activity_GiftShowView", BASE_II_LYAER), data_(data) {}

void LA_CrazyDiscountRewardViewLogic::onOpen() {
    BaseInfoHelper::showTopLeft(*this, {.title = "奖励一览"});
    BaseInfoHelper::showTopRight(*this);
    node("panel_featured").setVisible(false);
    // Made before the tabs, whose callback reaches it through showTab().
    list_ = make<GeneralRewardHelper>(*this, "list", ListSettings{.emptyNote = "txt_empty"});
    // Four tabs are bound though only TAB_NUM are used. The group counts from 0 and showTab() from
    // 1, hence the shift here and in the caption loop.
    tabs_ = make<TabGroup>(*this, std::vector<std::string>{"tab_1", "tab_2", "tab_3", "tab_4"},
                           [this](int index) { showTab(index + 1); });
    for (int tab = 1; tab <= TAB_NUM; ++tab) {
        tabs_->getTab(tab - 1).setCaption(getLang(fmt::format("rewardTitle_{}_{}", data_.type, tab)));
    }
    // As an index from 0, TAB_NUM is the fourth tab, the one left over.
    tabs_->getTab(TAB_NUM).setVisible(false);
    reflow(getView());
    tabs_->select(0);
}

// The tab number, from 1, picks both the description and the rows. Text keys are built from type
// and tab, so a new type needs its own rewardTitle and rewardRankDesc entries for every tab.
void LA_CrazyDiscountRewardViewLogic::showTab(int tab) {
    text("txt_desc").setString(getLang(fmt::format("rewardRankDesc_{}_{}", data_.type, tab)));
    list_->reloadData(generalRewardRows(RewardListType{data_.type}, tab, data_.param));
}

}  // namespace zorvy
