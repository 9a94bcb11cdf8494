#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Turns the surplus pieces of one commander into souls, in whole sets of pieces.
class CaptainPieceSellViewLogic : public ViewBaseLogic {
public:
    explicit CaptainPieceSellViewLogic(int captainID);

private:
    void initNetListener() override;
    void onOpen() override;
    void sell(int type);

    int captainID_;
    int held_ = 0;
    int sellable_ = 0;
};

}  // namespace zorvy
