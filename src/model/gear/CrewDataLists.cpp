// The lists of the crew screens, and the crews of ships.
#include <algorithm>
#include <tuple>

#include "core/Utils.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/CrewData.h"
#include "model/gear/CrewRules.h"

namespace zorvy {
namespace {

/// Lists show the highest first.
auto standing(const CrewItem& item) {
    // Earlier entries outweigh later ones: a serving member stands above any who doesn't serve,
    // whatever their qualities, and the level decides only when all else is equal.
    return std::tuple(item.crew->assemble(), item.row->quality, item.crew->militarylevel(), item.crew->level());
}

/// The length comes first, so that numeric ids sort as numbers.
auto seniority(const CrewItem& item) {
    // The view borrows the id from the crew record, so the tuple must not outlive that record.
    return std::tuple(item.crew->id().size(), std::string_view(item.crew->id()));
}

CrewData::List inCrewListOrder(CrewData::List list) {
    std::ranges::stable_sort(list, [](const CrewItem& a, const CrewItem& b) {
        // Two comparisons are needed because the directions differ: standing runs downwards, while
        // type, template id and member id run upwards. Members of equal standing are thereby
        // grouped by type and then by template.
        if (standing(a) != standing(b)) return standing(a) > standing(b);
        return std::tuple(a.row->type, a.row->id, seniority(a)) < std::tuple(b.row->type, b.row->id, seniority(b));
    });
    return list;
}

/// Candidates are all of one crew type.
CrewData::List inCandidateOrder(CrewData::List list) {
    std::ranges::stable_sort(list, [](const CrewItem& a, const CrewItem& b) {
        // Equal standing goes straight to the member id, so different templates may alternate
        // here, unlike in the crew list.
        return standing(a) != standing(b) ? standing(a) > standing(b) : seniority(a) < seniority(b);
    });
    return list;
}

bool comesBefore(const CrewPieceItem& a, const CrewPieceItem& b) {
    if (a.isEnough() != b.isEnough()) return a.isEnough();
    if (a.row->quality != b.row->quality) return a.row->quality > b.row->quality;
    // Both entries are on the same side of isEnough by now. Complete ones go by template id,
    // incomplete ones by how little is missing: a difference of -2 comes before -10.
    return a.isEnough() ? a.row->id < b.row->id : a.diffValue() > b.diffValue();
}

// The number in an attribute's name is the count of members that unlocks it, so the lowest one
// that is set decides. A style with only attrID3 and attrID4 starts at three members.
std::size_t membersForFirstBonus(const CrewStyleTemplate& style) {
    if (style.attrID2 != 0) return 2;
    if (style.attrID3 != 0) return 3;
    return style.attrID4 != 0 ? 4 : 2;
}

const pb::BattleTankData* positionOfCrew(const std::string& sid) {
    // kNoId marks an empty slot. Searching for it would find the first ship with a vacancy.
    if (sid == kNoId) return nullptr;
    for (const pb::BattleTankData& entry : BattleTankListData::get().getBatTankList()) {
        if (indexOf(entry.crewlist(), sid)) return &entry;
    }
    return nullptr;
}

}  // namespace

CrewData::List CrewData::members(CrewFromType from) const {
    List list;
    for (const pb::CrewData& crew : crews_) {
        // Leaving out records without a row upholds the rule that both pointers of an item are
        // set, on which the sorting and filtering here rely. The items point into crews_ and don't
        // copy the records.
        if (const auto* row = CrewDataTemplate::find(crew.crewid())) list.push_back({&crew, row, from});
    }
    return list;
}

CrewData::List CrewData::getCrewListForCrewView() const {
    return inCrewListOrder(members(CrewFromType::crew));
}

CrewData::List CrewData::getCrewListForCrewViewByType(CrewType type) const {
    List list = getCrewListForCrewView();
    // Erasing keeps the order of the rest, so the list needs no second sort.
    std::erase_if(list, [type](const CrewItem& item) { return item.row->type != type; });
    return list;
}

CrewData::List CrewData::getCrewListForRetireView() const {
    List list = getCrewListForFireView();
    // Level 1 with military level 0 is the untouched state. Either one being higher is enough to
    // stay: a member at level 1 who has been promoted once is kept.
    std::erase_if(list,
                  [](const CrewItem& item) { return item.crew->level() == 1 && item.crew->militarylevel() == 0; });
    // The items arrive with the tag of the fire list and have to be marked anew.
    for (CrewItem& item : list) item.itemType = CrewFromType::retire;
    return list;
}

CrewData::List CrewData::getCrewListForFireView() const {
    List list = members(CrewFromType::fire);
    std::erase_if(list, [](const CrewItem& item) { return item.crew->assemble() || item.crew->lock(); });
    return inCrewListOrder(std::move(list));
}

std::vector<CrewPieceItem> CrewData::getCrewPieceList() const {
    std::vector<CrewPieceItem> list;
    for (const pb::CrewPieceData& piece : pieces_) {
        if (const auto* row = CrewPiecesDataTemplate::find(piece.crewpieceid())) list.push_back({row, piece.count()});
    }
    std::ranges::stable_sort(list, comesBefore);
    return list;
}

CrewData::List CrewData::candidates(const CrewVacancy& vacancy) const {
    List list = members(CrewFromType::change);
    std::erase_if(list, [&vacancy](const CrewItem& item) {
        // The attack type matters for gunners alone; for other crew types the vacancy's
        // upgradeType is ignored.
        const bool suits = item.row->type == vacancy.crewType &&
                           (vacancy.crewType != CrewType::Gunner || item.row->upgradeType == vacancy.upgradeType);
        // The member in the slot is left out even when serving members are wanted.
        return !suits || item.crew->id() == vacancy.exceptId || (item.crew->assemble() && !vacancy.includeAssemble);
    });
    return list;
}

CrewData::List CrewData::getChangeCrewList(const CrewVacancy& vacancy) const {
    return inCandidateOrder(candidates(vacancy));
}

CrewData::List CrewData::getChangeCrewListByStyleTab(const CrewVacancy& vacancy, const std::vector<int>& styles) const {
    List list = getChangeCrewList(vacancy);
    // With no styles chosen nothing matches, and the list comes back empty.
    std::erase_if(list, [&styles](const CrewItem& item) { return !indexOf(styles, item.row->style); });
    return list;
}

CrewData::List CrewData::getChangeCrewListForBetter(const CrewVacancy& vacancy, const std::string& tankSid) const {
    const List aboard = getTankCrewListByTankSid(tankSid);
    const auto worth = [&aboard](const CrewDataTemplate& row) {
        const auto ofStyle = [&row](const CrewItem& item) { return item.row->style == row.style; };
        // Pairs compare by quality first, and the number of members of that style aboard only
        // breaks a tie. Against a member of quality 3 whose style is there twice, a candidate of
        // quality 4 always wins, and one of quality 3 needs a style that is there three times. The
        // current member counts towards his own style when he is aboard.
        return std::pair(row.quality, std::ranges::count_if(aboard, ofStyle));
    };
    const pb::CrewData* current = getCrewBySID(vacancy.exceptId);
    // For an empty slot template 0 is looked up, with the blank row as the fallback, so there is
    // always something to compare with.
    const auto toBeat = worth(CrewDataTemplate::findOrBlank(current ? current->crewid() : 0));

    // The crew list's own order and tags, only filtered.
    List list = candidates(vacancy);
    for (CrewItem& item : list) item.itemType = CrewFromType::crew;
    // A candidate who is merely equal is dropped too.
    std::erase_if(list, [&](const CrewItem& item) { return worth(*item.row) <= toBeat; });
    return inCrewListOrder(std::move(list));
}

CrewData::List CrewData::seated(const google::protobuf::RepeatedPtrField<std::string>& slots) const {
    List list;
    for (const std::string& sid : slots) {
        // Empty slots and unknown members leave no gap, so the list can be shorter than the slots,
        // and an index in it isn't a slot number.
        const pb::CrewData* crew = sid == kNoId ? nullptr : getCrewBySID(sid);
        const CrewDataTemplate* row = crew ? CrewDataTemplate::find(crew->crewid()) : nullptr;
        if (row) list.push_back({crew, row, CrewFromType::tank});
    }
    return list;
}

const pb::TankData* CrewData::getTankInfoByCrewSID(const std::string& sid) const {
    // Goes by the slots of the battle line, not by the member's own assemble flag.
    const pb::BattleTankData* entry = positionOfCrew(sid);
    return entry ? TankInfo::get().getTankByID(entry->tankid()) : nullptr;
}

CrewData::List CrewData::getTankCrewListByTankSid(const std::string& tankSid) const {
    return seated(BattleTankListData::get().GetTankByID(tankSid).crewlist());
}

CrewData::List CrewData::getAllTankCrewList() const {
    List all;
    for (const pb::BattleTankData& entry : BattleTankListData::get().getBatTankList()) {
        List aboard = seated(entry.crewlist());
        // Each ship's crew is sorted by type before it is appended. Sorting the joined list
        // instead would mix the ships.
        sortOn(aboard, SortOrder::Ascending, [](const CrewItem& item) { return item.row->type; });
        all.insert(all.end(), aboard.begin(), aboard.end());
    }
    return all;
}

CrewSetInfo CrewData::getGroupInfoByCrewSidAndId(const std::string& sid, int crewId) const {
    const pb::BattleTankData* entry = positionOfCrew(sid);
    // The style is taken from the template, which needn't be aboard or even owned. Its `type`
    // field lists the template ids that belong to it, not crew types.
    const auto* style = CrewStyleTemplate::find(CrewDataTemplate::findOrBlank(crewId).style);
    if (!entry || !style) return {};

    CrewSetInfo set;
    for (const CrewItem& item : seated(entry->crewlist())) {
        if (!indexOf(style->type, item.row->id)) continue;
        set.crewIds.push_back(item.row->id);
        // If a template is aboard twice, crewIds names it twice, while the map keeps only the
        // member from the later slot.
        set.sids[item.row->id] = item.crew->id();
    }
    // Without a member of the style aboard, the attribute keeps its default of 1.
    if (!set.crewIds.empty()) set.gunnerAttribute = CrewRules::getTankFireCrewUpgradeTypeByTankSId(entry->tankid());
    return set;
}

CrewGroups CrewData::getGroupListOfTankByTankSid(const std::string& tankSid) const {
    CrewGroups groups;
    for (const CrewItem& item : getTankCrewListByTankSid(tankSid)) {
        auto group = std::ranges::find(groups.all, item.row->style, &CrewGroup::style);
        // Groups stand in the order in which their styles first appear: slots with the styles 2,
        // 5, 2 give group 2 with two members, then group 5 with one. The iterator is taken anew
        // from insert, because growing the vector can invalidate the old one.
        if (group == groups.all.end()) group = groups.all.insert(group, {item.row->style});
        group->ownList.push_back(item.row->id);
    }
    for (const CrewGroup& group : groups.all) {
        const auto* style = CrewStyleTemplate::find(group.style);
        // Runs after the first loop because the groups are copied and must be complete by then. A
        // style without a row stays in `all` but can't become active.
        if (style && group.ownList.size() >= membersForFirstBonus(*style)) groups.active.push_back(group);
    }
    return groups;
}

}  // namespace zorvy
