#pragma once

#include <map>
#include <set>
#include <vector>

#include "tables/ShipKinds.h"

namespace zorvy {

struct BuffDataTemplate;

struct CatalogueEntry {
    int id = 0;
    int quality = 0;                     ///< red ones are listed as orange
    Nation country = Nation::None;       ///< ships and commanders
    ShipType tankType = ShipType::None;  ///< ships
    bool isSpecial = false;              ///< commanders
};

/// Attribute id to amount.
using BonusSums = std::map<int, int>;

/// One of the codex's three books: what there is, what has been collected, and the bonuses that it brings.
/// Wherever a quality is asked for, 0 means all.
class Catalogue {
public:
    void list(CatalogueEntry entry);
    std::vector<CatalogueEntry> entries(int quality = 0) const;
    /// Grouped in the order of the qualities; all entries when there are none.
    std::vector<CatalogueEntry> entries(const std::vector<int>& qualities) const;
    int size(int quality = 0) const;

    /// False if it had been collected before.
    bool collect(int id) { return collected_.insert(id).second; }
    bool has(int id) const { return collected_.contains(id); }

    /// Counts one newly collected entry, and adds its bonus if it has one.
    void count(int quality, const BuffDataTemplate* bonus);
    int collectedCount(int quality = 0) const;
    /// A red entry is counted as orange, but its bonus is summed under red.
    BonusSums bonuses(int quality = 0) const;

private:
    std::vector<CatalogueEntry> entries_;
    std::set<int> collected_;
    std::map<int, int> counts_;
    std::map<int, BonusSums> bonuses_;
};

}  // namespace zorvy
