/*
 * Picks layouts by art channel: for folder `a`, channel 7 and name `b`, `a/7/b` if that layout
 * exists, otherwise the shared `a/b`.
 */
#include "ui/screen/ChannelLayout.h"

#include "core/Platform.h"
#include "engine/layout/Layout.h"

namespace zorvy {

int artChannel() {
    return Platform::get().CHANNEL.value_or(Platform::kEditionChannel);
}

std::string channelLayout(std::string_view folder, std::string_view name) {
    const std::string own = fmt::format("{}/{}/{}", folder, artChannel(), name);
    return Layouts::get().exists(own) ? own : fmt::format("{}/{}", folder, name);
}

}  // namespace zorvy
