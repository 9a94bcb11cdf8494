/*
 * Runs the popup in which a quantity is chosen and bought. The variant `data_` tells whether the
 * offer is points, treasure or shop goods, while `showType_` picks the balance, labels and request
 * within those. Step buttons go through changeNum, which caps `itemCount_` and redraws the price.
 * Confirming checks again against current balances, because the first quantity of 1 is never
 * capped and a capped one may be 0.
 */
#include "components/picker/LASelectNumberViewLogic.h"

#include <algorithm>
#include <climits>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "model/activity/ActivityType.h"
#include "model/activity/ExchangeActivities.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/arena/ArenaManage.h"
#include "model/guild/GuildInfo.h"
#include "model/modes/GlobalArenaData.h"
#include "model/player/BagData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "net/NetMessageSystem.h"
#include "protocol/activity_exchange.pb.h"
#include "protocol/activity_recharge.pb.h"
#include "protocol/captain.pb.h"
#include "protocol/func_switch.pb.h"

namespace zorvy {
namespace {

/// The treasure exchange's switch when the server names none.
constexpr int kTreasureExchangeSwitch = 39;
/// The prestige shop names its goods in this quality's colour.
constexpr int kPrestigeQuality = 4;

// The same four types have a balance in pointsOf and a request in sendExchange, so a new points
// type has to be added in all three places.
bool isPointsType(SelectType type) {
    return type == SelectType::SuperExchange || type == SelectType::BoxExchange ||
           type == SelectType::CaptainExchange || type == SelectType::RechargeExchange;
}

// The pointer leads into the shared ExchangeActivities and is null for types not paid in points,
// which balance() takes as the sign to look elsewhere.
const ExchangeActivities::Exchange* pointsOf(SelectType type) {
    const ExchangeActivities& exchanges = ExchangeActivities::get();
    switch (type) {
        case SelectType::SuperExchange: return &exchanges._superExhangeData;
        case SelectType::BoxExchange: return &exchanges._boxExchangeData;
        case SelectType::CaptainExchange: return &exchanges._captainExhangeData;
        case SelectType::RechargeExchange: return &exchanges._limitChargeGiftScoreCaptain;
        default: return nullptr;
    }
}

// A count of 5 turns "A" into "Ax5"; a count of 0 or less leaves the bare name.
std::string withCount(std::string name, std::int64_t count) {
    return count > 0 ? fmt::format("{}x{}", name, count) : name;
}

std::string costLabel(SelectType type) {
    switch (type) {
        case SelectType::SuperExchange:
        case SelectType::BoxExchange:
        case SelectType::CaptainExchange:
        case SelectType::RechargeExchange: return getLang("积分：");
        case SelectType::GuildShop: return getLang("消耗") + getLang("贡献：");
        case SelectType::PrestigeShop: return getLang("消耗") + getLang("威望");
        case SelectType::GlobalArena_Mine: return getLang("消耗") + getLang("核燃料");
        case SelectType::ExpeditionRes: return getLang("消耗") + getLang("征服币");
        default: return getLang("消耗") + getLang("：");
    }
}

/// The toast of a balance that does not pay.
std::string_view shortOf(SelectType type) {
    // confirmGoods returns for ArenaShop and CampWarShop before it comes to this toast, so they
    // need no case here.
    switch (type) {
        case SelectType::GuildShop: return "当前贡献不足";
        case SelectType::PrestigeShop: return "威望不足";
        case SelectType::GlobalArena_Mine: return "核燃料不足";
        case SelectType::ExpeditionRes: return "征服币不足";
        default: return "积分不足";
    }
}

}  // namespace

LASelectNumberViewLogic::LASelectNumberViewLogic(SelectOffer data, SelectType showType)
    : ViewBaseLogic("shop/ShopLevel2Layer", SECOND_LYAER), data_(std::move(data)), showType_(showType) {}

void LASelectNumberViewLogic::onOpen() {
    // A timer id left here would make tapNumEx ignore every new touch.
    repeat_.reset();
    held_ = nullptr;
    onClick("btn_close", [this] { btn_close_CB(); });
    onClick("btn_sure", [this] { btn_sure_CB(); });
    const std::pair<const char*, int> steps[] = {
        {"minusmore", -kLongStep}, {"minusone", -1}, {"addone", 1}, {"addmore", kLongStep}};
    for (const auto& [name, change] : steps) {
        Button& stepper = button(name);
        // The lambda outlives the loop, so it copies the step; `stepper` refers to the button
        // itself and not to a loop variable.
        onTouch(stepper,
                [this, &stepper, step = change](TouchPhase phase, const Touch&) { tapNumEx(stepper, step, phase); });
    }
    showLabels();
    updateInfo();
}

void LASelectNumberViewLogic::showLabels() {
    text("buy_txt").setString(getLang("兑   换"));
    Sprite& icon = image("pic_money");
    text("price_txt").setString(costLabel(showType_));
    switch (showType_) {
        case SelectType::ArenaShop: {
            const auto* goods = std::get_if<const ShopDataTemplate*>(&data_);
            // Without a goods row the icon falls back to that of Courage.
            icon.setPicture(IconInfo::getShopCostIcon(goods && *goods ? (*goods)->costType : CostType::Courage));
            break;
        }
        case SelectType::CampWarShop: icon.setPicture("icon_shengwang.png"); break;
        case SelectType::PrestigeShop: icon.setPicture(IconInfo::getShopCostIcon(CostType::Prestige)); break;
        case SelectType::GlobalArena_Mine: icon.setPicture(IconInfo::getShopCostIcon(Shop::GlobalArena_Mine)); break;
        case SelectType::ExpeditionRes: icon.setPicture(IconInfo::getShopCostIcon(Shop::ExpeditionRes)); break;
        default: break;
    }
    // Points and guild contributions are named by the label alone, so their icon is hidden.
    icon.setVisible(!isPointsType(showType_) && showType_ != SelectType::GuildShop);
    node("panel_price").setVisible(showType_ != SelectType::TreasureExchange);
}

void LASelectNumberViewLogic::updateInfo() {
    // The count is set directly, without changeNum's caps, so the popup shows 1 even to a player
    // who cannot pay for it.
    itemCount_ = 1;
    std::string name;
    Color colour = PropertyKey::getColor(1);
    if (const auto* points = std::get_if<PointsOffer>(&data_)) {
        name = points->name;
        colour = LimitActivityManager::getColorByID(points->goods.id, points->goods.type);
    } else if (const auto* treasure = std::get_if<TreasureOffer>(&data_); treasure && treasure->row) {
        const DropInfo info = BagData::getDropInfo(treasure->row->reward());
        name = withCount(info.name, treasure->row->num);
        colour = PropertyKey::getColor(info.quality);
    } else if (const auto* goods = std::get_if<const ShopDataTemplate*>(&data_); goods && *goods) {
        const ShopDataTemplate& row = **goods;
        // A mine row can hold several items per unit, so its name carries the count.
        name = showType_ == SelectType::GlobalArena_Mine ? withCount(row.name, row.itemCount) : row.name;
        colour = PropertyKey::getColor(showType_ == SelectType::PrestigeShop ? kPrestigeQuality
                                                                             : Shop::getShopItemInfo(row).quality);
    }
    text("txt_name_new").setString(name);
    text("txt_name_new").setColor(colour);
    showPrice();
}

// Goods outside the sale keep their price. Inside it the price is scaled by `_shopSale` over
// `kFullPrice`: a factor of half the full price turns 200 into 100.
int LASelectNumberViewLogic::getSaleCostValue(int price) const {
    const auto* goods = std::get_if<const ShopDataTemplate*>(&data_);
    const ExchangeActivities& exchanges = ExchangeActivities::get();
    if (!goods || !*goods || !exchanges.checkShopSale((*goods)->shopType, (*goods)->id)) return price;
    // A factor from the server is any number at all; the price stays one that the player can be asked for.
    return static_cast<int>(
        std::clamp<std::int64_t>(mulDiv(price, exchanges._shopSale, ExchangeActivities::kFullPrice), 0, INT_MAX));
}

// Callers must tell nothing from 0: nothing means that there is no price to show or to cap by, as
// for treasure or a missing row, while 0 is a price that any balance pays.
std::optional<std::int64_t> LASelectNumberViewLogic::unitPrice() const {
    if (const auto* points = std::get_if<PointsOffer>(&data_)) return points->costscore;
    const auto* goods = std::get_if<const ShopDataTemplate*>(&data_);
    if (!goods || !*goods) return std::nullopt;
    // The mine's goods skip the shop sale, so shown price, cap and check all use the table's cost.
    if (showType_ == SelectType::GlobalArena_Mine) return (*goods)->costValue;
    return getSaleCostValue((*goods)->costValue);
}

std::int64_t LASelectNumberViewLogic::balance() const {
    if (const ExchangeActivities::Exchange* points = pointsOf(showType_)) return points->score;
    const PlayerData& player = PlayerData::get();
    switch (showType_) {
        case SelectType::GuildShop: return GuildInfo::get().getSelf().guildpoint();
        // Before any arena data has arrived, an empty message stands in for it and supplies the
        // score.
        case SelectType::ArenaShop: return ArenaManage::get().ownArenaData.value_or(pb::DseArenaData{}).score();
        case SelectType::CampWarShop: return player.reputation;
        case SelectType::PrestigeShop: return player.prestige;
        case SelectType::ExpeditionRes: return player.expeditionmoney;
        case SelectType::GlobalArena_Mine: return GlobalArenaData::get().getMineNumber();
        // Types without a balance of their own count as having nothing, so changeNum takes goods
        // with a price down to 0 for them.
        default: return 0;
    }
}

// The wanted count is bounded first, and then the shop's limit, the balance or the treasure's
// maximum, and the mine's remaining stock are applied in turn. The later caps may end at 0, below
// the 1 that the first bound keeps; the confirming checks refuse such a count.
void LASelectNumberViewLogic::changeNum(int step) {
    int wanted = itemCount_ + step;
    if (wanted < 1) {
        wanted = 1;
    } else if (wanted > kMostUnits) {
        // From 995 a long step ends at 999, not 1005.
        wanted = kMostUnits;
    } else if (itemCount_ == 1 && step == kLongStep) {
        // From 1 a long step goes to 10 and not 11, so that further ones land on 20, 30 and so on.
        wanted = kLongStep;
    }
    itemCount_ = Shop::get().checkBuyLimit(data_, wanted, showType_);
    if (const auto* treasure = std::get_if<TreasureOffer>(&data_)) {
        itemCount_ = std::min(itemCount_, treasure->max);
    } else if (const std::optional<std::int64_t> price = unitPrice(); price && *price > 0) {
        const std::int64_t held = std::max<std::int64_t>(balance(), 0);
        // With 100 held and a price of 30, a wish for 5 costs 150 and is cut to 3; with 20 held it
        // is cut to 0. The product is 64 bits wide because the price is.
        if (itemCount_ * *price > held) itemCount_ = static_cast<int>(held / *price);
    }
    if (const auto* goods = std::get_if<const ShopDataTemplate*>(&data_);
        goods && *goods && showType_ == SelectType::GlobalArena_Mine) {
        // No value means no cap from the stock; a negative remainder counts as 0.
        if (const std::optional<int> left = Shop::get().remainingOf(**goods)) {
            itemCount_ = std::min(itemCount_, std::max(*left, 0));
        }
    }
    showPrice();
}

void LASelectNumberViewLogic::showPrice() {
    text("itemchoice_num").setString(std::to_string(itemCount_));
    // Without a unit price `price_num` keeps its former text; for treasure its panel is hidden
    // anyway.
    if (const std::optional<std::int64_t> price = unitPrice()) {
        text("price_num").setString(std::to_string(*price * itemCount_));
    }
}

// `repeat_` and `held_` are set and cleared together, so a match on `held_` guarantees a timer to
// stop.
void LASelectNumberViewLogic::tapNumEx(Button& stepper, int step, TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        // While one button is held, a touch that begins on any button is ignored, so two timers
        // never run at once.
        if (repeat_) return;
        held_ = &stepper;
        changeNum(step);
        repeat_ = every(kRepeat, [this, step] { changeNum(step); });
    } else if (phase != TouchPhase::Moved && held_ == &stepper) {
        unschedule(*repeat_);
        repeat_.reset();
        held_ = nullptr;
    }
}

