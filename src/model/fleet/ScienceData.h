#pragma once

#include <cstdint>
#include <vector>

#include "net/Model.h"
#include "tables/ResearchTables.h"

namespace zorvy {

/// The levels of the sciences. Each list from the server raises `TechLevelUpdate`.
class ScienceData : public Model<ScienceData> {
public:
    void init();
    void reqScienceList();
    /// `automatic` asks for as many levels as are affordable.
    void reqUpgradeScience(Science science, bool automatic);

    int getLevel(Science science) const;
    std::int64_t getTotalLevel() const;

private:
    std::vector<int> levels_;
};

}  // namespace zorvy
