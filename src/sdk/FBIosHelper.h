#pragma once

#include "sdk/ChannelHelper.h"
#include "sdk/IAPHelper.h"
#include "sdk/Order.h"

namespace zorvy {

/// The helper of an App Store build. It only pays; the player logs in with the game's own accounts.
class FBIosHelper final : public ChannelHelper {
public:
    static constexpr std::string_view kName = "FBIosHelper";

    void init() override { IAPHelper::get().init(); }
    void login(std::function<void()>) override {}
    void buy(const Order& order) override { IAPHelper::get().buy(order.product.id); }
};

}  // namespace zorvy
