#pragma once

#include <cstdint>
#include <string>

#include "base/Run.h"

namespace zorvy {

/// The peak tournament's stages: what the server's stage number allows, the countdown to its next time point, and
/// the flags that the tournament's screens share. Its model is GlobalTournamentData.
class GlobalTournamentManager : public Service<GlobalTournamentManager> {
public:
    static constexpr int _ENTER_LEVEL = 80;
    static constexpr int _OPEN_TIME = 40;  ///< days since the server opened

    /// The server's names of the stages. The ends of the knockout rounds between them, and 31 (worship), have none.
    enum GLOBALCONTEST_STAGE {
        GLOBALCONTEST_STAGE_GROUPING = 0,
        GLOBALCONTEST_STAGE_GROUPAPPLY = 1,
        GLOBALCONTEST_STAGE_GROUPAPPLYEND = 2,
        GLOBALCONTEST_STAGE_GROUPMATCH = 3,
        GLOBALCONTEST_STAGE_GROUPBATTLE = 4,
        GLOBALCONTEST_STAGE_GROUP32MATCH = 5,
        GLOBALCONTEST_STAGE_GROUP32TO16 = 6,
        GLOBALCONTEST_STAGE_GROUP32TO16END = 7,
        GLOBALCONTEST_STAGE_GROUP16TO8 = 8,
        GLOBALCONTEST_STAGE_GROUP16TO8END = 9,
        GLOBALCONTEST_STAGE_GROUP8TO4 = 10,
        GLOBALCONTEST_STAGE_GROUP8TO4END = 11,
        GLOBALCONTEST_STAGE_GROUP4TO2 = 12,
        GLOBALCONTEST_STAGE_GROUP4TO2END = 13,
        GLOBALCONTEST_STAGE_GROUP2TO1 = 14,
        GLOBALCONTEST_STAGE_GROUPCHAMPION = 15,
        GLOBALCONTEST_STAGE_GROUPTOALL = 16,
        GLOBALCONTEST_STAGE_ALLMATCH = 17,
        GLOBALCONTEST_STAGE_ALLBATTLE = 18,
        GLOBALCONTEST_STAGE_ALLMATCHEND = 19,
        GLOBALCONTEST_STAGE_ALL32TO16 = 20,
        GLOBALCONTEST_STAGE_ALL32TO16END = 21,
        GLOBALCONTEST_STAGE_ALL16TO8 = 22,
        GLOBALCONTEST_STAGE_ALL16TO8END = 23,
        GLOBALCONTEST_STAGE_ALL8TO4 = 24,
        GLOBALCONTEST_STAGE_ALL8TO4END = 25,
        GLOBALCONTEST_STAGE_ALL4TO2 = 26,
        GLOBALCONTEST_STAGE_ALL4TO2END = 27,
        GLOBALCONTEST_STAGE_ALL2TO1 = 28,
        GLOBALCONTEST_STAGE_ALLCHAMPION = 29,
        /// The edition is over; its final bracket stays up for review.
        GLOBALCONTEST_STAGE_WORSHIP = 30,
    };
    enum class open_state { normal = 1, level_lack = 2, day_lack = 3 };
    enum _view { main = 1, team = 2, final = 3, worship = 4 };
    /// The kinds of the record popup.
    enum _cbKey { s_select = 1, a_select = 2, s_32 = 3, a_32 = 4, self_combat = 5 };
    enum class REQUEST {
        ENTER = 1,
        APPLY,
        SERVERLIST,
        PLAYERLIST,
        BATTLEDATA,
        RECORD,
        GUESS,
        GUESSDATA,
        WORSHIP,
        WORSHIPDATA,
        REPLY,
        TIME
    };

    /// The stage's name; none for a stage that the client does not know.
    static std::string getStageName(int stage);
    /// The server's clock in its own zone, on which the tournament's times are given.
    static std::int64_t getZone8Time();

    open_state checkPlayerState() const;
    /// Tells the player why not.
    bool canApply() const;
    void checkIcon() const;

    /// The stage of the enter data when that has a next time, else 0; refreshes the countdown in the first case.
    int getCurStepOrTime();
    void setCurStep(int step) { curStep_ = step; }
    int getCurStep() const { return curStep_; }
    /// As it was last worked out; it is not recomputed on reading.
    int getCountDown() const { return countDown_; }
    void setCountDown();
    /// Seconds until the next period opens.
    std::int64_t getNextActivityTime() const;

    bool isAllServer() const { return curStep_ >= GLOBALCONTEST_STAGE_ALLMATCH; }
    bool checkCanEnter() const;
    /// Whether the countdown counts to a start rather than to an end.
    bool getInfoStartOrEndDes() const;
    /// The report button's number; 0 for none.
    int getTxtKey() const;
    /// The number of the own standing's text; 0 for none.
    int getDesKeyByState() const;
    /// The stage part (stage × 100) of the contest id of a pairing's battles.
    int getStateNumByIdx(int idx) const;
    /// Browsing the group's half while the all-server half begins.
    bool reviewsGroupHalf() const;

    int _curPeriod = 0;
    int _curflag = 0;  ///< which record popup is open, a `_cbKey`
    bool _isMove = false;
    bool _isReview = false;
    bool _isAddRound = false;
    int _selfPos = 0;  ///< the player's seat in the last bracket, from 1; never cleared
    bool _isApply = false;
    int _curView = main;

private:
    int curStep_ = 0;
    int countDown_ = 0;
};

}  // namespace zorvy
