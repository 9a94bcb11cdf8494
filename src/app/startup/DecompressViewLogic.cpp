/*
 * Shows the start-up backdrop and follows FirstStartUnpack through its two signals. The progress
 * panel is filled and made visible by the first progress signal, so a start with nothing to unpack
 * leaves it as the layout has it. Later signals only move the bar and its percentage, and the end
 * of the work changes the title.
 */
#include "app/startup/DecompressViewLogic.h"

#include "app/startup/ChannelArt.h"
#include "app/startup/EffectProgress.h"
#include "app/startup/FirstStartUnpack.h"
#include "app/startup/LoadingTips.h"
#include "core/Lang.h"
#include "ui/screen/ChannelLayout.h"

namespace zorvy {

namespace {
constexpr std::array<std::string_view, 5> kRegistrationLabels{
    "txt_progress_tips1", "txt_progress_tips2", "txt_progress_tips3", "txt_progress_tips4", "txt_progress_tips5"};
}

DecompressViewLogic::DecompressViewLogic() : ViewBaseLogic(channelLayout("loading", "Decompress"), BASE_SCENE) {}

void DecompressViewLogic::onOpen() {
    image("loading").setPicture(progressPicture());
    FirstStartUnpack& unpack = FirstStartUnpack::get();
    // Both connections are made before start(), so that no signal can be missed.
    keep(unpack.progressed.connect([this](std::size_t now, std::size_t total) { updateProgress(now, total); }));
    keep(unpack.finished.connect([this] { text("txt_title").setString(getWebLang("account_update_tip1")); }));
    unpack.start();
}

void DecompressViewLogic::showProgress() {
    node("Panel_progress").setVisible(true);
    text("txt_progress_tips").setString(getOneTip());
    text("txt_title").setString(getWebLang("account_update_tip4"));
    showRegistration(getView(), kRegistrationLabels);
}

void DecompressViewLogic::updateProgress(std::size_t now, std::size_t total) {
    // The panel's visibility doubles as the mark of the first call, so the tip is drawn once and
    // does not change with each step.
    if (!node("Panel_progress").isVisible()) showProgress();
    const double percent = EffectProgress::showProgress(node<ProgressBar>("loading_bar"), now, total);
    text("txt_progress").setString(getWebLang("progress_txt_nums", percent));
}

}  // namespace zorvy
