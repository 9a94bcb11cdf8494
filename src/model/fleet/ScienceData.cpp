#include "model/fleet/ScienceData.h"

#include <numeric>

#include "core/events/ResearchEvents.h"
#include "protocol/science.pb.h"

namespace zorvy {

void ScienceData::init() {
    registerNetListener<pb::DseScienceList>([this](const pb::DseScienceList& message) {
        levels_.assign(message.levels().begin(), message.levels().end());
        if (!levels_.empty()) postEvent(event::TechLevelUpdate{levels_});
    });
}

void ScienceData::reqScienceList() {
    sendRequest(pb::DceScienceList{});
}

void ScienceData::reqUpgradeScience(Science science, bool automatic) {
    pb::DceUpgradeScience request;
    request.set_id(static_cast<int>(science));
    if (automatic) request.set_auto_(true);
    sendRequest(request);
}

int ScienceData::getLevel(Science science) const {
    const auto index = static_cast<std::size_t>(science);
    return index < levels_.size() ? levels_[index] : 0;
}

std::int64_t ScienceData::getTotalLevel() const {
    return std::accumulate(levels_.begin(), levels_.end(), std::int64_t{0});
}

}  // namespace zorvy
