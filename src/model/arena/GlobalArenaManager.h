#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextPiece.h"
#include "engine/scene/FrameScheduler.h"
#include "model/arena/GlobalArenaBand.h"
#include "net/Model.h"

namespace pb {
class GlobalArenaPlayerData;
}

namespace zorvy {

struct ShopDataTemplate;

/// The rules of the cross-server arena: its seasons, the figures of the player's level band, its guards and its texts.
/// It also announces the seasons and lets the fuel grow. GlobalArenaData has the traffic, and drives this class.
class GlobalArenaManager : public Model<GlobalArenaManager> {
public:
    enum OpenStatus { OpenStatus_Open = 1, OpenStatus_Worship, OpenStatus_Close };

    /// How a guard is shown.
    struct NpcInfo {
        std::string name;
        int head = 0;
        int camp = 0;
        int power = 0;
        int region = 0;
        int headframe = 0;
        std::string guildname;
        int battletank = 0;  ///< a ship model
    };

    void init();
    void destroy() { unregisterListeners(); }
    /// Between these two, toasts tell of changes on the ladder.
    void enter();
    void exit();

    bool isInGlobalArena = false;

    // Seasons.

    OpenStatus getOpenStatus();
    bool isOpen() { return getOpenStatus() == OpenStatus_Open; }
    /// 0 unless a season is running.
    std::int64_t getSeasonEndTime();
    /// True without a record.
    static bool hasWorshiped();
    static int getLimitLevel();

    // The level band.

    int getLevelRange();
    std::string getLevelRangeString() { return getLevelRangeStringByGradeLevelID(getLevelRange()); }
    static std::string getLevelRangeStringByGradeLevelID(int bandId);
    /// The grades, rewards and rates of the current band. The reference lasts for the run.
    const GlobalArenaBand& band();
    /// The fuel of each cycle.
    int getMineSpeedByGradeAndRank(int grade, int rank) {
        return band().getRatioInfoByGradeAndRank(grade, rank).gatherSpeed;
    }
    int getTotalRank(int grade, int rank) { return band().getTotalRank(grade, rank); }

    // Guards.

    static bool isNpc(std::string_view uid);
    static NpcInfo getNpcInfo(std::string_view uid);
    /// A row of NpcDataTemplate, or 0, for each position of a formation.
    static std::vector<int> getNpcFormationList(std::string_view uid);

    // Prices and gains.

    /// The fuel that a victory takes from this opponent.
    int getGrabNum(const pb::GlobalArenaPlayerData& opponent);
    /// The same as a text, or the mark of protection. Only that has a colour of its own.
    TextPiece getGrabText(const pb::GlobalArenaPlayerData& opponent);
    /// The diamonds for clearing so many seconds of cool-down.
    static int getClearCDCost(std::int64_t secondsLeft);
    static int getMaxBuyAttackTims();
    static std::vector<const ShopDataTemplate*> getShopData();
    static int getBattleBg();

    // Texts.

    /// Without a server, an empty name stands for the guard of the highest grade.
    std::string getRegionAndNameString(std::optional<int> region, const std::string& name);
    static std::string getMineSpeedString(int speed);
    static std::string getMineSpeedRangeString(int first, int second);
    static std::string getNotInTimeTip();

private:
    struct Season {
        std::int64_t starttime = 0;
        std::int64_t endtime = 0;
        std::int64_t worshiptimeend = 0;
    };

    std::optional<Season> getCurrentSeason();
    void startPolling();
    void poll();
    void followWorship();
    void onPlayerChange();
    void applyBand(int bandId);
    GlobalArenaRatio ownRatio();
    void onMineChange();
    void growFuel();
    void requestAgainSoon(bool evenIfAway);

    std::vector<Season> seasons_;
    std::size_t seasonIndex_ = 0;
    std::optional<OpenStatus> announcedStatus_;
    std::optional<bool> announcedWorship_;
    bool switchedOff_ = false;
    TimerId pollTimer_{};
    TimerId mineTimer_{};
    std::vector<Subscription> whileEntered_;

    std::optional<int> _gradelevelid;
    int _levelIndex = 1;
    std::map<int, GlobalArenaBand> bands_;  ///< by column
};

}  // namespace zorvy
