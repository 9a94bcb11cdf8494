#pragma once

#include <vector>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The ten lamps round the lucky wheel, two of which light up at random while it rests. The wheel's screen makes one
/// as it opens; the lamps are its nodes "Sprite_flash_1" to "Sprite_flash_10".
class EffectLuckyWheelViewLogic : public Object {
public:
    explicit EffectLuckyWheelViewLogic(ViewBaseLogic& view);

    /// Starts the idle lamps afresh.
    void createFlashEffect();
    /// Puts all lamps out, and leaves them to the screen.
    void removeFlashEffect();
    const std::vector<Ref<Sprite>>& flashList() const { return lamps_; }

private:
    void putOut();

    Weak<ViewBaseLogic> view_;
    std::vector<Ref<Sprite>> lamps_;
    TimerId tickRandom_{};
};

}  // namespace zorvy
