#pragma once

#include "base/Color.h"
#include "protocol/escort.pb.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// Another player's running escort, which may be robbed.
class EscortNode : public ViewBaseLogic {
public:
    EscortNode();

    void UpdateInfo(const pb::EscortData& data, int index);

private:
    void onOpen() override;

    std::string uid_;
    std::int64_t end_ = 0;
    /// For a ship that the tables do not know.
    Color laidOutShipColour_;
};

/// The armament escort: the ship on offer and the player's own run, and the runs of others.
class EscortViewLogic : public ViewBaseLogic {
public:
    EscortViewLogic();

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void showOwn();
    void showReportDot();
    void showOffer(int weaponryId);
    void tick();

    int offer_ = 0;
    int escortTimes_ = 0;
    int robTimes_ = 0;
    Ref<TableViewLogic<pb::EscortData, EscortNode>> list_;
};

}  // namespace zorvy
