#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "net/Model.h"
#include "protocol/stage.pb.h"
#include "tables/StageIds.h"

namespace zorvy {

struct StarChests;

/// The `sweep` of a stage's battle request.
enum class SweepType { Fight = 0, Once = 1, Several = 2 };

/// The campaign: how far the player has come, each stage's record, the star chests, and the selection that the
/// campaign's screens share. tables/StageIds.h takes ids apart (`parserStageID`, `formatStepID`); PveAttribute checks a
/// fight.
class PveData : public Model<PveData> {
public:
    static constexpr int _OpenMaxStage = 29;  ///< the highest open area
    static constexpr int HardStageLimitLevel = 17;
    static constexpr int SweetStageLimitLevel = 15;  ///< sweeping needs a level above it
    static constexpr int _maxSpecialStage = 100080;

    enum class EnterStep { Choosing, ListRequested, StagesOpen };

    struct Position {
        int area = kFirstArea;
        int campaign = 1;

        bool operator==(const Position&) const = default;
    };

    struct StageAccess {
        bool open = false;
        bool newest = false;  ///< the next stage to clear
    };

    struct NextStage {
        bool isLast = false;  ///< the stage asked about ends its campaign
        int nextId = 0;
    };

    struct CampaignStars {
        int grade = 0;  ///< 0 to 3
        int stars = 0;

        bool operator==(const CampaignStars&) const = default;
    };

    struct GroupStars {
        int top = 0;  ///< the last chest's threshold
        int gained = 0;
        int group = 0;
    };

    enum class ChestState { TooFewStars, Claimable, Claimed };

    struct ClaimableChest {
        int index = 0;  ///< from 0, as the claim request counts
        StageKind _type = StageKind::Normal;
        int id = 0;  ///< the group
        int starnum = 0;
        int staraward = 0;
    };

    struct ChestStates {
        std::vector<ClaimableChest> ret;
        std::vector<int> rList;  ///< the thresholds
        std::vector<int> gList;  ///< the gifts
        std::vector<ChestState> canGet;
    };

    PveData();
    void init();

    // The way through the campaign.

    /// The stage that follows one, by default the highest cleared. After the last stage comes that stage again.
    int getNextStageId(StageKind kind, std::optional<int> stageid = {}) const;
    int getNextStageId() const { return getNextStageId(_curType); }
    /// Where the next stage to clear is.
    Position getCamId(StageKind kind) const;
    /// `camIdx` is the campaign's place in its area, from 1.
    bool canEntryCamByIdx(StageKind kind, int area, int camIdx) const;
    bool canEntryNextArea(StageKind kind, int area) const;
    StageAccess canEntryNorByStageID(int stageid) const;
    /// Whether the elite stage that requires this normal stage is open.
    bool canEnterAdvByStageID(int stageid) const { return stageid <= _lastStageid; }
    /// Whether the stage has been cleared.
    bool canRealEnterByStageID(StageKind kind, int stageid) const;
    /// Whether it is the very last normal stage, and has been won.
    bool isTheEndStageId(int stageId) const;
    NextStage isLastCustom(int stageid) const;
    /// Whether the last fight closed its area for the first time.
    bool IsLastStageInArea() const;

    // The selection. Each keeps it within the campaign.

    int switchArea(int dir, int area);
    /// The layout of an area's page of the campaign: its chart and its ships.
    static std::string layoutOfArea(int area);
    void selectCampaign(int cam);
    int switchHardCustom(int campaign, int dir);

    // Records.

    /// An empty record for a stage that has none.
    const pb::StageData& getStageData(StageKind kind, int id) const;
    /// A cleared normal stage whose record has not been loaded counts one star.
    int getCustomStar(StageKind kind, int id) const;
    /// Of an elite stage, both numbers are its stars.
    CampaignStars getCamStar(StageKind kind, int area, int cam) const;
    /// Whether the last record was its stage's first with three stars.
    bool getIsFirst() const { return isFirst_; }
    void AddSweepTimes(int times);

    // Star chests. `stageId` is any stage of the group, or the group's own id.

