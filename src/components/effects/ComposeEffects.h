// The chain of effects that shows pieces becoming a part. They hand over to each other by `event::PartsComp_Effect`:
// the pieces flash, particles fly from them to the part, and the part bursts into being.
#pragma once

#include "components/effects/EffectView.h"

namespace zorvy {

/// The flash on a piece. At its height it posts `pieceFxPre`.
class EffectPartsPieceUsedViewLogic : public EffectView {
public:
    EffectPartsPieceUsedViewLogic();

private:
    void onFrameEvent(const std::string& event) override;
};

/// The particles of one piece: `parent.add<EffectPartsPieceMove>(from, to)`. They fly at the first `pieceFxPre`, and
/// post `pieceFxMoveEnd` on arrival.
class EffectPartsPieceMove : public Node {
public:
    EffectPartsPieceMove(Vec2 src, Vec2 tag);

private:
    void onEnter() override;
    void onExit() override { waiting_ = {}; }
    void fly();

    Vec2 src_;
    Vec2 tag_;
    Subscription waiting_;
    bool done_ = false;
};

/// The burst on the part. It starts shortly after the first `pieceFxPre`, posts `partsCompFxEnd`, and closes on
/// `clear`.
class EffectPartsCompViewLogic : public EffectView {
public:
    EffectPartsCompViewLogic();

private:
    void initEventListener() override;
    void onFrameEvent(const std::string& event) override;

    bool started_ = false;
};

}  // namespace zorvy
