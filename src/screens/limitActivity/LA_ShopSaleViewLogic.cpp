/*
 * Three pop-up banners that announce a running shop activity and lead the player into the matching
 * shop. Each fills its texts in onOpen from the activity's record, using the layout's own text as
 * the format, and wires its buttons. The sale banner takes shop type, discount and goods from
 * ExchangeActivities and hands the type to goToShop, which checks level and guild where a shop
 * asks for them. The other two finish onOpen with watchEnd, which closes them once their activity
 * has no time left.
 */
#include "screens/limitActivity/LA_ShopSaleViewLogic.h"

#include "components/items/Comp_ItemIconNode.h"
#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/ViewEvents.h"
#include "model/activity/ActivityType.h"
#include "model/activity/ExchangeActivities.h"
#include "model/activity/LimitActivityManager.h"
#include "model/guild/GuildInfo.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/Shop.h"
#include "protocol/func_switch.pb.h"
#include "routes/ShopRoutes.h"
#include "screens/limitActivity/DrawRecord.h"
#include "tables/ShipTables.h"
#include "tables/ShopTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// Passed twice to formateContent, once for the shop's name and once for the discount figure.
constexpr std::string_view kHighlight = "FFC100";
constexpr float kGoodsGap = 12;
/// The spy shop's view that the raised drop leads to: the senior agent's pool.
constexpr int kSpyDropView = 3;

/// Closes the banner, and stops its timer, once its activity has run out.
bool closeWhenOver(ViewBaseLogic& banner, int type, TimerId& timer) {
    // The result tells watchEnd whether the banner is already closing, so that it starts no timer
    // for it.
    if (LimitActivityManager::get().GetLaCDByID(type) > 0) return false;
    banner.unschedule(timer);
    banner.closeView();
    return true;
}

// Checks at once and then each second. The callback keeps references to the banner and the timer
// id, so both must live as long as the timer; the callers pass themselves and their own endCheck_.
void watchEnd(ViewBaseLogic& banner, int type, TimerId& timer) {
    if (closeWhenOver(banner, type, timer)) return;
    timer = banner.every(1, [&banner, type, &timer] { closeWhenOver(banner, type, timer); });
}

/// The layout's period format filled with "2/4~2/10 23:59"; the layout's text stays without a record.
void fillPeriod(Label& label, int type) {
    // The label serves as both format and target, so the placeholder is gone after one call; a
    // second call on the same label would find nothing to fill.
    const pb::FuncSwitchData* record = drawRecord(type);
    if (!record) return;
    label.setString(BroadcastManager::concatStr(label.getString(), {periodText(record)}));
}

}  // namespace

LA_ShopSaleViewLogic::LA_ShopSaleViewLogic()
    : ViewBaseLogic("limitActivity/LimitActivity_crazydiscount", BASE_II_LYAER) {}

// The factor 10.0 makes the division a floating one, so 85 % of the full price gives "8.5"; the g
// format drops a trailing zero, so 80 % gives "8" and not "8.0".
std::string LA_ShopSaleViewLogic::discountFigure(int shownRatio) {
    const double figure = shownRatio * 10.0 / ExchangeActivities::kFullPrice;
    return fmt::format("{:g}", figure);
}

// Types 1 and 2 are views of the ordinary shop. From 3 on the type is shifted by 2 to give the
// exchange shop's number: 3 opens 1, 6 opens 4. Type 0 means no sale and does nothing.
void LA_ShopSaleViewLogic::goToShop(int saleShopType) {
    // Shows the tip itself when the level is too low, so the caller only has to stop.
    const auto needLevel = [](int level) {
        if (PlayerData::get().level >= level) return true;
        showTips(getLang("该功能%d级开启", level));
        return false;
    };
    const auto needGuild = [] {
        if (GuildInfo::isGuildId(GuildInfo::get().getSelfID())) return true;
        showTips(getLang("请先加入军团"));
        return false;
    };
    switch (saleShopType) {
        case 0: return;
        case 1: return Shop::OpenShop(Shop::_COMMON);
        case 2: return Shop::OpenShop(Shop::_VIP);
        case 3:
        case 5:
            if (needLevel(kArenaShopLevel)) open(route::CurrencyShop{saleShopType - 2});
            return;
        case 4:
        case 6:
            // The level is tested first and && stops there, so a player who lacks both sees one
            // tip, the one about the level.
            if (needLevel(kGuildShopLevel) && needGuild()) open(route::CurrencyShop{saleShopType - 2});
            return;
        // Types from 7 on open without a level or guild check: 7 opens exchange shop 5.
        default: open(route::CurrencyShop{saleShopType - 2});
    }
}

