#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// One piece of a part or medal, with its description.
class GrabPlunderInfoPanel : public ViewBaseLogic {
public:
    enum class Mode {
        Information,  ///< tells how many are held
        Hunt,         ///< leads to those who can be robbed of it
    };

    GrabPlunderInfoPanel(int pieceID, Mode mode);

private:
    void onOpen() override;

    int pieceID_;
    Mode mode_;
};

}  // namespace zorvy
