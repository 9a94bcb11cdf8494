#pragma once

// The Android adapter of the Yijie aggregator, one function for each of its methods. Callbacks receive JSON.

#include <string>

#include "host/HostBridge.h"

namespace zorvy::YijieInterface {

struct Payment {
    int price = 0;
    std::string name;
    int count = 0;
    std::string callbackInfo;  ///< The pass-through text.
    std::string callbackUrl;   ///< The payment-notice address.
};

void setSDKInitListener(BridgeCallback callback);
void setLoginListener(BridgeCallback callback);
void login(const std::string& text);
void logout(const std::string& text);
void exit(BridgeCallback callback);
/// False when the adapter cannot be called.
bool isMusicEnable();

void setPayResultExtendListener(BridgeCallback callback);
void charge(const Payment& payment, BridgeCallback callback);
void pay(const Payment& payment, BridgeCallback callback);
void payExtend(const Payment& payment, const std::string& itemCode, const std::string& remain, BridgeCallback callback);

void setRoleData(const std::string& id, const std::string& name, const std::string& level, const std::string& zoneId,
                 const std::string& zoneName);
void setDataInt(const std::string& key, int value);
void setDataBoolean(const std::string& key, bool value);
void setDataString(const std::string& key, const std::string& value);
void setDataFloat(const std::string& key, double value);
void extend(const std::string& data, int count, BridgeCallback callback);

}  // namespace zorvy::YijieInterface
