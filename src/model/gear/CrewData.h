#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/Model.h"
#include "protocol/crew.pb.h"
#include "tables/CrewTables.h"

namespace pb {
class TankData;
}

namespace zorvy {

/// The list that an entry or a detail view comes from.
enum class CrewFromType { crew = 1, piece, retire, fire, tank, change, guide, group };

/// A member as a list shows it. Neither pointer is null.
struct CrewItem {
    const pb::CrewData* crew = nullptr;
    const CrewDataTemplate* row = nullptr;
    CrewFromType itemType = CrewFromType::crew;
    bool selected = false;
};

struct CrewPieceItem {
    const CrewPiecesDataTemplate* row = nullptr;
    int count = 0;

    bool isEnough() const { return count >= row->NeedNum; }
    std::int64_t diffValue() const { return std::int64_t{count} - row->NeedNum; }
};

/// Who may take a ship's crew slot.
struct CrewVacancy {
    CrewType crewType = CrewType::Gunner;
    bool includeAssemble = false;  ///< also those who serve on a ship
    std::string exceptId{};        ///< the member who has the slot now
    int upgradeType = 0;           ///< the attack that a gunner must raise
};

/// The members of one style who serve on a ship.
struct CrewGroup {
    int style = 0;
    std::vector<int> ownList{};  ///< template ids, in slot order
};

struct CrewGroups {
    std::vector<CrewGroup> active{};  ///< those that give a bonus
    std::vector<CrewGroup> all{};
};

struct CrewSetInfo {
    std::vector<int> crewIds{};
    int gunnerAttribute = 1;
    std::map<int, std::string> sids{};  ///< by template id
};

struct CrewReturns {
    std::int64_t gold = 0;
    std::int64_t points = 0;  ///< sergeant points
    std::int64_t badges = 0;
    std::int64_t certificates = 0;

    bool operator==(const CrewReturns&) const = default;
};

/// The player's crew members and crew pieces, and the lists that the screens show of them. The screens send the
/// requests. Records are valid until the next push, and those without a template row are in no list.
/// The figures and texts that follow from the tables are in CrewRules.h.
class CrewData : public Model<CrewData> {
public:
    static constexpr int OPENLEVELLIMIT = 70;
    static constexpr int CrewBagLimit = 200;

    using List = std::vector<CrewItem>;

    void init();

    int getCrewCount() const { return static_cast<int>(crews_.size()); }
    bool isCrewBagFull() const { return getCrewCount() >= CrewBagLimit; }
    const pb::CrewData* getCrewBySID(const std::string& sid) const;
    /// The first one of that template.
    const pb::CrewData* getCrewByID(int crewId) const;
    bool isCrewAvailableForRankUp(const std::string& sid) const;
    /// Whether some member can be composed.
    bool isCrewRedTipsAvailable() const;

    List getCrewListForCrewView() const;
    List getCrewListForCrewViewByType(CrewType type) const;
    /// Those of the next list on whom something was spent.
    List getCrewListForRetireView() const;
    /// Those who neither serve nor are locked.
    List getCrewListForFireView() const;
    /// Complete ones first.
    std::vector<CrewPieceItem> getCrewPieceList() const;

    List getChangeCrewList(const CrewVacancy& vacancy) const;
    List getChangeCrewListByStyleTab(const CrewVacancy& vacancy, const std::vector<int>& styles) const;
    /// Of a higher quality than the slot's member, or of a style that the ship has more of. In the crew list's order.
    List getChangeCrewListForBetter(const CrewVacancy& vacancy, const std::string& tankSid) const;

    const pb::TankData* getTankInfoByCrewSID(const std::string& sid) const;
    /// In slot order.
    List getTankCrewListByTankSid(const std::string& tankSid) const;
    /// Ship by ship, along the battle line.
    List getAllTankCrewList() const;
    /// The style of template `crewId`, as far as the ship on which member `sid` serves has it.
    CrewSetInfo getGroupInfoByCrewSidAndId(const std::string& sid, int crewId) const;
    CrewGroups getGroupListOfTankByTankSid(const std::string& tankSid) const;

    std::optional<CrewReturns> getRetireDropItemsBySID(const std::string& sid, bool forFire = false) const;
    CrewReturns getFireDropItemBySIDList(const std::vector<std::string>& sids) const;

private:
    void onDseCrewList(const pb::DseCrewList& message);
    void onDseCrewPieceList(const pb::DseCrewPieceList& message);
    void onDseCrewAdd(const pb::DseCrewAdd& message);
    void onDseCrewDelete(const pb::DseCrewDelete& message);
    void onDseCrewUpdate(const pb::DseCrewUpdate& message);

    List members(CrewFromType from) const;
    List candidates(const CrewVacancy& vacancy) const;
    List seated(const google::protobuf::RepeatedPtrField<std::string>& slots) const;

    std::vector<pb::CrewData> crews_;
    std::vector<pb::CrewPieceData> pieces_;
};

}  // namespace zorvy
