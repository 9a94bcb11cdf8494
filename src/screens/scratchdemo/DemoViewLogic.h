/*
 * Declares a demo screen with a public count of button taps.
 */
#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

class DemoViewLogic : public ViewBaseLogic {
public:
    DemoViewLogic();
    int taps = 0;

private:
    void onOpen() override;
};

}  // namespace zorvy
