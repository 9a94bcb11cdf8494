#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Run.h"

namespace zorvy {

/// What GlobalArenaData asks of the arena's rules. GlobalArenaManager, which keeps the season and the player's level
/// band, fills in what depends on those; the defaults describe an arena between seasons.
class GlobalArenaRules : public Service<GlobalArenaRules> {
public:
    /// How a computer opponent is shown.
    struct NpcInfo {
        std::string name;
        int head = 0;
        int power = 0;
        int battletank = 0;
    };

    virtual ~GlobalArenaRules() = default;

    /// A uid that is missing, or a number below those of the players.
    static bool isNpc(std::string_view uid);
    /// The daily hours of challenges, as a sentence.
    static std::string getNotInTimeTip();
    /// A random background.
    static int getBattleBg();

    // They follow the calls of the same names of GlobalArenaData.
    virtual void init() {}
    virtual void destroy() {}
    virtual void enter() {}
    virtual void exit() {}

    /// Whether the fighting phase is running.
    virtual bool isOpen() const { return false; }
    virtual std::optional<NpcInfo> getNpcInfo(const std::string& /*uid*/) const { return std::nullopt; }
    /// The place across all grades.
    virtual int getTotalRank(int /*gradeid*/, int graderank) const { return graderank; }
    virtual int getMineSpeedByGradeAndRank(int /*gradeid*/, int /*graderank*/) const { return 0; }
};

}  // namespace zorvy
