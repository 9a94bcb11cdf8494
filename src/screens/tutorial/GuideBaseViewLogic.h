#pragma once

#include <optional>

#include "core/events/GuideEvents.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

class DrawNode;
class guideEffectView;

/// The overlay that points at one control, and swallows every touch outside the hole around it.
///
/// It never locks the player in. While its control is gone or covered it stands aside, or offers a way home of its own,
/// and a tap that the control refuses ends the step all the same.
class GuideBaseViewLogic : public ViewBaseLogic {
public:
    enum class Purpose {
        Step,
        /// Without a target, it looks for the home button of the top screen.
        GoHome,
        /// It follows `Guide_Fun_Update`, and is hidden until it has a target.
        Introduction,
    };

    GuideBaseViewLogic(Purpose purpose, const event::GuideTarget& target, int maskOpacity);

    void pointAt(const event::GuideTarget& target) { control_ = target; }

private:
    void initEventListener() override;
    void onOpen() override;
    void listenToTouches();
    void follow();
    const Node* findControl() const;
    bool isUsable(const Node& control);
    void showHole(std::optional<Rect> hole);
    void drawShade();
    void onHoleTapped();
    void goHome();

    Purpose purpose_;
    int maskOpacity_;
    event::GuideTarget control_;
    std::optional<Rect> hole_;
    /// When the control was last usable, by the monotonic clock.
    double lastSeen_ = 0;
    /// While it looks at what lies beneath, it takes no touches.
    bool probing_ = false;
    DrawNode* shade_ = nullptr;
    guideEffectView* pointer_ = nullptr;
    int hand_ = 0;
};

}  // namespace zorvy
