#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Shows one ship that waits in reserve. A side has two, in an upper and a lower place.
class BattleReserveBarAnim : public ViewBaseLogic {
public:
    /// The enemy's bars are `mirrored`.
    explicit BattleReserveBarAnim(bool mirrored);

    /// An unknown ship leaves the picture as it is.
    void update(int templateId);
    void hide() { setVisible(false); }
    void playShowAnim();
    void playHideAnim();
    /// From the lower place to the upper one, which is at that height.
    void playUpAnim(float upperY);
    /// Back to the lower place, small and without its caption.
    void restoreSmall(float lowerY);

protected:
    void initEventListener() override;
    void onOpen() override;

private:
    void playBreath();
    void setSize(float scale);

    float side_;
    /// Holds it back against the battle's speed.
    float timeFactor_ = 1;
};

}  // namespace zorvy
