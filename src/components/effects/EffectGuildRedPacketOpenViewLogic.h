#pragma once

#include "components/effects/EffectView.h"
#include "tables/Reward.h"

namespace zorvy {

/// A red packet that bursts open, closes itself and hands over to the popup with its reward.
class EffectGuildRedPacketOpenViewLogic : public EffectView {
public:
    /// `kind` is the packet's currency code.
    EffectGuildRedPacketOpenViewLogic(int kind, Reward award);

private:
    void onOpen() override;
    void onFrameEvent(const std::string& event) override;

    int kind_;
    Reward award_;
};

}  // namespace zorvy
