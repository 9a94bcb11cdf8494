#pragma once

#include "core/events/LimitActivityEvents.h"
#include "model/activity/ActivityAnswers.h"
#include "model/activity/ActivityData.h"
#include "model/activity/ActivityManager.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "protocol/ProtocolMgr.h"
#include "tests/support/ModelTest.h"

namespace zorvy {

/// The activity models, running, with a way to switch activities on.
class ActivityTest : public ModelTest, public ActivityType {
protected:
    static constexpr int kNow = static_cast<int>(kStartTime);
    static constexpr int kDay = kSecondsPerDay;

    ActivityTest() {
        welfare.init();
        ActivityManager::get().init();
        switches.init();
        hub.init();
        ActivityAnswers::install();
    }

    /// A record that is open from a minute ago for that many seconds.
    static pb::FuncSwitchData record(int group, const std::string& para = "", int secondsLeft = kDay) {
        pb::FuncSwitchData open;
        open.set_enable(true);
        open.set_group(group);
        open.set_start_time(kNow - 60);
        open.set_end_time(kNow + secondsLeft);
        open.set_day("-1");
        open.set_channel("-1");
        open.set_plat("-1");
        open.set_para(para);
        return open;
    }

    void pushSwitches(const std::vector<pb::FuncSwitchData>& records) {
        pb::DseFuncSwitch message;
        for (const pb::FuncSwitchData& entry : records) *message.add_funcswitch() = entry;
        server.push(message);
    }

    /// The same, and rebuilds at once, so that the clock stands still.
    void switchOn(const std::vector<pb::FuncSwitchData>& records) {
        pushSwitches(records);
        postEvent(event::LimitActivity_ClickUpdate{});
    }

    /// Pushes a message by its name, for tables of cases.
    void push(std::string_view name, std::string_view fields) { server.push(*ProtocolMgr::typeNamed(name), fields); }

    ActivityData& welfare = ActivityData::get();
    LimitActivityData& switches = LimitActivityData::get();
    LimitActivityManager& hub = LimitActivityManager::get();
};

}  // namespace zorvy
