#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The limited expedition: while it runs the run may be reset once a day and started again from the first stage.
class LA_Expedition : public ViewBaseLogic {
public:
    LA_Expedition();

private:
    void initEventListener() override;
    void onOpen() override;
    void drawResets();
    static void reset();
};

}  // namespace zorvy
