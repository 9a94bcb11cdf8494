// The camp war's reputation exchange: the goods of its shop, bought with the reputation that its ranks earn.

#include "screens/campwar/CampwarReputationHelper.h"

#include "components/items/Comp_ItemIconNode.h"
#include "components/picker/LASelectNumberViewLogic.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/FleetEvents.h"
#include "core/events/ShopEvents.h"
#include "engine/widgets/ScrollView.h"
#include "model/activity/ExchangeActivities.h"
#include "model/arena/ArenaManage.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/CaptainData.h"
#include "model/gear/MedalData.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "model/player/Shop.h"
#include "net/NetMessageSystem.h"
#include "protocol/player.pb.h"
#include "tables/CaptainTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr Color kLeftColour{0x5C, 0xED, 0x2F};
/// About the width of a good's card, which the strip shares out so that only whole cards show.
constexpr float kCardWidth = 220;
/// Each pair is one chest under two item ids, and the icon counts them together.
constexpr std::pair<int, int> kSameChests[] = {{1016, 1008}, {1017, 1009}};

// Either id of a pair returns the sum of both. With 3 of item 1016 and 2 of item 1008 in the bag,
// asking for 1016 or 1008 gives 5.
int bagCount(int itemId) {
    const BagData& bag = BagData::get();
    for (const auto& [first, second] : kSameChests) {
        if (itemId == first || itemId == second) return bag.getPropCountByID(first) + bag.getPropCountByID(second);
    }
    return bag.getPropCountByID(itemId);
}

}  // namespace

CampwarExchangeItemLogic::CampwarExchangeItemLogic() : ViewBaseLogic("shop/ShopitemNode") {}

void CampwarExchangeItemLogic::onOpen() {
    image("img_price").setPicture("icon_shengwang.png");
    // The handler is set once per cell and reads row_ at the tap, so it follows the cell when the
    // table refills it with another good.
    onClick("btn_shop", [this] {
        if (row_) buy(*row_);
    });
    itemIcon(node("icon")).setForceHideName(true);
    Label& spare = text("itemdes_txt_2");
    // The size is taken from the layout once, for showLimit to give to the limit line and the
    // figure inside it.
    limitFontSize_ = spare.getFontSize();
    spare.setVisible(false);
}

void CampwarExchangeItemLogic::initEventListener() {
    // The event is not matched against this cell's good: any purchase renews the limit and the
    // held count here. Price and sale mark are left alone.
    registerEventListener<event::Shop_BuySuccess>([this] {
        if (!row_) return;
        showLimit(*row_);
        showHeld(*row_);
    });
}

// Keeps the pointer without copying the row, so the row must outlive its time in the cell. A null
// row stops taps and purchase events from acting, but the drawn contents stay.
void CampwarExchangeItemLogic::refreshView(const ShopDataTemplate* row) {
    row_ = row;
    if (row) fillWith(*row);
}

void CampwarExchangeItemLogic::fillWith(const ShopDataTemplate& row) {
    const DropInfo info = BagData::getDropInfo(row.reward());
    Label& name = text("txt_name");
    name.setString(info.name);
    name.setColor(PropertyKey::getColor(info.quality));
    text("itemdes_txt_1").setString(info.desc);

    const ExchangeActivities& sales = ExchangeActivities::get();
    text("txt_price").setString(std::to_string(sales.priceOf(row)));
    const bool onSale = sales.checkShopSale(row.shopType, row.id);
    node("Sprite_32").setVisible(onSale);
    if (onSale) {
        // Turns the sale price into tenths of the full price. At 85% of kFullPrice the figure is
        // 8.5; at 80% it is 8, since the g format drops trailing zeros.
        const double figure = sales._shopSaleShow * 10.0 / ExchangeActivities::kFullPrice;
        text("Text_36").setString(getLang("sale_num", fmt::format("{:g}", figure)));
    }
    showLimit(row);
    showHeld(row);
}

void CampwarExchangeItemLogic::showLimit(const ShopDataTemplate& row) {
    Label& locked = text("itemdes_txt_2");
    Label& limit = text("itemdes_txt_3");
    // The level comes first: a good still locked shows the required level and no purchase limit.
    // Both labels are set on each path, because a reused cell may carry the other state.
    if (row.reqLevel > PlayerData::get().level) {
        limit.setVisible(false);
        locked.setVisible(true);
        locked.setString(getLang("当等级达到", row.reqLevel));
        return;
    }
    locked.setVisible(false);
    if (row.countLimit == ShopDataTemplate::kNoLimit || row.countLimit < ShopDataTemplate::kOnceOnly ||
        row.countLimit == 0) {
        limit.setVisible(false);
        return;
    }
    std::string format;
    // A good sold once shows 1 without asking the shop. Other limits show what the shop says is
    // left, or 0 when it gives no figure.
    int figure = 1;
    if (row.countLimit == ShopDataTemplate::kOnceOnly) {
        format = getLang("仅能购买%s次");
    } else {
        format = getLang(row.hasWeeklyLimit() ? "本周剩余购买%s次" : "今日剩余购买");
        figure = Shop::get().remainingOf(row).value_or(0);
    }
    limit.setVisible(true);
    limit.setFontSize(limitFontSize_);
    CCX::transformTextWithParams(limit, format, {{std::to_string(figure), kLeftColour, limitFontSize_}});
}