void LA_ShopSaleViewLogic::onOpen() {
    showActivityTitle(*this, ActivityType::TYPE_SHOP_SALE);
    if (const pb::FuncSwitchData* record = drawRecord(ActivityType::TYPE_SHOP_SALE)) {
        Label& period = text("Text_time");
        // Only the start date goes through the format; the dash and the end, which also carries
        // the time of day, are appended behind it. Without a record the layout's text stays.
        period.setString(BroadcastManager::concatStr(
                             period.getString(), {Time::formatSec(record->start_time(), Time::DateForm::MonthDay)}) +
                         " - " + Time::formatSec(record->end_time(), Time::DateForm::MonthToMinute));
    }
    const ExchangeActivities& sale = ExchangeActivities::get();
    const int shopType = static_cast<int>(sale._shopSaleType);
    // A sale whose group matched no goods has no shop to name.
    const std::string nameKey = fmt::format("shopName_{}", shopType);
    const std::string shopName = hasLang(nameKey) ? getLang(nameKey) : "";
    Label& sentence = text("Text_desc");
    // The two colours and the two values go in side by side: shop name first, discount figure
    // second. An unknown shop leaves an empty name in the sentence.
    CCX::transformTextWithKVs(sentence, BroadcastManager::formateContent(
                                            sentence.getString(), {std::string(kHighlight), std::string(kHighlight)},
                                            {shopName, discountFigure(sale._shopSaleShow)}));
    std::vector<Reward> goods;
    for (const ShopDataTemplate* row : sale.getShopSaleData()) goods.push_back(row->reward());
    node("Panel_list").setVisible(!goods.empty());
    // However many goods the sale names, each keeps its size, and the rest scroll into view.
    goods_ = make<TableViewLogic<Reward>>(
        *this, "Panel_list", "limitActivity/LimitActivity_crazydiscountGoods",
        [](ViewBaseLogic& cell, const Reward& goods, int) { itemIcon(cell.node("icon")).UpdateInfo(goods); },
        ListSettings{.gap = kGoodsGap});
    goods_->reloadData(std::move(goods));
    // The type is captured by value, so the button leads to the shop named when the banner opened,
    // even if the sale data changes meanwhile.
    onClick("Button_go", [shopType] { goToShop(shopType); });
    closeOnClick("Button_close");
}

// Kind 2 selects the commanders; any other kind, including that of a default route, falls back to
// mode 1, the ships.
LA_DailyOrangeViewLogic::LA_DailyOrangeViewLogic(const route::LA_DailyOrange& wanted)
    : ViewBaseLogic("limitActivity/LimitActivity_DailyLegend", BASE_II_LYAER), mode_(wanted.kind == 2 ? 2 : 1) {}

void LA_DailyOrangeViewLogic::onOpen() {
    const bool ships = mode_ == 1;
    for (const char* name : {"Panel_tank", "Text_title_tank", "Text_explain_tank_1", "Text_explain_tank_2",
                             "Image_frame_tank", "Image_figure"})
        node(name).setVisible(ships);
    for (const char* name :
         {"Panel_captain", "Text_title_captain", "Text_explain_captain_1", "Text_explain_captain_2", "Image_bg_2"})
        node(name).setVisible(!ships);
    // The same choice of activity drives the title, the period and the end check, so the three
    // agree with the panels shown.
    const int type = ships ? ActivityType::TYPE_DAILYORANGETANK : ActivityType::TYPE_DAILYORANGECAPTAIN;
    showActivityTitle(*this, type);
    fillPeriod(text("Text_time_tank"), type);
    fillPeriod(text("Text_time_captain"), type);
    onClick("Button_go", [ships] { Shop::OpenShop(ships ? Shop::_SPY : Shop::_CAPTAIN); });
    onClick("Button_base", [] { postEvent(event::MenuOpt_ClearVO{}); });
    closeOnClick("Button_close");
    // Comes last because it may close the view at once, when the activity is already over; nothing
    // after it touches the view.
    watchEnd(*this, type, endCheck_);
}

LA_TankDropViewLogic::LA_TankDropViewLogic()
    : ViewBaseLogic("limitActivity/LimitActivity_DailyLegendTank", BASE_II_LYAER) {}

void LA_TankDropViewLogic::onOpen() {
    showActivityTitle(*this, ActivityType::TYPE_SHOP_SPY);
    fillPeriod(text("Text_time"), ActivityType::TYPE_SHOP_SPY);
    const std::vector<std::string> fields = drawParameters(drawRecord(ActivityType::TYPE_SHOP_SPY));
    // The size is checked before the ship's field is read, and find may still return null for an
    // unknown id; both cases end in the same null test below.
    const TankDataTemplate* ship = fields.size() >= 2 ? TankDataTemplate::find(numericField(fields, 2)) : nullptr;
    if (ship) {
        // Must happen before the explanation is filled, which reads the ship's name back from this
        // label.
        text("Text_tankname").setString(ship->name);
        image("pic_tank").setPicture(IconInfo::getTankImage(ship->id));
        node("pic_tank").setVisible(true);
    }
    // A record that names no ship leaves the title as it is, and the sentence speaks of it rather than of a
    // placeholder.
    Label& explain = text("Text_explain");
    explain.setString(BroadcastManager::concatStr(explain.getString(), {text("Text_tankname").getString()}));
    onClick("Button_go", [] {
        Shop::OpenShop(Shop::_SPY);
        Shop::openSelectView(kSpyDropView);
    });
    closeOnClick("Button_close");
    watchEnd(*this, ActivityType::TYPE_SHOP_SPY, endCheck_);
}

}  // namespace zorvy
