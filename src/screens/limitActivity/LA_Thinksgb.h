#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace pb {
class DseTomorrowGive;
}

namespace zorvy {

/// The thanks feedback: three gifts on offer, of which the player picks one, or first has the offer replaced, for
/// free when the server allows or else for gold. Once a gift is chosen the screen only shows the choice.
class LA_Thinksgb : public ViewBaseLogic {
public:
    static constexpr int kRefreshGold = 5000;
    static constexpr int kSlots = 3;

    LA_Thinksgb();

private:
    void initEventListener() override;
    void onOpen() override;

    void redraw();
    void pick(int slot);
    void confirm();
    void refreshOffer();
    void onResult(const pb::DseTomorrowGive& reply);
    void showTimeLeft();
    int giftAt(int slot) const;

    int selectIndex_ = 0;  ///< from 1; 0 for none
    bool ticking_ = false;
};

}  // namespace zorvy
