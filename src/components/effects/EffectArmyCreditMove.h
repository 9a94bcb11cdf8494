#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A row of five army-credit medals, which advances by one place when a new one comes. The three newest are grey.
/// Medals are named by their pictures.
class EffectArmyCreditMove : public ViewBaseLogic {
public:
    using OnDone = std::function<void(ViewBaseLogic& newest)>;

    EffectArmyCreditMove();

    /// Shows the last five, oldest first.
    void resetItemList(const std::vector<std::string>& icons);
    /// Lights the third-newest medal, then advances the row. Ignored during a move.
    void addItem(const std::string& icon, OnDone onDone = {});

private:
    ViewBaseLogic& addMedal(const std::string& icon, int place);
    void advance(const std::string& icon, const OnDone& onDone);

    /// Oldest first.
    std::vector<Ref<ViewBaseLogic>> medals_;
    TimerId activation_{};
    bool moving_ = false;
};

}  // namespace zorvy
