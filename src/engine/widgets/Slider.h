#pragma once

#include <functional>

#include "engine/widgets/Widget.h"

namespace zorvy {

class ProgressBar;
class Sprite;

/// A knob that is dragged along a bar to choose a percentage.
class Slider : public Widget {
public:
    explicit Slider(std::string_view bar = {}, std::string_view track = {}, std::string_view knob = {});

    void setPercent(float percent);
    float getPercent() const;

    /// When the player has moved it; `setPercent` does not call it.
    std::function<void(float percent)> onChanged;

protected:
    void onSizeChanged() override { arrange(); }
    void lookChanged() override { setGrey(!isBright()); }

private:
    void touched(TouchPhase phase, const Touch& touch) override;
    void arrange();

    Ref<ProgressBar> bar_;
    Ref<Sprite> knob_;
};

}  // namespace zorvy
