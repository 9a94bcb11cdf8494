#pragma once

#include <cstdint>
#include <vector>

#include "net/Model.h"
#include "tables/ResearchTables.h"

namespace zorvy {

/// The levels of the sciences, and the red dot of their tab. Each list from the server raises `TechLevelUpdate`.
class ScienceData : public Model<ScienceData> {
public:
    static constexpr int kOpenLevel = 14;

    void init();
    void reqScienceList();
    /// `automatic` asks for as many levels as are affordable.
    void reqUpgradeScience(Science science, bool automatic);

    int getLevel(Science science) const;
    std::int64_t getTotalLevel() const;

private:
    bool canUpgrade(Science science) const;
    void refreshNotice() const;

    std::vector<int> levels_;
};

}  // namespace zorvy
