#pragma once

#include "components/effects/DuelEffect.h"

namespace zorvy {

/// The duel with the world boss. At its end it posts `WorldBossView` with `BattleAnimEnd`.
class EffectWorldBossBattle : public DuelEffect {
public:
    explicit EffectWorldBossBattle(int loopCount = 2, bool autoClose = false);

    void startFx();

private:
    void onFrameEvent(const std::string& event) override;
    void onLastVolley() override;
};

}  // namespace zorvy
