#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/player/Rewards.h"
#include "net/Model.h"
#include "protocol/PacketType.h"

namespace zorvy {

struct AchievementGiftDataTemplate;
struct GiftDataTemplate;
struct ItemTemplate;

/// A stack of one item.
struct Prop {
    int id = 0;
    int count = 0;

    bool operator==(const Prop&) const = default;
};

/// The player's stackable items, their use, and what any reward is called and looks like.
class BagData : public Model<BagData> {
public:
    /// The tabs of the bag, numbered like the item types.
    enum Filter { PROP_All, PROP_Box, PROP_Gift, PROP_Mat, PROP_Item, PROP_8c1, PROP_CrewBox };
    enum class UseMode { Once = 0, Ten = 1, Fifty = 2 };

    void init();
    /// Not needed at login, when the server pushes the list unasked.
    void reqInitData();

    /// In the server's order.
    const std::vector<Prop>& getPropList() const { return props_; }
    std::optional<Prop> getPropByID(int id) const;
    int getPropCountByID(int id) const;
    /// The stack as the bag shows it, which includes the item's twin.
    std::optional<Prop> getPropByIDFromComp(int id) const;
    /// The entries of a tab, in display order, with twins joined.
    std::vector<Prop> getPropListFromComp(Filter filter = PROP_All) const;
    /// How much of a reward's kind the player owns; 0 for the kinds that other models keep.
    std::int64_t getObjCount(const Reward& reward) const;

    /// How many uses the multi-use button makes; it shows only for more than one.
    int getItemUseTimes(const Prop& prop) const;
    /// The mode that the multi-use button sends.
    UseMode getItemUseTypeForMsg(const Prop& prop) const;
    /// Asks to use an item. When something is short, it tells the player and returns false.
    bool ReqUseProp(int id, UseMode mode = UseMode::Once);
    /// The same for a choose-one gift, with the template id of the thing chosen.
    bool ReqUseProp(int id, int chosenId);

    /// Lights or clears the arsenal activity's red flag, by the supplies in the bag.
    void judgeArmorHaveItem() const;

    static DropInfo getDropInfo(const Reward& reward);
    /// The same for a stack of the bag; nothing for an item that the catalogue lacks.
    static std::optional<DropInfo> getPropInfo(const Prop& prop);

    /// The rows of a gift, in display order. `giftRewards` gives the same as plain rewards.
    static std::vector<const GiftDataTemplate*> getGiftList(int giftId);
    static std::vector<const AchievementGiftDataTemplate*> getAchieveGiftList(int giftId);
    /// A gift in one line: "金币×800000  中级宝箱×5  ".
    static std::string getGiftDesc(int giftId);
    static std::string getAchieveGiftDesc(int giftId);

    // The last use, for the "again" buttons of the result dialogs. The bag's cell writes the mode and the times.
    int _lastReqUsePropID = 0;
    UseMode _lastReqUsePropType = UseMode::Once;
    int _lastReqUsePropTimes = 0;

private:
    void onDsePropList(const pb::DsePropList& list);
    void updateShopDot() const;
    void updateBagDot();
    int countWithTwin(const ItemTemplate& item) const;

    bool requestUse(int id, int type);
    bool checkStock(const ItemTemplate& item) const;
    void onDseUseProp(const pb::DseUseProp& reply);

    std::vector<Prop> props_;
    std::map<int, int> counts_;      ///< by item id
    std::map<int, int> seenCounts_;  ///< as they were when the bag's dot was last lit
};

}  // namespace zorvy