    /// Empty for an unknown group.
    static StarChests getStartReward(StageKind kind, int stageId);
    GroupStars getTotalStar(StageKind kind, int stageId) const;
    /// With a position, a campaign whose records have not been loaded counts the total that came at login.
    ChestStates checkStarReward(StageKind kind, int stageId, std::optional<Position> position = {}) const;
    /// Whether each chest of a group has been claimed.
    std::vector<bool> getStageStarDataByID(StageKind kind, int group) const;

    // Requests.

    /// Ends in `event::StageListUpdate`: at once when today's list is held, and otherwise with the server's reply.
    void checkStar(int cam, StageKind kind);
    /// Asks for the elite list unless it is held.
    void checkHardStar();
    void requestStarData(int cam, StageKind kind) { reqStageList(cam, kind); }
    void reqStageList(int campaignID, StageKind kind = StageKind::Normal);
    void reqResetStage(int stageID);
    /// Not needed at login, when the server pushes the progress unasked.
    void reqStageStar();
    /// Starts nothing for stage 0.
    void reqBattleStart(int stageId, StageKind kind = StageKind::Normal, SweepType sweep = SweepType::Fight);
    void reqBattleSweet(int stageId, StageKind kind = StageKind::Normal, SweepType sweep = SweepType::Once);

    // From the design tables; the ids ascend.
    const std::vector<int> _idsStageNor;
    const std::vector<int> _idsStageHard;
    const int _stageHardMax;
    const int _campaignMax;
    const int _areaIdMin;
    const int _areaIdMax;

    // Progress.
    int _lastStageid = kNoNormalStage;  ///< the highest cleared
    int _lastHardid = kNoEliteStage;
    int _sweeptimes = 0;  ///< used today

    // The screens' selection.
    StageKind _curType = StageKind::Normal;
    int _curArea = kFirstArea;
    int _curCam = 1;
    int _hardCustomIdx = 1;  ///< the campaign of the elite stage on show
    EnterStep _enterCampaignStep = EnterStep::Choosing;
    int _lastBattleStageID = 0;
    int _lastBattleHardStageID = 0;

    // What the stage list, the battle's result and the level-up popup tell each other.
    bool _bShowNewStage = true;       ///< the last fight was at the newest stage
    bool _bFightNextStage = false;    ///< the player chose the next stage on a result screen
    bool _bEnterSweep = false;        ///< the last sweep was of a normal stage
    bool _bIsInBattle = true;         ///< the level-up popup waits for a fight's result
    bool _bIsUserLevelIp = false;     ///< a level-up popup is owed
    bool _levelUpViewIsTrue = false;  ///< the level-up popup is on top, so nothing is swept

private:
    using Records = std::map<int, pb::StageData>;

    const Records& recordsOf(StageKind kind) const {
        return kind == StageKind::Normal ? normalRecords_ : eliteRecords_;
    }
    void store(StageKind kind, const pb::StageData& record);
    void forgetYesterday();

    void onDseResetStageCount(const pb::DseResetStageCount& reply);
    void onDseStageData(const pb::DseStageData& news);
    void onDseStageList(const pb::DseStageList& list);
    void onDseLastStageID(const pb::DseLastStageID& progress);
    /// Has the pictures of the area that the campaign opens on drawn ahead before all others but the line's.
    void drawAreaAhead() const;
    void setStageStarDataByType(const pb::DseStageStarData& claims);
    void onDseStageStarResData(const pb::DseStageStarResData& reply);
    void setStarAwardGetByID(StageKind kind, int group, int awardid);

    Records normalRecords_;
    Records eliteRecords_;
    std::set<int> loadedCampaigns_;  ///< today
    bool eliteListLoaded_ = false;
    std::map<int, int> campaignStars_;
    std::map<std::pair<StageKind, int>, std::vector<bool>> claimed_;  ///< by chest group
    bool isFirst_ = false;
    bool selectionSet_ = false;
    std::int64_t criticalSec_ = 0;
};

}  // namespace zorvy
