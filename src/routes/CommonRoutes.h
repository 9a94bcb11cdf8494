#pragma once

// The popups that every feature shares.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Prompts.h"

namespace zorvy::route {

/// Asks for one free text.
struct InputBox {
    std::string title;
    std::optional<Color> titleColor;
    std::string placehold;
    std::string text;
    /// In characters.
    int maxLen = 60;
    /// Cancel and confirm, each with the text as it stands.
    std::function<void(const std::string&)> cbL;
    std::function<void(const std::string&)> cbR;
};

/// Asks which qualities, from 1 (white) up to `highest`, a bulk action should take.
struct ChooseByQuality {
    std::function<void(const std::vector<int>& unticked, const std::vector<int>& ticked)> onChosen;
    int highest = 5;  ///< the best quality offered
};

/// Asks whether to sweep once (left) or several times (right).
struct SweepSelect {
    DialogOptions options;
};

}  // namespace zorvy::route