// The result is always false, so a check can show its toast and fail in one return.
bool LASelectNumberViewLogic::refuse(std::string_view langKey) {
    showTips(getLang(langKey), kTipsRed);
    return false;
}

void LASelectNumberViewLogic::btn_sure_CB() {
    if (const auto* points = std::get_if<PointsOffer>(&data_)) {
        if (confirmPoints(*points)) sendExchange(*points);
    } else if (const auto* treasure = std::get_if<TreasureOffer>(&data_)) {
        sendTreasure(*treasure);
    } else if (const auto* goods = std::get_if<const ShopDataTemplate*>(&data_); goods && *goods) {
        if (!confirmGoods(**goods)) return;
        // The popup stays open after the request; closing is left to this callback, which is in
        // place before the message goes out.
        Shop::get()._buyAlertLogic = guard([this] { closeView(); });
        // The flag is true only for a purchase that costs something.
        if (showType_ == SelectType::ArenaShop) ArenaManage::get()._buyState = unitPrice().value_or(0) > 0;
        Shop::sendBuyMessage((*goods)->id, itemCount_);
    }
}

bool LASelectNumberViewLogic::confirmPoints(const PointsOffer& offer) {
    // A `timeslimit` of 0 or less means no limit.
    if (offer.timeslimit > 0 && Shop::timesExchanged(showType_, offer.id) >= offer.timeslimit) {
        return refuse("兑换次数已达上限");
    }
    const ExchangeActivities::Exchange* points = pointsOf(showType_);
    // The cost is widened to 64 bits before it is multiplied, so a large price times 999 cannot
    // overflow.
    if (itemCount_ < 1 || !points || points->score < std::int64_t{offer.costscore} * itemCount_) {
        return refuse("积分不足");
    }
    return true;
}

