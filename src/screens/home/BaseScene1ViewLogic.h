#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The harbour behind the main menu.
class BaseScene1ViewLogic : public ViewBaseLogic {
public:
    BaseScene1ViewLogic() : ViewBaseLogic("mainView/BaseSceneView_1", BASE_SCENE) {}

    void setIsScroll(bool) {}
    void showShipFloat(bool, bool) {}
};

}  // namespace zorvy
