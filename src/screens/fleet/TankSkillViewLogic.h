#pragma once

#include <string>

#include "routes/FleetRoutes.h"
#include "screens/fleet/ShipPage.h"
#include "tables/SkillTables.h"
#include "ui/toolkit/TabGroup.h"

namespace zorvy {

/// Spends skill books on one of a ship's three skills.
class TankSkillViewLogic : public ShipPage {
public:
    explicit TankSkillViewLogic(const route::TankSkill& wanted);

private:
    void initNetListener() override;
    void bindControls() override;
    void showShip() override;
    std::vector<Target> guideTargets() override;

    /// Null when the ship has none in the selected slot.
    const SkillDataTemplate* skill() const;
    void upgrade(bool automatic);

    SkillSlot slot_;
    Ref<TabGroup> slots_;
    /// The skill last spent on, which a reply that does not name its own is about.
    int asked_ = 0;
    /// The ship spent on; a reply about another tells nothing here.
    std::string askedSid_;
};

}  // namespace zorvy
