#pragma once

#include <functional>

#include "engine/widgets/Button.h"

namespace zorvy {

/// A button that a tap selects and unselects. Its click handler runs before the state flips, and a handler that sets
/// the state itself, as a group of tabs does, has the last word.
class CheckBox : public Button {
public:
    explicit CheckBox(std::string_view offPicture = {}, std::string_view onPicture = {}, std::string_view caption = {});

    void setSelected(bool selected) override;
    /// Puts the caption on the picture, as for a tab, and not to its right.
    void setCaptionInside(bool inside);
    Size getPreferredSize() const override;

    /// After a tap has flipped the state; `setSelected` does not call it.
    std::function<void(bool selected)> onChanged;

protected:
    void arrange() override;
    Rect getPictureBox() const override;
    bool sinksWhenPressed() const override { return false; }

private:
    void touched(TouchPhase phase, const Touch& touch) override;
    void clicked() override;

    bool captionInside_ = false;
    bool flipPending_ = false;
};

}  // namespace zorvy
