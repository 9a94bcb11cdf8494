#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/Model.h"
#include "tables/Reward.h"

namespace pb {
class DseGetAward;
}

namespace zorvy {

/// Opens the award centre and sees its claims through, which may outlast the screen.
class AwardCenterManager : public Model<AwardCenterManager> {
public:
    void init();
    static void OpenMainView();

    /// Claims one award, or without an id all of them. The rewards are shown once the server has agreed.
    void claim(const std::optional<std::string>& id);

private:
    void onDseGetAward(const pb::DseGetAward& reply);

    /// The model has dropped a claimed award by the time of the reply.
    std::vector<Reward> claimed_;
};

}  // namespace zorvy
