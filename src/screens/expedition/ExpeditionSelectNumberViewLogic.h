#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Asks how often to open the chest. It stays open until the rewards have been shown.
class ExpeditionSelectNumberViewLogic : public ViewBaseLogic {
public:
    ExpeditionSelectNumberViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void onStepTouched(TouchPhase phase, int step);
    void changeCount(int step);
    void confirm();
    void dismiss();

    int count_ = 1;
    TimerId repeating_{};
};

}  // namespace zorvy
