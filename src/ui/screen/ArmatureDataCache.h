#pragma once

#include <map>
#include <string>

#include "base/Run.h"

namespace zorvy {

/// Counts the users of each skeleton file. One that nobody uses stays loaded until the next `cleanCache`, so that a
/// screen that opens again soon need not read it again.
class ArmatureDataCache : public Service<ArmatureDataCache> {
public:
    void addArmatureFileInfo(const std::string& file);
    /// With `instant`, the last use unloads it.
    void removeArmatureFileInfo(const std::string& file, bool instant = false);
    void removeUnusedArmatureInfo();

private:
    /// True for the first use of a file that is not loaded.
    bool countUse(const std::string& file);

    std::map<std::string, int> uses_;
};

/// Unloads the skeletons and pictures that nothing uses: now, or after the callback that asks for it.
void cleanCache(bool immediate = false);

}  // namespace zorvy
