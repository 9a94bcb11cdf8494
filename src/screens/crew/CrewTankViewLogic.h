#pragma once

#include <string>
#include <vector>

#include "screens/crew/CrewLook.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The speciality card of one crew on a ship.
class CrewAttributeItemViewLogic : public ViewBaseLogic {
public:
    CrewAttributeItemViewLogic();
    void UpdateInfo(const CrewEntry& entry, int index);
};

/// One crew slot of a ship: empty with a plus, or the crew's portrait.
class CrewTankItemViewLogic : public ViewBaseLogic {
public:
    CrewTankItemViewLogic();
    /// `crew` is empty for an empty slot. The slot counts from 1, by crew type.
    void UpdateInfo(const CrewEntry* crew, int slot, int gunnerAttribute);

private:
    void onOpen() override;
    void startBlinking();
    void stopBlinking();

    std::optional<CrewEntry> crew_;
    int slot_ = 1;
    bool blinking_ = false;
};

/// The four crew slots of one ship, their bonuses and specialities, with the ways to man and empty them.
class CrewTankViewLogic : public ViewBaseLogic {
public:
    explicit CrewTankViewLogic(std::string tankId);

    void Update(const std::string& tankId);
    void setViewVisible(bool visible) { setVisible(visible); }

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    bool isOwn() const;
    int position() const;
    void redraw() { Update(tankId_); }
    void synchronise();
    void showSummary(int slot, const CrewEntry* crew);

    std::string tankId_;
    Ref<CrewSource> source_;
    std::vector<Ref<CrewTankItemViewLogic>> slots_;
    std::string driverAttributeName_;
    Ref<TableViewLogic<CrewEntry, CrewAttributeItemViewLogic>> cards_;
};

}  // namespace zorvy
