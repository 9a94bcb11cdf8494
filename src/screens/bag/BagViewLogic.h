/*
 * Declares the bag screen, whose tabs choose a filter and whose list shows the stacks that pass
 * it.
 */
#pragma once

#include "screens/bag/BagViewItem.h"
#include "ui/toolkit/TabGroup.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The bag: the player's stackable items, by tab.
class BagViewLogic : public ViewBaseLogic {
public:
    BagViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void Switch(BagData::Filter filter);
    void UpdateList(bool holdpos);

    // Kept so that a refresh can list the chosen tab again.
    BagData::Filter _viewType = BagData::PROP_All;
    Ref<TabGroup> tabs_;
    Ref<TableViewLogic<Prop, BagViewItem>> list_;
};

}  // namespace zorvy
