#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/Run.h"
#include "model/player/Rewards.h"
#include "tables/StageIds.h"

namespace zorvy {

struct StageDataTemplate;
struct StageSpecialDataTemplate;

/// The campaign's rules: what its lists and cards show, and the checks before every fight and sweep. A check that fails
/// has told the player why, and its caller does nothing more.
class PveAttribute : public Service<PveAttribute> {
public:
    /// What one sweep costs.
    static constexpr int kNormalOil = 5;
    static constexpr int kEliteOil = 10;

    struct Attempts {
        int left = 0;
        int perDay = 0;
    };

    /// What a victory pays, with the player's bonuses.
    struct Spoils {
        int exp = 0;
        int gold = 0;
    };

    struct NormalList {
        std::vector<const StageDataTemplate*> rows;
        int cleared = 0;
    };

    struct Titles {
        std::string area;
        std::string campaign;
    };

    struct SweepAllowance {
        std::optional<int> left;  ///< nothing when there is no limit

        bool can() const { return !left || *left > 0; }
        /// The number, or "无限".
        std::string text() const;
    };

    /// A campaign's stages, by default those of the one on show. `fixLastCum` ends them at the next stage to clear.
    static NormalList getNormalList(std::optional<int> area = {}, std::optional<int> cam = {}, bool fixLastCum = false);
    static Titles getNormalCumTitle(std::optional<int> area = {}, std::optional<int> cam = {});
    /// The locked stage to show after a list that ends at this one; 0 for none.
    static int GetNextStageFromCurStage(int stageId);
    /// The main and the second drop of a stage's card, as far as it has them.
    static std::array<std::optional<DropInfo>, 2> getNormalDropInfo(const StageDataTemplate& stage);
    static std::vector<Reward> getHardDropListInfo(const StageSpecialDataTemplate& stage);
    static SweepAllowance getCanSweepTimes();
    static Attempts attempts(StageKind kind, int stageId);
    static Spoils spoilsOf(const StageDataTemplate& stage);
    static Spoils spoilsOf(const StageSpecialDataTemplate& stage);
    /// How many sweeps a result offers next. With none left it is a whole batch, which the checks then refuse.
    int sweepsToRepeat(StageKind kind, int stageId) const;

    /// Offers the barrels in the bag, or else the oil supply.
    static void offerOil();
    /// Does so when the player has less.
    static bool checkOil(int needed);
    static bool checkCanFight(int stageID, bool bSweet = false);
    static bool CheckCanFightHard(int stageId);
    /// These ask whether to sweep once or several times, and then sweep. `quick` repeats the last choice.
    bool checkCanSweet(int stageID, bool quick = false);
    void checkCanSweepHard(int stageId, bool quick = false);

    int _hotNormal = 0;  ///< the list cell, from 0, of the newest stage's card
    int _lastSweepStageID = 0;
    int _lastSweepTimes = 0;  ///< how many the oil paid for at the last check
    bool _bOnceSweep = false;
    int _lasSweepHardStageID = 0;
    bool bHardOnce = false;

private:
    void sweepNormal(int stageID, bool once);
    void sweepElite(int stageId, bool once);
};

}  // namespace zorvy
