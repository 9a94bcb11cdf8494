#pragma once

#include "components/popups/LevelUpPopup.h"
#include "routes/PlayerRoutes.h"

namespace zorvy {

struct LevelDataTemplate;

/// Celebrates the player's new level: the oil gained, what has opened, and what opens next.
class PersonLevelUpLogic : public LevelUpPopup {
public:
    explicit PersonLevelUpLogic(const route::PersonLevelUp& options);

    void beTop() override;

private:
    void UpdateList() override;
    void showOil(int level);
    void showFeatures(const LevelDataTemplate& row);
    void spreadTwoFeatures();
    void onDismissed() override;
    void onClose() override;
};

}  // namespace zorvy
