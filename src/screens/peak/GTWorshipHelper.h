#pragma once

#include <optional>
#include <string>

#include "protocol/global_contest.pb.h"

namespace zorvy {

class ViewBaseLogic;

/// The champion's panel in the peak tournament's hub during the worship stage: his portrait, the worships left
/// today, the countdown to the next period and the way to review the final.
class GTWorshipHelper {
public:
    void init(ViewBaseLogic& view);
    void updateInfo(const pb::DseGlobalContestWorshipData* data);
    /// Counts down to the next period; at its end the hub closes.
    void setTime();
    void uninit();

private:
    ViewBaseLogic* view_ = nullptr;
    std::optional<pb::DseGlobalContestWorshipData> data_;
    std::string timesFormat_;
};

}  // namespace zorvy
