/*
 * Sets a progress bar to a share of the work and keeps one node of particle effects at the edge of
 * its fill.
 */
#include "app/startup/EffectProgress.h"

#include "engine/particles/ParticleSystem.h"

namespace zorvy {

namespace {
constexpr const char* kName = "progress_head";
}

EffectProgress::EffectProgress() {
    setName(kName);
    add<ParticleSystem>("particle/loading/loading3.plist");
    add<ParticleSystem>("particle/loading/loading4.plist");
}

double EffectProgress::showProgress(ProgressBar& bar, std::size_t now, std::size_t total) {
    const double percent =
        total > 0 ? std::min(100.0 * static_cast<double>(now) / static_cast<double>(total), 100.0) : 100;
    bar.setPercent(static_cast<float>(percent));
    // Found by its name, so repeated calls move the same sparks instead of adding more.
    Node* head = bar.findChild(kName);
    if (!head) head = &bar.add<EffectProgress>();
    const Size size = bar.getContentSize();
    head->setPosition({size.width * bar.getPercent() / 100, size.height / 2});
    return percent;
}

}  // namespace zorvy
