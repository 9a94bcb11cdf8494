#pragma once

#include "components/effects/EffectView.h"

namespace zorvy {

/// Two ships that exchange volleys across the whole window, while a fight is decided elsewhere.
class DuelEffect : public EffectView {
public:
    /// Hiding also pauses it.
    void setVisible(bool visible);

protected:
    /// The first volley is followed by `loopCount` more. At the end it closes with `autoClose`, and else hides.
    DuelEffect(std::string layout, FrameRange fire, int loopCount, bool autoClose);

    /// Shows it, with no volley counted yet.
    void start(FrameRange opening);
    void finish();
    void onFrameEvent(const std::string& event) override;
    virtual bool isUndecided() const { return false; }
    virtual void onLastVolley() = 0;

private:
    FrameRange fire_;
    int loopMax_;
    int loopCnt_ = 0;
    bool autoClose_;
};

}  // namespace zorvy
