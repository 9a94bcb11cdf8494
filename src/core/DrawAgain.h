// The buttons of the popups that show what a draw gave.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zorvy {

class Node;

/// The buttons of the popups that show what a draw gave; several routes carry them.
struct DrawAgain {
    /// Draws again.
    std::function<void()> cbL{};
    /// Runs once the confirm button has closed the popup.
    std::function<void()> cbR{};
    /// While there are any, the again button names no price.
    int freeTimes = 0;
    std::optional<std::string> strL{};
    std::optional<int> cost{};
    /// The gun salute: the button without a price, captioned `btnText`, whatever else is set.
    bool openFire = false;
    std::string btnText{};
    /// Called with the popup's view for each result, to add effects to it.
    std::function<void(Node&)> cbMotion{};
};

}  // namespace zorvy
