// What the bag holds.
#include "model/player/BagData.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/events/MenuEvents.h"
#include "core/events/ResearchEvents.h"
#include "core/events/ShopEvents.h"
#include "model/player/AreaLinks.h"
#include "model/player/PlayerData.h"
#include "model/player/Shop.h"
#include "protocol/bag.pb.h"
#include "tables/ItemTables.h"

namespace zorvy {
namespace {

constexpr int kTechDrawing = 1001;
constexpr int kArsenalSupplies = 1062;
constexpr int kJuniorRecruitOrder = 1121;
constexpr int kAceRecruitOrder = 1124;

constexpr int kCaptainOpenLevel = 37;
/// From this level on, a new item is no longer worth a red dot.
constexpr int kBagTipsLimitLevel = 60;

// Filters without a case of their own match no item, so their tab comes out empty.
bool isOnTab(ItemType type, BagData::Filter filter) {
    switch (filter) {
        case BagData::PROP_All: return true;
        case BagData::PROP_Box:
        case BagData::PROP_CrewBox: return type == ItemType::Box || type == ItemType::Gift;
        case BagData::PROP_Mat: return type == ItemType::Material;
        default: return false;
    }
}

}  // namespace

void BagData::init() {
    registerNetListener(&BagData::onDsePropList);
    registerNetListener(&BagData::onDseUseProp);
}

void BagData::reqInitData() {
    sendRequest(pb::DcePropList{});
}

std::optional<Prop> BagData::getPropByID(int id) const {
    const auto found = counts_.find(id);
    if (found == counts_.end()) return std::nullopt;
    return Prop{id, found->second};
}

// An item that is not in the bag counts 0, by way of the blank Prop.
int BagData::getPropCountByID(int id) const {
    return getPropByID(id).value_or(Prop{}).count;
}

// The item needs a stack of its own: when only its twin is held, the result is empty. Just the
// Shown one of a pair gets the joint count; any other item keeps its own.
std::optional<Prop> BagData::getPropByIDFromComp(int id) const {
    std::optional<Prop> prop = getPropByID(id);
    const ItemTemplate* item = ItemTemplate::find(id);
    if (prop && item && item->luckyBoxType == TwinRole::Shown) prop->count = countWithTwin(*item);
    return prop;
}

std::vector<Prop> BagData::getPropListFromComp(Filter filter) const {
    std::vector<Prop> entries;
    for (const auto& [id, count] : counts_) {
        const ItemTemplate* item = ItemTemplate::find(id);
        if (!item || !isOnTab(item->type, filter)) continue;
        // A Merged item gives up its row only while its twin has one to carry the sum: 5 of the
        // Shown and 3 of the Merged make one row of 8. Held without its twin, it keeps its own
        // row, or it would vanish from the bag.
        const bool shownByTwin = item->luckyBoxType == TwinRole::Merged && counts_.contains(item->twinLukcyBoxId);
        if (!shownByTwin) entries.push_back(*getPropByIDFromComp(id));
    }
    // Each entry passed the catalogue check in the loop, so this lookup finds its row.
    sortOn(entries, SortOrder::Ascending, [](const Prop& prop) { return ItemTemplate::find(prop.id)->rank; });
    return entries;
}

std::int64_t BagData::getObjCount(const Reward& reward) const {
    const PlayerData& player = PlayerData::get();
    switch (reward.type) {
        case RewardKind::Item: return getPropCountByID(reward.id);
        case RewardKind::Gold: return player.gold;
        case RewardKind::Diamond: return player.cash;
        case RewardKind::Technology: return player.technology;
        case RewardKind::Oil: return player.oil;
        case RewardKind::GenericParts: return player.genericparts;
        case RewardKind::AdvGenericParts: return player.advgenericparts;
        case RewardKind::Honour: return player.honour;
        case RewardKind::Exploit: return player.medalremouldpoint;
        default: return 0;
    }
}

// Sets the tip both ways while the activity runs, and leaves it untouched otherwise.
void BagData::judgeArmorHaveItem() const {
    ActivityLink& activities = ActivityLink::get();
    if (activities.isArsenalRunning()) activities.setArsenalTip(getPropCountByID(kArsenalSupplies) > 0);
}

// The message is the complete bag, not a change to it: an item that it doesn't name is gone
// afterwards.
void BagData::onDsePropList(const pb::DsePropList& list) {
    // Must be read before the clearing below, as the old count is needed to tell whether the
    // drawings changed.
    const int drawingsBefore = getPropCountByID(kTechDrawing);
    props_.clear();
    counts_.clear();
    for (const pb::PropData& prop : list.proplist()) {
        props_.push_back({prop.id(), prop.count()});
        counts_[prop.id()] = prop.count();
    }

    // Events wait until both containers are filled, so that listeners read the new counts.
    postEvent(event::BagListRefresh{.keepOffset = true});
    if (getPropCountByID(kTechDrawing) != drawingsBefore) postEvent(event::Tech_Books_Update{});
    updateShopDot();
    judgeArmorHaveItem();
    updateBagDot();
}

// Lights the shop's dot but doesn't clear it when nothing is left to recruit with.
void BagData::updateShopDot() const {
    const int level = PlayerData::get().level;
    const bool juniorRecruit = getPropCountByID(kJuniorRecruitOrder) > 0 && level < Shop::_tipsLimitLevel;
    // Both orders need level 37. The junior one stops counting at the shop's tips limit, while the
    // ace one has no upper level.
    const bool canRecruit = level >= kCaptainOpenLevel && (juniorRecruit || getPropCountByID(kAceRecruitOrder) > 0);
    if (canRecruit || Shop::get().holdsAgentOrder()) postEvent(event::Notice_MainUI_Update{MenuNotice::shop, true});
}

void BagData::updateBagDot() {
    // With no baseline to compare against, the list just becomes the baseline, so that items held
    // from the start don't light the dot.
    if (seenCounts_.empty()) {
        seenCounts_ = counts_;
        return;
    }
    if (PlayerData::get().level >= kBagTipsLimitLevel) {
        return postEvent(event::Notice_MainUI_Update{MenuNotice::bag, false});
    }

    const auto hasGrown = [this](const auto& seen) { return getPropCountByID(seen.first) > seen.second; };
    // A longer list means a new item. The baseline moves only when the dot is lit: after 5 were
    // seen, a drop to 2 and a rise to 4 stay dark, and 6 lights it.
    if (counts_.size() > seenCounts_.size() || std::ranges::any_of(seenCounts_, hasGrown)) {
        seenCounts_ = counts_;
        postEvent(event::Notice_MainUI_Update{MenuNotice::bag, true});
    }
}

int BagData::countWithTwin(const ItemTemplate& item) const {
    const int twins = item.twinLukcyBoxId > 0 ? getPropCountByID(item.twinLukcyBoxId) : 0;
    // Added as double, because two large stacks could overflow an int; saturate then brings the
    // sum back to one.
    return saturate(static_cast<double>(getPropCountByID(item.id)) + twins);
}

}  // namespace zorvy
