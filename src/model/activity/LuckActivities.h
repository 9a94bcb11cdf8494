#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "net/Model.h"
#include "protocol/activity_draw.pb.h"
#include "protocol/activity_luck.pb.h"
#include "protocol/activity_spending.pb.h"

namespace zorvy {

/// The state of the limited activities that are draws and games of luck. A record is the last message of its type.
class LuckActivities : public Model<LuckActivities> {
public:
    /// Between two free draws of the limited ship, or of the limited commander.
    static constexpr int kFreeDrawSeconds = 72000;

    void init();

    // The seconds since the free draw came due; negative while it is still to come.
    std::int64_t getLimitTankFreeTime() const;
    std::int64_t getLimitCaptainFreeTime() const;

    const pb::DseParadeData& getParadeData() const { return _paradeData; }
    const std::optional<pb::DseTankFireData>& getOpenFireData() const { return _openFireData; }
    int getOpenFireNormalTimes() const { return _openFireData ? _openFireData->freetimes() : 0; }
    /// Negative when more were fired than the player's VIP level allows.
    std::int64_t getOpenFireVIPTimes() const;
    /// The diamond flip's card of a day from 1. From the last day on, it is the final multiplier.
    std::optional<pb::TurnoverCard> GetTurnOverDataByDay(int day) const;
    bool isWheelTierDrawn(int tier) const;
    const pb::DseTomorrowGiveData& getThinksgbData() const { return _thinksgbData; }

    pb::DseLimitTankData _limitTankData;
    pb::DseLimitTank _limitTank;
    pb::DseLimitCaptainData _limitCaptainData;
    pb::DseLimitCaptain _limitCaptain;
    int _superDobleFreeTimes = 0;
    int _wolfCaveFreeTimes = 0;
    int _TrumpCaptainFreeTimes = 0;
    pb::DseRealArsenalData _arsenalData;
    pb::DseLuckyWheelData _luckyWheelData;
    pb::DseLuckyWheel _luckyWheelReward;  ///< the last successful spin
    pb::DseLuckyCatData _luckyCatData;
    std::optional<pb::DseExchangeLuckyCat> _luckyCatExchangeData;  ///< the last successful take, if any
    pb::DseTurnoverData _turnOverData;

    // Written by the screens of the wishing tree and the treasure exchange.
    int _wishingTreeFreeTimes = 0;
    bool _wishingTreeHasReward = false;
    std::map<int, int> _treasureExchange;  ///< times exchanged, by row
    bool _treasureExchangeCanGet = false;

private:
    void listenToRankedDraws();
    void listenToGames();
    void onDseExchangeLuckyCat(const pb::DseExchangeLuckyCat& reply);

    pb::DseParadeData _paradeData;
    std::optional<pb::DseTankFireData> _openFireData;
    pb::DseTomorrowGiveData _thinksgbData;
};

}  // namespace zorvy
