#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

class TableViewLogicBase;

/// The damage that each ship dealt in the battle just played, the two sides next to each other.
class BattleStatisticViewLogic : public ViewBaseLogic {
public:
    BattleStatisticViewLogic();
    ~BattleStatisticViewLogic() override;

private:
    void onOpen() override;

    Ref<TableViewLogicBase> list_;
};

}  // namespace zorvy
