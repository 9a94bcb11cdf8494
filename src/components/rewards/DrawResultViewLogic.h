#pragma once

#include "routes/RewardRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// What the popups for one result and for many share: the again and confirm buttons, and the fanfare.
class DrawResultViewLogic : public ViewBaseLogic {
protected:
    DrawResultViewLogic(std::string layout, DrawAgain again);

    /// Without `offerAgain` only the confirm button shows, but for the gun salute's.
    void showButtons(bool offerAgain, const std::function<void()>& onAgain, const std::function<void()>& onConfirm);
    void announceResult();

    DrawAgain again_;
};

}  // namespace zorvy
