#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Color.h"
#include "core/Alarm.h"
#include "core/Time.h"
#include "model/activity/ActivityType.h"
#include "net/Model.h"
#include "tables/Reward.h"

namespace zorvy {

/// The hub of the limited activities: it opens them, knows when each ends and whether it deserves a red dot, and holds
/// the little that their screens share.
class LimitActivityManager : public Model<LimitActivityManager>, public ActivityType {
public:
    /// The thresholds of a draw's score bar.
    struct RewardPoints {
        int curScore = 0;
        int middleScore = 0;
        std::optional<int> middleScore2{};
        int highScore = 0;
        int activityType = 1;  ///< the bar's wording: 1 to 3 points, 4 ships sunk, 5 general's glory, 11 flowers
    };

    struct ParadeParameters {
        std::vector<std::string> fields;
        std::optional<int> variant{};
    };

    // The lengths of the windows that run from the registration or the server's opening.
    static constexpr int TIME_CHALLENGE = 7 * kSecondsPerDay;
    static constexpr int TIME_CONTINUSOUS_RECHARGE = 10 * kSecondsPerDay;
    static constexpr int TIME_RECHARGE_RETURN = 7 * kSecondsPerDay;
    static constexpr int TIME_SEVENDAY_ACT = 7 * kSecondsPerDay;
    // Diamonds for one draw.
    static constexpr int LIMIT_TANK_COST = 280;
    static constexpr int LIMIT_CAPTAIN_COST = 280;
    static constexpr int _laTurnOverMaxDay = 8;

    void init();

    /// Handles `event::LimitActivity_OpenView`. A second call within 0.3 s is dropped.
    void openView(int type);
    /// Whether this build has what the type opens. The menu lists no entry for one that it lacks.
    static bool canOpenView(int type);
    /// A login gift's screen calls it when it closes, so that it can be opened again.
    void closeView(int type) { _openList.erase(type); }

    /// The seconds left, of which 0 or less means over; -1 for a type that has no end time.
    std::int64_t GetLaCDByID(int type) const;
    bool isRunning(int type) const { return GetLaCDByID(type) > 0; }
    /// Takes a server time, or -1 for over.
    void setLaCDByID(int type, std::int64_t endTime) { _laCDList[type] = endTime; }
    /// Makes the "end" of the login VIP gift the moment from which its next step can be claimed.
    void updateGiveVipTime();
    /// The midnight that starts the server's day of that time.
    static std::int64_t getToday0ClockTime(std::int64_t time);
    /// The seconds left of the power contest's phase: 1 power, 2 campaign stars, 3 arena.
    static std::int64_t getFightRankTimeByTpye(int phase);

    /// The dot of a menu entry, to be asked on `event::UpdateLARedFlag`: the server's flag until the client holds
    /// today's state of the activity, and its own rule from then on.
    bool hasRedDot(int type);
    /// The client's own rule.
    bool getIsHaveReward(int type);
    void setActClickList(int type) { _clickList.insert(type); }

    static RewardPoints getRewardPointByType(int type);
    /// Tells of the super exchange's points for an agent of that grade; `count` is given for a draw of ten.
    void ShowFlashCardTips(int kind, std::optional<int> count = {}) const;
    /// Tells of the commander exchange's points for a recruit of that kind.
    void ShowCaptainFlashCardTips(int kind) const;
    /// The colour of a reward's quality.
    static Color getColorByID(int id, RewardKind type);
    /// Both are empty while there is no parade.
    static ParadeParameters getParadeTankDataAndType();
    /// The gun salute's variant; 1 is the anniversary's.
    static std::optional<int> getOpenFireType();
    static std::string getSevenFestivalName();
    static bool isLimitBtnShowEffect(int type);
    /// Whether the menu shows the next-day login gift.
    bool getLoginRewardVisible() const;

    /// The types that the player has opened today, or whose state has arrived unasked.
    std::set<int> _clickList;
    /// The length of the recruit privilege, once the server has told it.
    std::int64_t TIME_SEVEN_RECRUIT = 0;

    // Written by the activities' own screens.
    int MAX_REDPAPER_GOLD = 12000000;
    int _turnOverCardCurDay = 0;
    int _rechargeCurDay = 0;

private:
    void calculateEndTimes();
    bool hasCardToFlip();
    bool isFreeDrawDue(int type, std::int64_t overdue);

    bool _isOpenFlag = false;
    /// The login gifts whose screens are open.
    std::set<int> _openList;
    std::map<int, std::int64_t> _laCDList;
    /// By type: lights the dot when a free draw comes due.
    std::map<int, Alarm> freeDrawAlarms_;
};

}  // namespace zorvy
