#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "core/Alarm.h"
#include "net/Model.h"

namespace pb {
class DseFuncSwitch;
}

namespace zorvy {

/// The weekly schedule of one kind of camp war, from the server's switch record of its group, and the entry icon that
/// it raises five minutes before the war. Times are of the server's clock and zone.
class CampWarSchedule {
public:
    static constexpr std::int64_t kLeadTime = 300;
    static constexpr int kOneServerGroup = 22;
    static constexpr int kCrossServerGroup = 30;

    explicit CampWarSchedule(bool global);

    /// Takes the last record of its group, and evaluates unless it has already armed its countdown.
    void onSetData(const pb::DseFuncSwitch& switches);
    /// Evaluates again, once the player's first record is there.
    void enterFromBackGround();
    /// From five minutes before the start to the end, on a war day, for a player who may take part.
    bool isStart() const;
    /// By the clock alone: (false, seconds to the start) within five minutes of it, (true, seconds to the end) while
    /// it runs, and (false, -1) otherwise.
    std::pair<bool, std::int64_t> getStartTime() const;
    /// The icon has been raised in this run.
    bool isIconRaised() const { return iconRaised_; }
    bool isEnabled() const { return enabled_; }
    const std::set<int>& weekdays() const { return weekdays_; }

private:
    void evaluate();
    void raiseIcon();
    bool passesGates() const;
    std::int64_t secondsTo(int hour, int minute) const;

    bool global_;
    bool enabled_ = false;
    std::set<int> weekdays_;
    int startHour_ = 20, startMinute_ = 30, endHour_ = 20, endMinute_ = 50;
    bool armed_ = false;
    bool iconRaised_ = false;
    Alarm countdown_;
};

/// Both schedules, and the hub's answer to whether a camp war runs.
class CampwarCDHelper : public Model<CampwarCDHelper> {
public:
    void init();

    CampWarSchedule& of(bool global) { return global ? crossServer_ : oneServer_; }
    /// `isCampwarStart` and `isGlobalCampwarStart`.
    bool isStart(bool global) const { return global ? crossServer_.isStart() : oneServer_.isStart(); }

private:
    CampWarSchedule oneServer_{false};
    CampWarSchedule crossServer_{true};
};

}  // namespace zorvy
