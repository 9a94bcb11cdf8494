#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Asks whether to hunt all missing pieces of a part or medal, and what may be spent on it. It raises `PartOneKeyGet`.
class GrabAutoOneKeyLayer : public ViewBaseLogic {
public:
    explicit GrabAutoOneKeyLayer(int partID);

private:
    void onOpen() override;
    void showOwnedPacks();
    void confirm();

    int partID_;
};

}  // namespace zorvy
