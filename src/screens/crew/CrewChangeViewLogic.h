#pragma once

#include <string>

#include "screens/crew/CrewListItems.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The owned crews that can take one crew slot of a ship, to fill it or to replace its crew.
class CrewChangeViewLogic : public ViewBaseLogic {
public:
    /// `type` is the slot's crew type; `exceptId` the crew being replaced, if any.
    CrewChangeViewLogic(int type, std::string exceptId, std::string tankId);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void rebuild(bool holdPosition);

    int type_;
    std::string exceptId_;
    std::string tankId_;
    int gunnerAttribute_;
    bool includeAssembled_ = true;
    Ref<TableViewLogic<CrewEntry, CrewListBIgItemViewLogic>> list_;
};

}  // namespace zorvy
