#pragma once

#include "components/effects/EffectView.h"

namespace zorvy {

/// Waits, hidden, over the picture of something that can be upgraded, and flashes whenever the server reports a
/// successful upgrade of its kind: `openChild<UpgradeFlash>(node("img_ship"),
/// UpgradeFlash::EffectTankUpgradeViewLogic);`
class UpgradeFlash : public EffectView {
public:
    enum Kind {
        EffectPartsUpgradeViewLogic,  ///< Parts, commanders, crews and the military rank.
        EffectMedalUpOrRefromViewLogic,
        EffectSkillUpgradeViewLogic,
        EffectTankUpgradeViewLogic,
    };

    explicit UpgradeFlash(Kind kind);

private:
    void initNetListener() override;
    void onOpen() override;
    template <class... Replies>
    void flashOn();
    void flash();

    Kind kind_;
};

}  // namespace zorvy
