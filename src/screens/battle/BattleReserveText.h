#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The banner that tells of reserve ships sailing in. It moves at the pace of real time, whatever the battle's speed.
class BattleReserveText : public ViewBaseLogic {
public:
    BattleReserveText();

    /// It hides again by itself.
    void playShowAnim();

protected:
    void initEventListener() override;
    void onOpen() override { keepRealTime(); }

private:
    void playHideAnim();
    void keepRealTime();
};

}  // namespace zorvy
