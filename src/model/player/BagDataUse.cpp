// Using an item: the checks before the request, and what the reply shows.
#include <algorithm>

#include "base/Log.h"
#include "core/AudioManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ResConfig.h"
#include "core/events/ShopEvents.h"
#include "model/player/AreaLinks.h"
#include "model/player/BagData.h"
#include "model/player/Lookup.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "model/player/Shop.h"
#include "protocol/bag.pb.h"
#include "routes/BagRoutes.h"
#include "routes/Router.h"
#include "tables/ItemTables.h"
#include "tables/RewardTables.h"
#include "tables/VipTables.h"

namespace zorvy {
namespace {

constexpr int kTenUses = 10;
constexpr int kFiftyUses = 50;

// The boxes of parts and their keys have the ids in between.
constexpr int kFirstPartBox = 1008;
constexpr int kLastPartBox = 1017;
constexpr int kTopBoxKey = 1012;

// The place of the full part store among the texts in showUseError, counted from 1.
constexpr int kPartStoreFull = 7;

// Decides whether a shortage leads to an offer to visit the shop or just to a passing message.
bool isSoldInShop(int itemId) {
    return isOneOf(itemId, {1012, 1013, 1014, 1015, 1171, 1172, 1173, 1174});
}

void tellShortage(const ItemTemplate& item) {
    if (!isSoldInShop(item.id)) return flyWord(item.name + getLang("数量不足"));

    // Copies the id, because the answer may come after this function has returned.
    askToConfirm(item.name + getLang("数量不足，是否前往购买？"), [id = item.id] {
        // The open type is set before the shop opens; for item 1012 it stays as it is.
        if (id != kTopBoxKey) Shop::get()._openType = 1;
        Shop::OpenShop(Shop::_COMMON);
    });
}

// A full part store met while opening a part box leads to the view for breaking up parts instead
// of a tip.
void showUseError(int itemId, int code) {
    if (code == kPartStoreFull && itemId > kFirstPartBox && itemId <= kLastPartBox) {
        return open(route::PartsViewBreakEquipCommon{});
    }
    const std::string_view key =
        nthName(code, {"非法道具", "钥匙不足", "道具不可使用", "VIP等级不够十连开", "道具数量不足", "坦克数量达到上限",
                       "配件数量达到上限", "勋章数量达到上限", "乘员数量达到上限"});
    // A code without a text is shown raw, so 12 reads "res:12".
    showTips(key.empty() ? fmt::format("res:{}", code) : getLang(key));
}

bool givesOnlyResources(const ItemTemplate& gift) {
    const std::vector<Reward> contents = giftRewards(gift.randomId);
    // The check for emptiness matters: all_of is true for an empty list, which would pass off a
    // gift without contents as pure resources.
    return !contents.empty() && std::ranges::all_of(contents, PropertyKey::isResDropType, &Reward::type);
}

/// One toast with the total of each kind, in the order in which the kinds first appear.
void showResourceTotals(const std::vector<Reward>& rewards) {
    // Gold 100, Oil 50, Gold 200 become Gold 300 and Oil 50. Joining by kind alone ignores ids,
    // which suits the resource gifts that come here but not items.
    std::vector<Reward> totals;
    for (const Reward& reward : rewards) {
        const auto total = std::ranges::find(totals, reward.type, &Reward::type);
        if (total == totals.end()) {
            totals.push_back(reward);
        } else {
            total->count += reward.count;
        }
    }
    std::vector<std::string> amounts;
    for (const Reward& total : totals) {
        amounts.push_back(std::to_string(total.count) + PropertyKey::getDropTypeStr(total.type));
    }
    showTips(fmt::format("{}{}", getLang("获得"), fmt::join(amounts, "、")));
}

void showExchangePoints(const ItemTemplate& box, std::size_t rewardCount) {
    if (box.id < kFirstPartBox || box.id > kLastPartBox || !ActivityLink::get().isBoxExchangeRunning()) return;
    // Points go by reward, not by box: ten rewards from a box of quality 5 make 300, from one of
    // quality 4 make 100. Lower qualities earn none.
    const std::size_t pointsEach = box.quality == 5 ? 30 : box.quality == 4 ? 10 : 0;
    if (pointsEach > 0) showTips(getLang("恭喜您获得 %d 积分", pointsEach * rewardCount));
}

void showBoxResult(const ItemTemplate& box, int mode, const std::vector<Reward>& rewards) {
    AudioManager::get().play(ResConfig::AUDIO_BOX_OPEN);
    if (static_cast<BagData::UseMode>(mode) == BagData::UseMode::Once) {
        // Taking the first reward relies on showUseResult having turned away an empty list.
        open(route::BagUseBoxOne{rewards.front(), box.id});
    } else {
        open(route::BagUseBoxMore{rewards, box.id, mode});
    }
    showExchangePoints(box, rewards.size());
}

// Boxes are tested first, then the type decides. An item that fits no branch shows nothing here,
// though onDseUseProp still posts its event.
void showUseResult(const ItemTemplate& item, int mode, const std::vector<Reward>& rewards) {
    if (rewards.empty()) return logError("UseProp列表异常");

    if (item.isBox()) {
        showBoxResult(item, mode, rewards);
    } else if (item.type == ItemType::Gift && givesOnlyResources(item)) {
        showResourceTotals(rewards);
    } else if (item.type == ItemType::Gift) {
        open(route::BagUsePx{rewards});
    } else if (item.type == ItemType::Usable) {
        for (const Reward& reward : rewards) showTips(getLang("恭喜您获得%s", BagData::getDropInfo(reward).name));
    }
}

}  // namespace

// A result of 0 hides the button. A gift with useten gives 7 for a stack of 7 and 10 for one of
// 25. A box that needs a key gives the full 10 or 50 whatever the stock.
int BagData::getItemUseTimes(const Prop& prop) const {
    const UseMode mode = getItemUseTypeForMsg(prop);
    if (mode == UseMode::Once) return 0;

    // The row exists, since getItemUseTypeForMsg answers Once for an unknown item and that case
    // has already returned.
    const ItemTemplate& item = *ItemTemplate::find(prop.id);
    if (!item.isBox()) return item.useten ? std::min(prop.count, kTenUses) : 0;
    if (item.keyId <= 0) return 0;
    return mode == UseMode::Fifty ? kFiftyUses : kTenUses;
}

BagData::UseMode BagData::getItemUseTypeForMsg(const Prop& prop) const {
    const ItemTemplate* item = ItemTemplate::find(prop.id);
    const VipTemplate* vip = VipTemplate::find(PlayerData::get().viplevel);
    if (!item || !vip) return UseMode::Once;

    // Fifty wins when the VIP level allows both; without either right, a box is opened singly.
    if (item->isBox()) return vip->autoFiftyOpen ? UseMode::Fifty : vip->autoChestOpen ? UseMode::Ten : UseMode::Once;
    const bool isConsumed = item->type == ItemType::Gift || item->type == ItemType::Usable;
    return isConsumed && vip->itemUseTen ? UseMode::Ten : UseMode::Once;
}

bool BagData::ReqUseProp(int id, UseMode mode) {
    return requestUse(id, static_cast<int>(mode));
}

// The chosen id travels in the same field as the mode. A scoped enum doesn't convert to int, so a
// bare number picks this overload and is sent as a choice, not as a mode.
bool BagData::ReqUseProp(int id, int chosenId) {
    return requestUse(id, chosenId);
}

bool BagData::requestUse(int id, int type) {
    // Stored ahead of the checks and kept even when they fail; onDseUseProp falls back on it for a
    // reply without an id.
    _lastReqUsePropID = id;
    const ItemTemplate* item = ItemTemplate::find(id);
    if (!item || !checkStock(*item)) return false;

    pb::DceUseProp request;
    request.set_id(id);
    request.set_type(type);
    sendRequest(request);
    return true;
}

bool BagData::checkStock(const ItemTemplate& item) const {
    // Other types are not checked here, and their request goes out whatever the stock.
    if (!item.isBox() && item.type != ItemType::Gift) return true;

    const bool needsKey = item.isBox() && item.keyId != 0;
    // Keys are checked before boxes, so a player short of both hears about the key. A key that the
    // catalogue lacks is skipped.
    const ItemTemplate* key = needsKey ? ItemTemplate::find(item.keyId) : nullptr;
    if (key && countWithTwin(*key) <= 0) {
        tellShortage(*key);
        return false;
    }
    // A box with a key counts its twin too, while gifts and keyless boxes count just their own
    // stack.
    if ((needsKey ? countWithTwin(item) : getPropCountByID(item.id)) <= 0) {
        tellShortage(item);
        return false;
    }
    return true;
}

void BagData::onDseUseProp(const pb::DseUseProp& reply) {
    // A reply that does not name its item is about the one last asked to be used.
    const int id = reply.has_id() ? reply.id() : _lastReqUsePropID;
    // A refused use ends here, so Bag_UseSuccess is posted only for accepted ones.
    if (reply.res() > 0) return showUseError(id, reply.res());

    if (const ItemTemplate* item = ItemTemplate::find(id)) {
        showUseResult(*item, reply.type(), toRewards(reply.droplist()));
    }
    postEvent(event::Bag_UseSuccess{});
}

}  // namespace zorvy
