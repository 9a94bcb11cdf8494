#pragma once

#include "components/popups/LevelUpPopup.h"

namespace zorvy {

/// Celebrates the player's new military rank, and names the privilege that comes with it.
class MilitaryLevelupViewLogic : public LevelUpPopup {
public:
    explicit MilitaryLevelupViewLogic(std::function<void()> cb = {});

    /// Opens it, unless the rank is the first, to which nobody is promoted.
    static void show();

private:
    void UpdateList() override;
};

}  // namespace zorvy
