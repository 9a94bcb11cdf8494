#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Time.h"
#include "engine/scene/FrameScheduler.h"
#include "net/Model.h"
#include "protocol/guild_boss.pb.h"
#include "tables/ShipKinds.h"

namespace zorvy {

struct ArmygroupBossGiftTemplate;

/// The guild boss: its last status, the choice of boss and difficulty, and the polling of its hit points.
class GuildBossManager : public Model<GuildBossManager> {
public:
    enum bossStatus : int { NOT_OPEN, START, END };

    struct Look {
        std::string name;
        std::string image;
    };

    // Below these seconds left, the countdown of the speed kill changes its colour.
    static constexpr int nGuildBossDoubleReward = 3 * kSecondsPerHour;
    static constexpr int nYellowTime = 12 * kSecondsPerHour;

    void init();

    void sendStatusRequest();
    /// The text of a `ret`; empty for an unknown one.
    static std::string resultText(int ret);
    /// The status is polled only while the attack screen is open.
    void setViewOpen(bool open) { viewOpen_ = open; }
    /// Stops the polling, and the wait for a battle's end.
    void unregisterEvent();

    // The status.

    const pb::DseGuildBossStatus& getGuildBossStatus() const { return status_; }
    const auto& getRankList() const { return status_.player(); }
    int getRankCount() const { return status_.player_size(); }
    bool isGuildBossAttack() const { return status_.status() == START; }
    int getWeekNum() const { return status_.weeknums(); }
    int getGuildBossAttackTimes() const { return status_.clgtimes(); }
    std::string getSelfRank() const;
    std::int64_t getSelfHurt() const { return status_.damage(); }
    /// The seconds left for a speed kill; -1 while no boss has been opened.
    std::int64_t getGuildBossLastTime() const;
    /// The type of ship that does the boss extra damage.
    std::optional<ShipType> getGuildBuff() const;

    // When it can be fought.

    /// Signed seconds to the start and to the end of today's hours.
    static std::int64_t getGuildBossOpenTime();
    static std::int64_t getGuildBossEndTime();
    static bool isGuildBossOpen() { return getGuildBossOpenTime() <= 0 && getGuildBossEndTime() > 0; }
    /// The lowest guild level at which any boss opens.
    static int nStartLevel();
    static bool isGuildBossStartByLevel();

    // The selection: a boss and a difficulty, both from 1 to 3, and their row of ArmygroupBossTemplate.

    int getGuildBossIndex() const { return _selectBossIndex; }
    int getGuildBossSubIndex() const { return _selectBossSubIndex; }
    int getGuildBossTableIndex() const { return _selectBossTableIndex; }
    void setGuildBossIndex(int boss);
    static int getTableIndexFromIndexAndSubIndex(int boss, int difficulty);
    /// The first row of each range of places.
    static std::vector<const ArmygroupBossGiftTemplate*> getGiftDataByIndex(int row);
    /// With the selected boss's backdrop, and with its head.
    Look getGuildBossNameAndImg() const;
    Look getGuildBossheadImg() const;

private:
    void onDseGuildBossStatus(const pb::DseGuildBossStatus& status);
    void startPolling();
    void announceEnd();

    pb::DseGuildBossStatus status_;
    int _selectBossIndex = 1;
    int _selectBossSubIndex = 1;
    int _selectBossTableIndex = 1;
    bool viewOpen_ = false;
    bool replyReceived_ = false;
    TimerId pollTimer_{};
    std::optional<Subscription> battleEnd_;
};

}  // namespace zorvy
