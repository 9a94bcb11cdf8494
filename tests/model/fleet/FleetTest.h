#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/EventSystem.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/FormationData.h"
#include "model/fleet/TankInfo.h"
#include "tests/support/ModelTest.h"

namespace zorvy {

/// A player whose ships, battle line and teams listen to a fake server.
class FleetTest : public ModelTest {
protected:
    using Texts = std::vector<std::string>;

    FleetTest() {
        ships.init();
        teams.init();
        line.init();
    }

    /// `more` is further fields of the record, in text form.
    void own(const std::string& sid, int tankid, int level = 1, const std::string& more = "") {
        server.push<pb::DseUpdateTank>(
            fmt::format("tanks {{ id: '{}' tankid: {} level: {} {} }}", sid, tankid, level, more));
    }

    void field(const Texts& sids) {
        pb::DseBattleTankList list;
        for (const std::string& sid : sids) list.add_battletanklist()->set_tankid(sid);
        server.push(list);
    }

    /// Appends the name to `heard` whenever the event is raised.
    template <class Event>
    void record(std::string name) {
        on<Event>([this, name] { heard.push_back(name); });
    }

    template <class Event, class Handler>
    void on(Handler handler) {
        subscriptions_.push_back(EventSystem::get().registerEventListener<Event>(std::move(handler)));
    }

    TankInfo& ships = TankInfo::get();
    FormationData& teams = FormationData::get();
    BattleTankListData& line = BattleTankListData::get();
    Texts heard;

private:
    std::vector<Subscription> subscriptions_;
};

}  // namespace zorvy
