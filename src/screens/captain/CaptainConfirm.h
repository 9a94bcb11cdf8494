// The question before a commander is fired, retired, composed or his pieces are sold, with what it brings.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

enum class ConfirmMode { Fire = 8, Retire = 9, SpecialFire = 10, Compose = 11, NormalSale = 13, FullRateSale = 14 };

struct ConfirmFigures {
    ConfirmMode mode = ConfirmMode::Fire;
    std::int64_t gold = 0;
    std::int64_t normalSoul = 0;
    std::int64_t specialSoul = 0;
    std::int64_t res = 0;  ///< medals of valour
    std::int64_t allPiece = 0;
    int captain = 0;  ///< the template id, where one commander is concerned
};

class CaptainOptConfirm : public ViewBaseLogic {
public:
    CaptainOptConfirm(ConfirmFigures figures, std::function<void()> cbYes);

private:
    void onOpen() override;

    ConfirmFigures figures_;
    std::function<void()> cbYes_;
};

/// Opens the question; `cbYes` runs once the player has confirmed it.
void confirmCaptainAction(const ConfirmFigures& figures, std::function<void()> cbYes);

}  // namespace zorvy
