#pragma once

#include <cstdint>

#include "core/Alarm.h"
#include "net/Model.h"
#include "protocol/PacketType.h"

namespace zorvy {

/// Counts down to the gold supply's next charge and to the free agent draws, lights their red dots, and asks the server
/// for them when they are due.
class Timekeeping : public Model<Timekeeping> {
public:
    static constexpr int kFullCharges = 6;
    // In seconds.
    static constexpr int _nCDSupple = 7200;
    static constexpr int _nCDShopMiddle = 86400;
    static constexpr int _nCDShopSenior = 259200;

    void init();

    int charges() const { return charges_; }
    /// The seconds until the gold supply is full.
    std::int64_t getTotalTime() const;
    bool isMiddleDrawFree() const { return middleFree_; }
    bool isSeniorDrawFree() const { return seniorFree_; }

private:
    void onDseSupplyData(const pb::DseSupplyData& supply);
    void updateSupply(const pb::DseSupplyData* supply);
    void onDseEngineerData(const pb::DseEngineerData& draws);

    int charges_ = kFullCharges;
    std::int64_t lastChargeTime_ = 0;
    bool middleFree_ = false;
    bool seniorFree_ = false;
    Alarm supplyAlarm_;
    Alarm middleAlarm_;
    Alarm seniorAlarm_;
};

}  // namespace zorvy
