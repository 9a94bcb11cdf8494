/*
 * Keeps the server's timed announcements and pushes each to the marquee when it comes due. Both
 * message handlers edit `entries_` and then call showDue, which drops, shows or reschedules
 * entries and ends in rearm. That sets the one alarm for the next moment that matters, and the
 * alarm calls showDue again, so the cycle runs until the list is empty.
 */
#include "components/marquee/MainBrodcastList.h"

#include <algorithm>
#include <limits>

#include "components/marquee/CompRollText.h"
#include "core/Time.h"
#include "protocol/broadcast.pb.h"

namespace zorvy {

namespace {
/// Far beyond any real time, and far enough below the limit that sums of such times cannot overflow.
constexpr std::int64_t kLatest = std::int64_t{1} << 40;
}  // namespace

void MainBrodcastList::init() {
    registerNetListener(&MainBrodcastList::onDseLocalBrodcastList);
    registerNetListener(&MainBrodcastList::onDseDelLocalBrodcast);
}

void MainBrodcastList::onDseLocalBrodcastList(const pb::DseLocalBrodcastList& list) {
    for (const pb::DBLocalBrodcastInfo& info : list.localbrodcastinfo()) {
        // The old entry goes before the content is looked at, so an empty content removes a known
        // id.
        std::erase_if(entries_, [&](const Entry& entry) { return entry.id == info.id(); });
        if (info.content().empty()) continue;
        const std::int64_t begin = std::clamp<std::int64_t>(info.begintime(), 0, kLatest);
        entries_.push_back({.id = info.id(),
                            .content = info.content(),
                            .begin = begin,
                            .end = std::clamp<std::int64_t>(info.endtime(), 0, kLatest),
                            .every = info.limittime() > 0 ? std::clamp(info.limittime(), kShortestRepeat, kLatest) : 0,
                            .due = begin});
    }
    showDue();
}

void MainBrodcastList::onDseDelLocalBrodcast(const pb::DseDelLocalBrodcast& deleted) {
    for (const std::string& id : deleted.id()) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.id == id; });
    }
    showDue();
}

void MainBrodcastList::showDue() {
    const std::int64_t now = Time::getTime();
    bool waiting = false;
    std::erase_if(entries_, [&](Entry& entry) {
        // The end is tested first, so an announcement whose window closed while it waited is
        // dropped unseen.
        if (entry.end > 0 && now >= entry.end) return true;
        if (entry.due > now) return false;
        // A failed push leaves `due` as it was, so the entry is still due at the retry.
        if (!CompRollText::pushTextBrodcast(entry.content)) {
            waiting = true;
            return false;
        }
        // This return also keeps a zero out of the division below. With `due` 100, `every` 30 and
        // now 175, the next run is 100 + (75 / 30 + 1) * 30 = 190.
        if (entry.every == 0) return true;
        // A long stay away runs it once, not once for each turn that was missed.
        entry.due += ((now - entry.due) / entry.every + 1) * entry.every;
        return false;
    });
    rearm(waiting ? kRetrySeconds : -1);
}

void MainBrodcastList::rearm(double retry) {
    if (entries_.empty()) return alarm_.stop();
    const std::int64_t now = Time::getTime();
    double wait = std::numeric_limits<double>::max();
    for (const Entry& entry : entries_) {
        // One that waits for the main scene is looked at again only after `retry`.
        if (entry.due > now) wait = std::min(wait, static_cast<double>(entry.due - now));
        if (entry.end > 0) wait = std::min(wait, static_cast<double>(std::max<std::int64_t>(entry.end - now, 0)));
    }
    if (retry >= 0) wait = std::min(wait, retry);
    // Without a retry, nothing has set `wait` if the entries have no end and came due after
    // showDue read the clock.
    if (wait == std::numeric_limits<double>::max()) wait = kRetrySeconds;
    alarm_.set(wait, [this] { showDue(); });
}

}  // namespace zorvy
