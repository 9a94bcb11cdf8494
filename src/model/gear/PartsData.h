#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/gear/PartCursor.h"
#include "net/Model.h"
#include "protocol/PacketType.h"
#include "protocol/parts.pb.h"

namespace pb {
class TankData;
}

namespace zorvy {

/// The parts that the player owns, the requests that fit and improve them, and the toasts of their replies.
/// Positions count from 0, and records are valid until the next `PartsUpdate`. The rules are in PartsAttribute.h.
class PartsData : public Model<PartsData> {
public:
    static constexpr int _maxCount = 200;

    void init();

    const std::vector<pb::PartsData>& getPartList() const { return parts_; }
    const pb::PartsData* getPartByID(const std::string& sid) const;
    /// Adds or replaces one record, and celebrates an upgrade that gained several levels.
    void updatePart(const pb::PartsData& part);

    /// The server also sends the list unasked after login.
    void reqInitData();
    void reqComposeParts(int partsid);
    /// The part goes into the slot of its type.
    void ReqEquipParts(const std::string& sid, int pos);
    /// Without a position, `_lastOptTankPos` is meant; the same below.
    void ReqUnEquipParts(const std::string& sid, std::optional<int> pos = {});
    /// Has the server fit the best parts. False when there is no position to ask for.
    bool quickEquip(std::optional<int> pos = {});
    /// `all` upgrades as far as the gold goes.
    void ReqUpgrade(const std::string& sid, bool all = false);
    void ReqRemould(const std::string& sid);
    void ReqEvolution(const std::string& sid);

    PartCursor cursor;
    /// The parts picked on the dismantling screen.
    std::set<std::string> _listSelected;
    /// The ship whose parts are being changed.
    std::optional<int> _lastOptTankPos;
    std::string _lastOptTankSID;

private:
    struct RequestedUpgrade {
        std::string sid{};
        int level = 0;
    };

    void onDsePartsList(const pb::DsePartsList& message);
    void onDseUpdateParts(const pb::DseUpdateParts& message);
    void onDseAddParts(const pb::DseAddParts& message);
    void onDseDelParts(const pb::DseDelParts& message);
    void onDseEquipParts(const pb::DseEquipParts& reply);
    void onDseUnEquipParts(const pb::DseUnEquipParts& reply);
    void onDseRemouldParts(const pb::DseRemouldParts& reply);
    void onDseAdvancePart(const pb::DseAdvancePart& reply);
    void onDseUpgradeParts(const pb::DseUpgradeParts& reply);
    void onDseDecomposeParts(const pb::DseDecomposeParts& reply);
    void onDseAutoEquipBattleTank(const pb::DseAutoEquipBattleTank& reply);

    void indexParts();
    void store(const pb::PartsData& part);
    void showChange(const std::string& sid) const;

    std::vector<pb::PartsData> parts_;
    std::unordered_map<std::string, std::size_t> indexes_;
    bool autoUpgrade_ = false;
    std::optional<RequestedUpgrade> requestedUpgrade_;
    /// The ship as it was when a change of its parts was asked for.
    std::shared_ptr<const pb::TankData> tankBefore_;
    /// Set while an automatic fitting waits. Its reply does not say whether it is about parts, medals or crews.
    std::optional<std::vector<std::string>> slotsBeforeAutoEquip_;
};

}  // namespace zorvy