// Each kind of good is counted in the store that holds it; kinds not named here are looked up in
// the bag.
int CampwarExchangeItemLogic::heldCount(const ShopDataTemplate& row) {
    switch (row.itemType) {
        case RewardKind::TankPiece: return TankInfo::get().getTankPieceCountByID(row.itemId);
        case RewardKind::Medal: return MedalData::get().GetMedalNumByID(row.itemId);
        case RewardKind::CaptainPiece: {
            // Captain pieces are sold by piece id but counted by captain id, so the table
            // translates. An unknown piece counts as 0.
            const CaptainPieceDataTemplate* piece = CaptainPieceDataTemplate::find(row.itemId);
            return piece ? CaptainData::get().getPieceCountByCaptainID(piece->captainId) : 0;
        }
        default: return bagCount(row.itemId);
    }
}

void CampwarExchangeItemLogic::showHeld(const ShopDataTemplate& row) {
    Comp_ItemIconNode& icon = itemIcon(node("icon"));
    DropInfo info = BagData::getDropInfo(row.reward());
    // The icon shows how many the player owns, in place of the amount that one purchase gives.
    // With none owned, the number's background is hidden too.
    info.count = heldCount(row);
    icon.UpdateInfoEx(info);
    icon.setNameVisible(false);
    icon.setNumBGVisible(info.count > 0);
}

void CampwarExchangeItemLogic::buy(const ShopDataTemplate& row) {
    const PlayerData& player = PlayerData::get();
    // Goods without a quantity choice are bought at once, one at a time, if the shop's own check
    // passes. The others go through the checks below and then to the number picker.
    if (!row.chooseNum) {
        if (Shop::get().checkCampWar(row, 1)) Shop::sendBuyMessage(row.id, 1);
        return;
    }
    if (row.reqLevel > player.level) return showTips(getLang("玩家等级不足"), kTipsRed);
    // Only goods with a positive countLimit can be refused here, and only when the shop knows the
    // remaining count.
    if (const std::optional<int> left = Shop::get().remainingOf(row); row.countLimit > 0 && left && *left <= 0) {
        return showTips(getLang("今日购买次数不足"), kTipsRed);
    }
    // Compares with the price of a single unit, as the quantity is not chosen yet.
    if (player.reputation < ExchangeActivities::get().priceOf(row)) return showTips(getLang("声望不足"), kTipsRed);
    openScreen<LASelectNumberViewLogic>(&row, SelectType::CampWarShop);
}

CampwarReputationHelper& CampwarReputationHelper::get() {
    // Never destroyed: an exit with the entrance open leaves it to the process.
    static auto* helper = new CampwarReputationHelper;
    return *helper;
}

// Starts with uninit, so a second call does not leave two sets of listeners. The host and its
// balance label are held by plain pointers: uninit must run before the host goes away.
void CampwarReputationHelper::init(ViewBaseLogic& host) {
    uninit();
    host_ = &host;
    readRows();
    list_ = make<TableViewLogic<const ShopDataTemplate*, CampwarExchangeItemLogic>>(host, "ScrollView_2",
                                                                                    ListSettings{.gap = 12});
    list_->fitWholeLines(kCardWidth);
    balance_ = &host.text("Text_prestige_num");
    // The label's text is the format, and must be read before showReputation overwrites it.
    balanceFormat_ = balance_->getString();
    showReputation(PlayerData::get().reputation);
    reload();

    listeners_.push_back(NetMessageSystem::get().listen<pb::DseUserData>([this](const pb::DseUserData& message) {
        // A message that leaves the reputation out has not changed it.
        if (message.has_reputation()) showReputation(message.reputation());
    }));
    // Goods may be tank pieces, whose held count on the icon changes with this event.
    listeners_.push_back(EventSystem::get().registerEventListener<event::TankPieceUpdate>([this] { reload(); }));
    listeners_.push_back(
        EventSystem::get().registerEventListener<event::Shop_BuySuccess>([this](const event::Shop_BuySuccess& bought) {
            const ShopDataTemplate* row = ShopDataTemplate::find(bought.id);
            // Only a good sold once can change which goods are on offer, so the rows are read
            // again for it. For other purchases the cells renew themselves.
            if (!row || row->countLimit != ShopDataTemplate::kOnceOnly) return;
            readRows();
            reload();
        }));
    // The shop's record of purchases may come after the list: the limit lines follow it.
    listeners_.push_back(EventSystem::get().registerEventListener<event::ShopDataPkg_Update>([this] { reload(); }));
}

void CampwarReputationHelper::uninit() {
    // Listeners go first, so no event reaches the list or label while they are being dropped. A
    // call with nothing open does no harm, as the list is checked.
    listeners_.clear();
    if (list_) list_->close();
    list_ = nullptr;
    host_ = nullptr;
    balance_ = nullptr;
    rows_.clear();
}

void CampwarReputationHelper::readRows() {
    rows_ = goodsOnSale(ShopType::CampWar);
}

void CampwarReputationHelper::reload() {
    // Draws the rows already in rows_; where the offer itself may have changed, readRows must run
    // first.
    if (list_) list_->reloadData(rows_, true);
}

void CampwarReputationHelper::showReputation(int reputation) {
    // Formats from the saved text each time, so the balance can be updated repeatedly. Without an
    // open host this does nothing.
    if (balance_) balance_->setString(formatLang(balanceFormat_, reputation));
}

}  // namespace zorvy
