/*
 * Builds the pass-through text that travels with a purchase and the web addresses to which payment
 * notices go.
 */
#include "sdk/Order.h"

#include <fmt/format.h>

#include "core/DeviceHelper.h"
#include "core/ServerConfig.h"
#include "net/WebConfig.h"

namespace zorvy {

// Positions matter, so an id that is held back becomes "0" instead of being dropped. Product 6
// sold as special offer 42 puts 6 in fourth place and 42 in last.
std::string Order::passThrough(char separator, DeviceIds deviceIds) const {
    const ServerConfig& session = ServerConfig::get();
    DeviceHelper& device = DeviceHelper::get();
    const bool real = deviceIds == DeviceIds::Real;
    const std::string fields[] = {
        session.UID,
        session.OPEN_ID,
        std::to_string(session.REGION),
        std::to_string(product.id),
        device.getDeviceType(),
        real ? device.getDeviceUUID() : "0",
        std::string(WebConfig::channel()),
        std::string(WebConfig::subChannel()),
        orderId,
        real ? device.getIDFV() : "0",
        std::to_string(pid()),
    };
    return fmt::to_string(fmt::join(fields, std::string(1, separator)));
}

std::string commonNoticeAddress(std::string_view passThrough) {
    return fmt::format("{}?extra={}", WebConfig::getURL(WebMessageType::PLATFORM_COMMON_GET_ORDERID), passThrough);
}

// Joins both parts unchanged, so the path must bring its own leading slash.
std::string noticeAddress(std::string_view path) {
    return ServerConfig::get().INFO_URL + std::string(path);
}

}  // namespace zorvy
