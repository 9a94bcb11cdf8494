/*
 * Holds one codex book as a list of entries, a set of collected ids and running totals by quality.
 * list fills the book, while count raises the totals of a quality and of kAll together, so reading
 * a total needs no summing.
 */
#include "model/fleet/Catalogue.h"

#include <algorithm>

#include "tables/SkillTables.h"

namespace zorvy {
namespace {

/// The key of the totals, beside those of the qualities.
constexpr int kAll = 0;

int listedQuality(int quality) {
    return std::min(quality, Quality::Orange);
}

}  // namespace

// The quality is lowered on entry, so a red entry is found under orange and a search for red finds
// none.
void Catalogue::list(CatalogueEntry entry) {
    entry.quality = listedQuality(entry.quality);
    entries_.push_back(entry);
}

std::vector<CatalogueEntry> Catalogue::entries(int quality) const {
    return quality <= kAll ? entries_ : entries(std::vector{quality});
}

// Makes one pass for each quality asked for, so a quality given twice yields its entries twice.
std::vector<CatalogueEntry> Catalogue::entries(const std::vector<int>& qualities) const {
    if (qualities.empty()) return entries_;
    std::vector<CatalogueEntry> found;
    for (const int quality : qualities) {
        std::ranges::copy_if(entries_, std::back_inserter(found),
                             [quality](const CatalogueEntry& entry) { return entry.quality == quality; });
    }
    return found;
}

int Catalogue::size(int quality) const {
    return static_cast<int>(entries(quality).size());
}

// Does not check for repeats, so call it only when collect has returned true for the id. A red
// entry with a bonus of 100 raises the orange count by one, but adds 100 to the red sums.
void Catalogue::count(int quality, const BuffDataTemplate* bonus) {
    ++counts_[kAll];
    ++counts_[listedQuality(quality)];
    if (!bonus) return;
    bonuses_[kAll][bonus->buffType] += bonus->buffValue;
    bonuses_[quality][bonus->buffType] += bonus->buffValue;
}

int Catalogue::collectedCount(int quality) const {
    const auto found = counts_.find(quality);
    return found == counts_.end() ? 0 : found->second;
}

BonusSums Catalogue::bonuses(int quality) const {
    const auto found = bonuses_.find(quality);
    return found == bonuses_.end() ? BonusSums{} : found->second;
}

}  // namespace zorvy
