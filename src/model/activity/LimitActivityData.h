#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/activity/ActivityType.h"
#include "net/Model.h"
#include "protocol/func_switch.pb.h"

namespace zorvy {

/// Which limited activities the server has switched on, and which it flags for a red dot. Their state is kept by
/// family, in ExchangeActivities, RechargeActivities, SpendingActivities, LuckActivities and EventActivities.
///
/// An open record stays until the next rebuild, even past its end: LimitActivityManager knows whether it still runs.
/// The pointers handed out last until the next rebuild or switch message.
class LimitActivityData : public Model<LimitActivityData>, public ActivityType {
public:
    /// The double badge of the campaign screens.
    struct CampaignDouble {
        enum Kind { Drops = 1, Experience = 2, RecruitExperience = 3 };

        bool running = false;
        Kind kind = Drops;

        bool operator==(const CampaignDouble&) const = default;
    };

    /// Also starts the families.
    void init();

    /// Every record of the last switch message, open or not.
    const pb::DseFuncSwitch& getFunSwitchData() const { return _pkgData; }
    /// The open records by type. It is empty for half a second after each switch message.
    const std::map<int, pb::FuncSwitchData>& GetLimitActivityData() const { return _switchData; }
    /// Null for a type that is not open.
    const pb::FuncSwitchData* GetLimitActivityDataByID(int type) const;
    const pb::FuncSwitchData* GetLimitActivityDataByGroup(int group) const { return GetLimitActivityDataByID(group); }
    /// The same, but while a rebuild is pending it gives the record that the rebuild will find.
    const pb::FuncSwitchData* settledRecord(int type) const;
    /// Whether the server's switches have come and their open activities are worked out.
    bool areSwitchesSettled() const { return switchesHeard_ && !rebuildPending_; }
    /// Whether a switch message has come whose open activities are yet to be worked out.
    bool isRebuildPending() const { return rebuildPending_; }
    /// The `para` of the type's open record, when that is one number.
    std::optional<int> numericParameter(int type) const;
    static bool judgeLimitActityIsOpen(const pb::FuncSwitchData& record);
    /// Whether a record of the group in the whole list is switched on and passes the period, weekday and filters now,
    /// whether or not the group is one of the activities: for the features that read their schedules from the list.
    bool isGroupScheduledNow(int group) const;
    /// The numbers of a text such as "1|3|5".
    static std::vector<int> turnStrToTabel(std::string_view text);

    /// The name of the record with that id; the id itself for none.
    std::string GetLimitActivityNameByActivityID(int recordId) const;
    /// The name of the group's open record; the group itself for none.
    std::string GetLimitActivityNameByGroup(int group) const;

    CampaignDouble getCampaignDoubleStartAndType() const;
    /// The version of the spending rebate's tiers.
    int getConsumberType() const { return numericParameter(TYPE_CONSUMBER_REBATE).value_or(1); }

    /// The server's red-dot flag; false for a type that has none.
    bool getActivityTips(int type) const;
    /// Holds until the server's next flags.
    void setActivityTips(int type, bool value);

private:
    void onDseFuncSwitch(const pb::DseFuncSwitch& switches);
    void refreshOpenData();
    void onActiveTips(const pb::DseActiveTips& tips);

    pb::DseFuncSwitch _pkgData;
    std::map<int, pb::FuncSwitchData> _switchData;
    bool rebuildPending_ = false;
    bool switchesHeard_ = false;
    pb::DseActiveTips _activityTipsData;
};

}  // namespace zorvy
