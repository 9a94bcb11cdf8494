#pragma once

#include <optional>
#include <string>

#include "model/gear/MedalData.h"
#include "routes/GearRoutes.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The player's medals by kind, with the chosen one's level and bonus, and the ways to upgrade, lock and explore.
/// Opened for a ship's slot, it also puts the chosen medal there.
class MedalBagViewLogic : public ViewBaseLogic {
public:
    explicit MedalBagViewLogic(const route::MedalBag& wanted);

private:
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;

    void showTab(MedalTab tab);
    /// How many medal slots a ship has now, and the level that opens the next.
    void showSlots();
    /// The chosen medal's detail, which pages through the medals of the tab.
    void openInfo();
    const pb::MedalData* chosen() const;

    MedalTab tab_;
    std::optional<route::MedalBag::Socket> socket_;
    bool showWorn_ = true;
    /// The next drawing shows another list, from its start.
    bool fromTheTop_ = false;
    std::string chosenSid_;
    Ref<TableViewLogic<const pb::MedalData*>> medals_;
};

}  // namespace zorvy
