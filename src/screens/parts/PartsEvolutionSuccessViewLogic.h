#pragma once

#include <string>

#include "components/popups/LevelUpPopup.h"
#include "routes/GearRoutes.h"

namespace zorvy {

/// The celebration of a part's advance: the part it was beside the one it has become, and what its bonus grew to.
class PartsEvolutionSuccessViewLogic : public LevelUpPopup {
public:
    explicit PartsEvolutionSuccessViewLogic(const route::PartsEvolutionSuccess& success);

private:
    void UpdateList() override;

    std::string sid_;
};

}  // namespace zorvy
