#pragma once

#include "base/Run.h"
#include "base/Signal.h"
#include "engine/text/Label.h"

namespace zorvy {

/// The frame rate, the draw calls and the quads of the scene, in the window's corner.
class FrameStats : public Service<FrameStats> {
public:
    void setShown(bool shown);
    bool isShown() const { return label_ != nullptr; }

private:
    void countFrame(float seconds);

    Ref<Label> label_;
    Subscription frames_;
    int frameCount_ = 0;
    float seconds_ = 0;
};

}  // namespace zorvy
