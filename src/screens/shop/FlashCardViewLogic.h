#pragma once

#include "components/frame/GuidedViewLogic.h"
#include "protocol/engineer.pb.h"

namespace zorvy {

/// Reveals the ship, or the ten ships, that an agent has brought back, and offers the same draw again.
class FlashCardViewLogic : public GuidedViewLogic {
public:
    explicit FlashCardViewLogic(const pb::DseEngineer& draw);

    /// Reveals a further draw in place.
    void show(const pb::DseEngineer& draw);

private:
    void onOpen() override;
    std::vector<Target> guideTargets() override;

    void showCard(Node& card, int tankId);

    pb::DseEngineer draw_;
};

}  // namespace zorvy
