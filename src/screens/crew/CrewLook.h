// How crews are drawn on the crew screens, and the list that a crew screen was opened from.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "model/gear/CrewData.h"
#include "protocol/crew.pb.h"

namespace zorvy {

struct Reward;
class Label;
class Node;
class ViewBaseLogic;

/// The re-roll certificate, an item.
inline constexpr int kCrewCertificate = 1169;

/// One entry of a crew list: an owned crew, a piece or a crew that is only shown.
struct CrewEntry {
    CrewFromType itemType = CrewFromType::crew;
    std::string sid{};  ///< of an owned crew
    int crewid = 0;
    int pieceId = 0;  ///< of a piece, or of a crew that is only shown
    int count = 0;    ///< pieces held
    bool selected = false;
    /// Of another player's ship.
    std::optional<pb::CrewData> scouted{};
    /// An owned crew's record as the screen that shows it last had it, for when the crew has left the store.
    std::optional<pb::CrewData> kept{};

    bool isOwned() const { return !sid.empty() && pieceId == 0; }
};

/// The list that an owner shows, which the screens opened from it step through. The owner changes its entries in place
/// after every change of the player's crews, and then raises `event::CrewInfoSynchronization` with its `where`.
struct CrewSource : Object {
    CrewFromType where = CrewFromType::crew;
    std::vector<CrewEntry> entries;

    /// Leaves out the find-more-crews row that ends the crew list.
    int crewCount() const;
    /// From 1; 0 when it is not there. A piece goes by its piece id.
    int indexOf(const CrewEntry& entry) const;
};

/// What a crew screen opened from a list is given.
struct CrewScreenData {
    CrewFromType where = CrewFromType::piece;
    int index = 0;  ///< of the crew shown, from 1
    Ref<CrewSource> sourceList{};
    int upType = 1;        ///< the upgrade screen's page: 1 levels, 2 ranks
    int specialIndex = 1;  ///< the re-roll board's slot
    /// Of a style's view: the member of each template that serves on the ship.
    std::map<int, std::string> sidList{};
    /// The entry shown when it is no longer the one at `index`: a crew that has left the list stays shown, and the
    /// screens opened from this one show it too.
    std::optional<CrewEntry> source{};

    /// The entry at `index`; null without one.
    const CrewEntry* entry() const;
    /// The entry shown, holding its crew's record as it stands; blank without one.
    CrewEntry shown() const;
    /// Steps through the list, wrapping around. False when the list holds no crew.
    bool step(int direction);
    /// Moves to an entry of the list, from 1.
    void moveTo(int at);
    /// Finds the crew shown again in the list, which has changed. False when it has left it: it then stays shown,
    /// and the position stays where it was.
    bool follow(const CrewEntry& shown);
};

/// An owned crew that the player no longer has (retired or dismissed): it is shown as it was, and nothing more can
/// be asked of the server for it.
bool hasLeftStore(const CrewEntry& entry);

CrewEntry entryOf(const CrewItem& item);
/// The find-more-crews row.
CrewEntry guideEntry();
/// A crew that is only shown: level 1, rank 0.
CrewEntry previewEntry(int crewid);

/// The owned crew's record as it stands, or as it was kept once the crew has left the store; a level-1, rank-0 record
/// for a piece or a crew that is only shown.
pb::CrewData recordOf(const CrewEntry& entry);

/// The node "head" of the template "crewhead": background, portrait, frame and the badge of the post.
void showCrewHead(Node& head, int crewid, bool large = false);
/// The name in its quality's colour, and the rank in brackets in the rank's.
void showCrewName(Label& label, int crewid, int rank);
/// The title background of the crew's quality, behind its name line (the template "crewname").
std::string crewNameBgImage(int crewid);
/// "+330" for an amount, "+4%" or "+2.5%" for a share in 1/100 of a percent.
std::string specialValueText(int specialId, int value);
/// "+(33~330)" or "+(0.4%~4%)".
std::string specialRangeText(int specialId);
/// The fill of a value's bar, 0 to 100.
int specialQuality(int specialId, int value);
/// The text of a speciality slot as the detail shows it: "暴击 +4.2%".
std::string specialSlotText(int specialId, int value);
/// The speciality in a slot, from 1; 0 while the slot is closed.
int specialIdIn(const pb::CrewData& crew, int slot);
int specialValueIn(const pb::CrewData& crew, int slot);
/// The rank name of the rank that opens a slot.
std::string slotRankName(int crewid, int slot);
/// What retiring or dismissing gives back, as rewards.
std::vector<Reward> crewReturnRewards(const CrewReturns& returns);
/// A percentage in its shortest form with at most one decimal: "0.8", "8".
std::string percentFigure(double percent);
/// The ships that a crew suits.
std::string suitedShips(int crewid);
/// Shows the ship that the crew serves on after the prefix, or hides the label.
bool showServingShip(Label& label, const pb::CrewData& crew, const std::string& prefix = {});

}  // namespace zorvy
