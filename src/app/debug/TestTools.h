#pragma once

#include "net/Model.h"

namespace zorvy {

/// Opens the testers' screens when the debug console asks for one by `FuncTest`.
class TestTools : public Model<TestTools> {
public:
    static constexpr const char* kCampaignSweetAuto = "campaignSweetAuto";
    static constexpr const char* kCampaignSweet = "campaignSweet";
    static constexpr const char* kTempIap = "tempIAP";
    static constexpr const char* kBundleId = "bundleId";

    /// Call it once the models have started.
    void init();
    bool isReady() const { return ready_; }

private:
    bool ready_ = false;
};

}  // namespace zorvy
