#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/gear/MedalManager.h"
#include "model/gear/MedalRules.h"
#include "net/Model.h"
#include "protocol/PacketType.h"
#include "protocol/medal.pb.h"

namespace pb {
class TankData;
}

namespace zorvy {

struct MedalFilter {
    std::vector<int> hiddenQualities{};
    bool showEquipped = false;
    std::string exceptSid{};
    bool excludeLocked = false;
};

/// The lowest VIP level that opens each convenience, if any does.
struct MedalVipUnlocks {
    std::optional<int> goldTen{};
    std::optional<int> goldFifty{};
    std::optional<int> goldFiveHundred{};
    std::optional<int> diamondFifty{};
    std::optional<int> autoChoice{};  ///< of the medals to absorb
};

/// The player's medals, exploring for them and fitting them, and the toasts of every medal reply.
/// Positions and slots count from 0, and records are valid until the next list. The figures are in MedalRules.h.
class MedalData : public Model<MedalData> {
public:
    enum class SelectList { Upgrade = 1, Decompose = 2 };

    using List = std::vector<const pb::MedalData*>;

    void init();

    /// The newest first. A record's `equipedtankid` is the ship that carries it, or "0".
    const std::vector<pb::MedalData>& getAllList() const { return medals_; }
    const pb::MedalData* GetDataByID(const std::string& sid) const;
    /// The medals held, of every kind.
    int GetMaxNum() const { return static_cast<int>(medals_.size()); }
    int GetExpMedalNum() const;
    int GetMedalNumByID(int medalid) const;
    bool isMedalFull() const { return GetMaxNum() >= MedalManager::MEDAL_NUMBER_MAX; }
    /// The experience of all medals together, if experience medals alone fill the store.
    std::optional<std::int64_t> getExpMedalIsFull() const;
    /// The exploration scene: 0 white to 4 orange.
    int GetCurScene() const { return scene_; }

    List GetFilterList(const MedalFilter& filter) const;
    List GetListByType(MedalTab tab, const MedalFilter& filter) const;
    /// The level bonuses of a ship's medals, own or scouted, by attribute.
    std::map<int, double> GetBuffDataByTankID(const std::string& tankSid) const;
    /// The battle line calls it whenever it changes.
    void UpdateEquipTankIDList();

    const MedalVipUnlocks& getVipUnlockList() const { return vipUnlocks_; }

    /// The server also sends the list unasked after login.
    void reqInitData();
    void sendExplor(MedalExploration kind);
    /// If experience medals alone fill the store, offers to combine them.
    bool judgeExpMedalIsFull();
    /// Puts a medal into a slot of the ship at a battle-line position, both from 0; without either, sends nothing.
    void sendEquip(const std::string& sid, int pos, int slot);
    void reqLockMedal(const std::string& sid, bool lock);
    /// Takes a medal off the ship at a battle-line position, from 0; without either, sends nothing.
    void onReqUnEquip(const std::string& sid, int pos);
    void sendAutoEquip(int pos);
    void sendAutoUnEquip(int pos);

    // The medals picked on the upgrade screen and on the decomposition screen.
    const std::set<std::string>& getSelectList(SelectList list) const;
    std::vector<std::string> getSelectIDList(SelectList list) const;
    int getListLen(SelectList list) const { return static_cast<int>(getSelectList(list).size()); }
    bool getListDataByID(SelectList list, const std::string& sid) const { return getSelectList(list).contains(sid); }
    void setSelectListDataByID(SelectList list, const std::string& sid, bool selected);
    void selectAllData(const List& medals, SelectList list);
    void resetSelectList(SelectList list) { selection(list).clear(); }

    /// The player level from which a ship has so many medal slots.
    std::map<int, int> _unlockData;
    /// The medals that the detail screen pages through; kept here for the screens.
    std::vector<std::string> _medalDetailData;

private:
    /// What a slot held when a change was asked for.
    struct SlotBefore {
        std::string sid{};
        std::optional<double> percent{};  ///< its bonus, unless that shows in the ship's record
    };

    enum class Change { Equip, UnEquip };

    void onDseMedal(const pb::DseMedal& reply);
    void onDseMedalEat(const pb::DseMedalEat& reply);
    void onDseMedalList(const pb::DseMedalList& message);
    void onDseEquipMedal(const pb::DseEquipMedal& reply);
    void onDseUnEquipMedal(const pb::DseUnEquipMedal& reply);
    void onDseDecomposeMedal(const pb::DseDecomposeMedal& reply);
    void onDseReductionMedal(const pb::DseReductionMedal& reply);
    void onDseRemouldMedal(const pb::DseRemouldMedal& reply);
    void onDseUpdateMedal(const pb::DseUpdateMedal& message);
    void onDseAutoEquipBattleTank(const pb::DseAutoEquipBattleTank& reply);
    void onDseAutoUnEquipBattleTank(const pb::DseAutoUnEquipBattleTank& reply);
    void onDseLockMedal(const pb::DseLockMedal& reply);
    void onDseExpMedalExchange(const pb::DseExpMedalExchange& reply);

    void readUnlockLevels();
    std::set<std::string>& selection(SelectList list);
    std::vector<SlotBefore> slotsAt(int pos) const;
    void showChange(const std::string& sid, Change change, std::optional<double> valueBefore = {}) const;

    std::vector<pb::MedalData> medals_;
    std::unordered_map<std::string, std::size_t> indexes_;
    int scene_ = 0;
    MedalVipUnlocks vipUnlocks_;
    std::set<std::string> upgradeSelection_;
    std::set<std::string> decomposeSelection_;

    /// The ship as it was when a change of its medals was asked for.
    std::shared_ptr<const pb::TankData> tankBefore_;
    std::optional<double> valueBeforeEquip_;
    // Set while an automatic request waits. Its reply does not say whether it is about parts, medals or crews.
    std::optional<std::vector<SlotBefore>> slotsBeforeAutoEquip_;
    std::optional<std::vector<SlotBefore>> slotsBeforeAutoUnEquip_;
    /// The lock or unlock last asked for, which a reply that does not name its kind is about.
    int lockAsked_ = 0;
    /// The exploration last sent, which a reply that does not name its own is about.
    MedalExploration explorationAsked_ = MedalExploration::GoldOnce;
};

}  // namespace zorvy
