#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pb {
class DseGuildBattleData;
}

namespace zorvy {

struct GlobalGuildBattleDataTemplate;

/// The stages of a season, and the steps of each day of its qualifier and bracket. In the other stages, the step is
/// the stage.
enum class WARSTEP {
    FREE,
    JOIN,            ///< registration
    PICKUP,          ///< the qualifier
    UPGRADE,         ///< the bracket
    REMATCH_A = 10,  ///< matching, from midnight
    BATTLE,
    AWARD,
    REMATCH,  ///< matching, until midnight
};

struct GuildWarSeason {
    int number = 0;

    // Server times.
    std::int64_t applyStart = 0;
    std::int64_t applyEnd = 0;
    std::int64_t pickupStart = 0;
    std::int64_t pickupEnd = 0;
    std::int64_t UpgradeStart = 0;
    std::int64_t UpgradeEnd = 0;

    // Seconds after midnight.
    std::int64_t timeBatte = 0;
    std::int64_t timeAward = 0;
    std::int64_t timeRematch = 0;

    static GuildWarSeason of(const GlobalGuildBattleDataTemplate& row);
    /// Its last second.
    std::int64_t end() const { return UpgradeEnd - 1; }
};

/// Where the guild war stands in its calendar. GuildWarData winds it; screens read its fields.
class GuildWarClock {
public:
    static constexpr int kFinalDay = 4;

    /// On the last season of the table.
    GuildWarClock();

    /// The countdown of the current stage and step, as a sentence.
    std::string getCurDesc() const;
    bool getUpgradeUI() const { return _upgradeDay == 1 || _upgradeDay == 3; }
    /// The table's season that runs at that time or comes next; nothing after the last.
    std::optional<GuildWarSeason> getNextTemp(std::int64_t time);

    GuildWarSeason WARTIME;
    /// The number of the season.
    int _curTmpIdx = 0;
    WARSTEP _curStage = WARSTEP::FREE;
    WARSTEP _curStep = WARSTEP::FREE;

    // Seconds left.
    std::int64_t _cdStage = 0;
    std::int64_t _cdStep = 0;
    std::int64_t _cdNext = 0;        ///< as `_cdStep`, but the matching runs on past midnight
    std::int64_t _cdNextSeason = 0;  ///< not above 0 when none is known

    // Days from 1. The hour before a stage's first midnight is day 0, and -1 is outside the stage.
    int _GWDay = 0;
    int _pickupDay = -1;
    int _upgradeDay = -1;  ///< 5 after the final

    bool _isWorship = false;
    /// When the worship began.
    std::int64_t _worshipLast1h = 0;

protected:
    /// What has run out in a second's tick.
    enum class Expiry { Nothing, Stage, Step, Season };

    void chooseSeason(std::int64_t time);
    void takeServerDates(const pb::DseGuildBattleData& dates);
    /// Works out the stage, the step, the days and the countdowns.
    void placeAt(std::int64_t time, bool championKnown);
    /// Between seasons and after the final, turns the countdowns to the next season.
    void lookAhead(std::int64_t time);
    Expiry countSecond();

private:
    void placeInDay(std::int64_t time);
    std::int64_t getNextGuildWarTime(std::int64_t time);
};

}  // namespace zorvy
