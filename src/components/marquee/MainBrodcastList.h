#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Alarm.h"
#include "net/Model.h"

namespace pb {
class DseDelLocalBrodcast;
class DseLocalBrodcastList;
}  // namespace pb

namespace zorvy {

/// The operators' own announcements, which the server hands over with a window of time. Each runs on the main
/// scene's marquee when its window opens (`begintime`), and again every `limittime` seconds while the window lasts
/// (until `endtime`, when that is set); one with no `limittime` runs once. An announcement that comes due while the
/// main scene is away waits for it. A list adds to those already known and replaces those of the same id.
class MainBrodcastList : public Model<MainBrodcastList> {
public:
    struct Entry {
        std::string id;
        std::string content;
        std::int64_t begin = 0;
        std::int64_t end = 0;    ///< 0 for none.
        std::int64_t every = 0;  ///< 0 for once.
        std::int64_t due = 0;    ///< When it is to run next.
    };

    /// While no marquee can show what is due, it looks again this often.
    static constexpr double kRetrySeconds = 10;
    /// An announcement comes back no sooner than this, so that the marquee's queue cannot outgrow what it shows.
    static constexpr std::int64_t kShortestRepeat = 30;

    void init();

    const std::vector<Entry>& getEntries() const { return entries_; }

private:
    void onDseLocalBrodcastList(const pb::DseLocalBrodcastList& list);
    void onDseDelLocalBrodcast(const pb::DseDelLocalBrodcast& deleted);
    void showDue();
    /// `retry`, when not negative, is when to look again at one that is due and waits.
    void rearm(double retry = -1);

    std::vector<Entry> entries_;
    Alarm alarm_;
};

}  // namespace zorvy
