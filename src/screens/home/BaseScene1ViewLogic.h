#pragma once

#include <vector>

#include "core/events/MenuEvents.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The harbour behind the main menu: a strip wider than the window, whose buildings lead to features.
class BaseScene1ViewLogic : public ViewBaseLogic {
public:
    BaseScene1ViewLogic();

    void scrollToLeft() { scrollTo(0); }
    void scrollToRight() { scrollTo(leftmostX()); }
    /// Whether the strip may be dragged.
    void setIsScroll(bool on) { isScroll_ = on; }

    /// Lets the node drift within `range` of where it stands.
    void shipFloat(Node& ship, bool isFloat, float range);
    /// Switches the drift of all ships; with `remove`, for good.
    void showShipFloat(bool isFloat, bool remove);
    static Vec2 randomPos(Vec2 point, float range = 3);

private:
    /// Ticks between two moves, which the ships take in turns.
    static constexpr int FLOATFRAME = 30;

    void initEventListener() override;
    void onOpen() override;
    void onClose() override { showShipFloat(false, true); }

    void bindDrag();
    void bindBuilding(int id, MenuView feature);
    void burstNowAndThen(std::string_view particles, double interval);
    void showNotice(const event::Notice_MainUI_Update& notice);
    float leftmostX();
    void scrollTo(float x);

    bool isScroll_ = false;
    bool floating_ = false;
    int floatCounter_ = FLOATFRAME;
    std::vector<TimerId> floatTimers_;
};

}  // namespace zorvy
