#pragma once

#include "components/effects/EffectView.h"

namespace zorvy {

/// Lights a button up now and then while its screen is on top:
/// `openChild<ButtonGlow>(node("btn_pve"), ButtonGlow::EffectBtnPve);`
class ButtonGlow : public EffectView {
public:
    enum Kind {
        EffectBtnPve,       ///< The campaign button: nearly all the time for a young player, and seldom for others.
        EffectBtnNextFunc,  ///< The hint at the next feature, while there is one.
    };

    explicit ButtonGlow(Kind kind);

private:
    void initEventListener() override;
    void onOpen() override;
    void restart();
    double waitPeriod() const;
    void glow();

    Kind kind_;
    TimerId timer_{};
};

}  // namespace zorvy
