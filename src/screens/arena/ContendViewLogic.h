#pragma once

#include "components/frame/GuidedViewLogic.h"

namespace zorvy {

/// The challenge list: one card for each mode in which players fight each other.
class ContendViewLogic : public GuidedViewLogic {
public:
    ContendViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    std::vector<Target> guideTargets() override;

    void showModes();
    void showRecovery();
};

}  // namespace zorvy
