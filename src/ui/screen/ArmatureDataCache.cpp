/*
 * Counts the users of skeleton files by name; a count that falls to zero normally leaves its
 * entry, and the loaded skeleton, in place until a sweep drops both.
 */
#include "ui/screen/ArmatureDataCache.h"

#include "base/Log.h"
#include "core/Scheduler.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/render/TextureCache.h"

namespace zorvy {

// True means that an entry was made, not that the count was zero: a file at 0 that awaits the
// sweep goes back to 1 without a second load.
bool ArmatureDataCache::countUse(const std::string& file) {
    const auto [entry, first] = uses_.try_emplace(file, 0);
    ++entry->second;
    return first;
}

void ArmatureDataCache::addArmatureFileInfo(const std::string& file) {
    if (!countUse(file)) return;
    if (const auto loaded = ArmatureLibrary::get().load(file); !loaded) logError("{}", loaded.error().message);
}

void ArmatureDataCache::removeArmatureFileInfo(const std::string& file, bool instant) {
    const auto entry = uses_.find(file);
    if (entry == uses_.end()) return;
    entry->second = std::max(0, entry->second - 1);
    if (!instant || entry->second > 0) return;
    uses_.erase(entry);
    ArmatureLibrary::get().unload(file);
}

void ArmatureDataCache::removeUnusedArmatureInfo() {
    std::erase_if(uses_, [](const auto& entry) {
        if (entry.second == 0) ArmatureLibrary::get().unload(entry.first);
        return entry.second == 0;
    });
}

void cleanCache(bool immediate) {
    if (!immediate) {
        // The later call passes true, so it sweeps instead of scheduling itself again.
        Scheduler::get().scheduleOnce([] { cleanCache(true); }, 0.01);
        return;
    }
    ArmatureDataCache::get().removeUnusedArmatureInfo();
    TextureCache::get().purge();
}

}  // namespace zorvy
