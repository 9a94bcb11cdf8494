// The effects that draw the eye to entries of the main screen. A beginner is spared them.
#pragma once

#include "components/effects/EffectView.h"

namespace zorvy {

class EntryEffect : public EffectView {
public:
    static constexpr int kFromLevel = 6;

    /// Showing is refused below that level.
    void setVisible(bool visible);

protected:
    EntryEffect(std::string layout, FrameRange loop);
    void onOpen() override;

    /// Shown and hidden along with the effect.
    Node* particles_ = nullptr;
};

/// Turning light behind the award entry, until `ACTIVE_FX_EndOil`.
class EffectMainAwardItemViewLogic : public EntryEffect {
public:
    EffectMainAwardItemViewLogic();

    /// For the opener's own content.
    Node& awardNode() { return node("Aword"); }

private:
    void initEventListener() override;
};

/// A looping effect on a button.
class EffectMainViewItemLogic : public EntryEffect {
public:
    /// `ACTIVE_GetOil` opens hidden, and closes on `ACTIVE_FX_GetOil`.
    enum ID { GIFT = 1, CHAT = 2, ACTIVE_GetOil = 3 };

    explicit EffectMainViewItemLogic(ID id);

private:
    void initEventListener() override;
    void onOpen() override;

    ID id_;
};

}  // namespace zorvy
