#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Run.h"

namespace zorvy {

/// Free storage against a need, in megabytes.
struct StorageCheck {
    bool enough = false;
    double spare = 0;  ///< Negative by what is missing.
};

/// How the web server recognises this device, and how much room it has.
class DeviceHelper : public Service<DeviceHelper> {
public:
    /// The model, in Base64 and form-encoded.
    const std::string& getDeviceType();
    /// Whether the model is that of a desktop, which plays no videos.
    bool isWindowsType();
    std::string getDeviceUUID();
    /// The advertising identifier on iOS; empty elsewhere.
    std::string getIDFV();
    const std::string& getBundleId();
    /// Made once for a device, and the same ever after.
    const std::string& getDeviceId();

    // In megabytes.
    std::int64_t getAvailableStorageSize();
    std::int64_t getTotalStorageSize();
    /// Against the reserve that the first start needs.
    StorageCheck enoughStorageSize();
    StorageCheck extraSizeForDownload(double megabytes);

private:
    std::optional<std::string> deviceType_;
    std::optional<std::string> bundleId_;
    std::optional<std::string> deviceId_;
};

}  // namespace zorvy
