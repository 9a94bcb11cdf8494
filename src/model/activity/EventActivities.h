#pragma once

#include <optional>

#include "net/Model.h"
#include "protocol/activity_challenge.pb.h"

namespace zorvy {

/// The state of the limited activities that set goals. Each record is the activity's last data message.
class EventActivities : public Model<EventActivities> {
public:
    /// Which gifts of a festival day are claimed.
    struct FestivalDay {
        bool normal = false;
        bool vip = false;

        bool operator==(const FestivalDay&) const = default;
    };

    // The `getinfo` of a goal of the server-open seven days. With any other, it is not met yet.
    static constexpr int kGoalClaimable = 1;
    static constexpr int kGoalClaimed = 2;

    void init();

    /// Whether the limited challenge's stage is cleared.
    bool GetLimitFightData(int id) const { return id >= 1 && id <= _challengeData.limitfightlist_size(); }
    /// Whether its reward is claimed.
    bool GetLimitFightIsGetData(int id) const;
    FestivalDay getSevenDayInfo(int day) const;
    /// A day that has passed keeps what it had claimed; what it never mentioned counts as not claimed.
    void setOneDayOut(int day);
    /// Whether a box of the power contest, from 1, is claimed. Until the contest's first state, every box counts as
    /// claimed; after it, a box that its list leaves out is not.
    bool isAward(int tab, int box) const;

    pb::DseLimitFightData _challengeData;
    std::optional<pb::DseSevenDaysData> _sevenFestivalData;
    std::optional<pb::DseFightCompetitionData> _fightRankData;
    /// The server does not send it again after a claim or a purchase, so their replies change it.
    pb::DseNewUserSevenData _sevenDayDatas;

private:
    void sevenDaySpecialAward(const pb::DsegetSevenAward& reply);
    void markGoalClaimed(int eventId, int position);
    void sevenDayShopBuy(const pb::DseBuySpecial& reply);
};

}  // namespace zorvy