bool LASelectNumberViewLogic::confirmGoods(const ShopDataTemplate& goods) {
    Shop& shop = Shop::get();
    // The arena and camp war shops have their whole check in Shop and return here, so none of the
    // general checks below apply to them.
    switch (showType_) {
        case SelectType::ArenaShop:
            // A positive code is a refusal and picks the toast: 3 gives "Arena_error_3".
            if (const int code = shop.handleArenaBuy(goods, itemCount_); code > 0) {
                return refuse(fmt::format("Arena_error_{}", code));
            }
            return true;
        case SelectType::CampWarShop: return shop.checkCampWar(goods, itemCount_);
        default: break;
    }
    if (goods.reqLevel > PlayerData::get().level) return refuse("buy_error_2");
    // In the guild shop `reqVIPLevel` is held against the player's level in GuildInfo.
    if (showType_ == SelectType::GuildShop && goods.reqVIPLevel > GuildInfo::get().getSelf().level()) {
        return refuse("军团等级不足");
    }
    if (const std::optional<int> left = shop.remainingOf(goods); left && *left <= 0) return refuse("Arena_error_3");
    // A count that changeNum cut to 0 is refused here too, with the toast of the short balance.
    if (itemCount_ < 1 || unitPrice().value_or(0) * itemCount_ > balance()) return refuse(shortOf(showType_));
    return true;
}

