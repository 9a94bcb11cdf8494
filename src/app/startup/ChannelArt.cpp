/*
 * Builds the paths of the start-up pictures from artChannel() and, for the channels listed here,
 * writes the registration texts into labels that the calling screen names.
 */
#include "app/startup/ChannelArt.h"

#include <array>

#include "core/Lang.h"
#include "core/Platform.h"
#include "engine/text/Label.h"
#include "ui/screen/ChannelLayout.h"

namespace zorvy {
namespace {

constexpr std::array kRegisteredChannels{99999, 19009};
// Paired with the caller's labels by position, so the order counts: the first label gets
// CheckUpdate_186 and the second CheckUpdate_185.
constexpr std::array kRegistrationTexts{"CheckUpdate_186", "CheckUpdate_185", "CheckUpdate_187", "CheckUpdate_188",
                                        "CheckUpdate_189"};

}  // namespace

std::string loadingPicture() {
    return fmt::format("img/loading/{}/loading.jpg", artChannel());
}

std::string progressPicture() {
    return Platform::get().isShowTwoLoading() ? fmt::format("img/loading/{}/loading1.jpg", artChannel())
                                              : loadingPicture();
}

void showRegistration(Node& view, std::span<const std::string_view, 5> labels) {
    // For other channels the labels are not even looked up, so their layouts need not have them.
    if (std::ranges::count(kRegisteredChannels, artChannel()) == 0) return;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        view.child<Label>(labels[i]).setString(getWebLang(kRegistrationTexts[i]));
    }
}

}  // namespace zorvy
