#pragma once

#include "routes/CommonRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The popup in which the player ticks the qualities that a bulk action should take.
class ChooseByQualityViewLogic : public ViewBaseLogic {
public:
    explicit ChooseByQualityViewLogic(route::ChooseByQuality options);

private:
    void onOpen() override;
    void confirm();

    route::ChooseByQuality options_;
};

using CommonQualitySelectViewLogic = ChooseByQualityViewLogic;

}  // namespace zorvy