void LASelectNumberViewLogic::sendExchange(const PointsOffer& offer) {
    ExchangeActivities::get()._buyViewLogic = guard([this] { closeView(); });
    // The four requests are unrelated types with the same two setters, so a generic lambda fills
    // any of them.
    const auto fill = [&](auto request) {
        request.set_id(offer.id);
        request.set_num(itemCount_);
        sendRequest(request);
    };
    switch (showType_) {
        case SelectType::SuperExchange: return fill(pb::DceSuperExchange{});
        case SelectType::BoxExchange: return fill(pb::DceBoxExchange{});
        case SelectType::CaptainExchange: return fill(pb::DceCaptainExchange{});
        case SelectType::RechargeExchange: return fill(pb::DceDailyRechargeExchange{});
        default: return;
    }
}

// Treasure has no confirm step of its own: a missing row or a count below 1 returns silently.
// Unlike the other offers, it closes the popup as soon as the request is sent.
void LASelectNumberViewLogic::sendTreasure(const TreasureOffer& offer) {
    if (!offer.row || itemCount_ < 1) return;
    const pb::FuncSwitchData* open =
        LimitActivityData::get().GetLimitActivityDataByID(ActivityType::TYPE_TreasureExchange);
    pb::DceTreasureExchangeReq request;
    request.set_funcid(open ? open->id() : kTreasureExchangeSwitch);
    request.set_index(offer.row->index);
    request.set_count(itemCount_);
    sendRequest(request);
    closeView();
}

void LASelectNumberViewLogic::btn_close_CB() {
    // getItemCount reads 1 after a cancelled choice.
    itemCount_ = 1;
    closeView();
}

}  // namespace zorvy
