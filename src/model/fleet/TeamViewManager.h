#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "net/Model.h"
#include "tables/PlayerTables.h"

namespace pb {
class MedalData;
class TankData;
}  // namespace pb

namespace zorvy {

/// Whose fleet the team screen shows, and the look-ups that answer from that fleet, own or scouted.
class TeamViewManager : public Model<TeamViewManager> {
public:
    enum OpenType { OpenType_Self = 1, OpenType_Scout = 2 };

    /// The positions on the field, and those together with the two reserves.
    static constexpr int TANK_FORMAL_MAX_NUM = 8;
    static constexpr int TANK_MAX_NUM = 10;
    static_assert(TANK_FORMAL_MAX_NUM == LevelDataTemplate::kFieldPlaces && TANK_MAX_NUM == LevelDataTemplate::kPlaces);
    static constexpr bool RESERVE_OPEN = true;
    /// The player level that opens the first reserve position.
    static constexpr int RESERVE_TANK_LEVEL = LevelDataTemplate::kFirstReserveLevel;
    static constexpr int kPartSlots = 4;

    struct MedalSlot {
        std::string id{};                        ///< "0" for an empty slot
        const pb::MedalData* scouted = nullptr;  ///< the record in a scouted fleet; an own medal's is in `MedalData`
    };

    void init();

    bool isScouting() const { return _openType == OpenType_Scout; }
    /// A scouted ship comes in the form of an owned one, without training and proficiency.
    std::optional<pb::TankData> getFormatTankInfo(const std::string& sid) const;
    /// The parts' unique ids in slot order, "0" for an empty slot.
    std::array<std::string, kPartSlots> getFormatPartsInfo(const std::string& sid) const;
    std::vector<MedalSlot> getFormatMedalInfo(const std::string& sid) const;

    /// Whether an open position is empty while some owned ship is not on the line.
    bool canFillPosition() const;
    /// Lights the main menu's team dot if so, and clears it unless a ship gives it another reason.
    void IsHaveNotBattleTank() const;

    OpenType _openType = OpenType_Self;
    /// The team screen is open, or waits for a scouting. A failed scouting clears it.
    bool _isOpen = false;
};

}  // namespace zorvy
