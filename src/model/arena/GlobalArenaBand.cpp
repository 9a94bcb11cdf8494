/*
 * Picks one column, the band's, out of the global arena tables and answers queries about grades,
 * places, rewards and mining rates from that copy. The constructor does all the reading;
 * afterwards the object does not change. Grades are held in reverse table order, and the running
 * total of places above each grade depends on that.
 */
#include "model/arena/GlobalArenaBand.h"

#include <span>

#include "core/Utils.h"
#include "tables/GlobalArenaTables.h"

namespace zorvy {
namespace {

constexpr int kLowestGrade = 1;

// Takes only the first unbroken run of rows with the grade, so the table must keep a grade's rows
// together. The span points into the vector; an unknown grade gives an empty one.
template <class Row>
std::span<const Row> rowsOfGrade(const std::vector<Row>& rows, int grade) {
    const auto first = std::ranges::find(rows, grade, &Row::Grade);
    return {first, std::find_if(first, rows.end(), [grade](const Row& row) { return row.Grade != grade; })};
}

// Each row covers the places up to its rank, so ranks must ascend within a grade. With rows for 1,
// 3 and 10, place 2 gets the row for 3, and place 11 the last row. An unknown grade falls back to
// the lowest.
template <class Row>
Row rowOfPlace(const std::vector<Row>& rows, int grade, int rank) {
    std::span<const Row> candidates = rowsOfGrade(rows, grade);
    if (candidates.empty()) candidates = rowsOfGrade(rows, kLowestGrade);
    if (candidates.empty()) return {};

    const auto covering = std::ranges::lower_bound(candidates, rank, {}, &Row::rank);
    return covering == candidates.end() ? candidates.back() : *covering;
}

}  // namespace

GlobalArenaBand::GlobalArenaBand(int column) {
    // Columns count from 1; one that the table lacks reads as 0.
    const auto own = [column](const std::vector<int>& byBand) {
        return column >= 1 && column <= std::ssize(byBand) ? byBand[column - 1] : 0;
    };

    for (const GlobalArenaGradeTemplate& row : GlobalArenaGradeTemplate::all()) {
        grades_.push_back({row.id, row.name, own(row.giftid), own(row.topnum), own(row.limitnum), own(row.npcid),
                           row.icon, row.effectid});
    }
    std::ranges::reverse(grades_);

    // If the first grades hold 10 and 20 places, the third starts with 30 above it, and its place
    // 5 is 35 in total.
    int above = 0;
    for (const GlobalArenaGrade& grade : grades_) {
        placesAbove_[grade.id] = above;
        above += grade.limitnum;
    }

    for (const GlobalArenaRankTemplate& row : GlobalArenaRankTemplate::all()) {
        const GlobalArenaPlaces places{static_cast<int>(rewards_.size()), row.Grade, row.rank};
        rewards_.push_back({places, row.rankLayout, own(row.rankAward)});
    }
    for (const GlobalArenaRatioTemplate& row : GlobalArenaRatioTemplate::all()) {
        const GlobalArenaPlaces places{static_cast<int>(ratios_.size()), row.Grade, row.rank};
        ratios_.push_back({places, own(row.gatherSpeed), own(row.gatherLimit), own(row.robLimit)});
    }
}

std::vector<GlobalArenaMineRate> GlobalArenaBand::getMineRewardData() const {
    std::vector<GlobalArenaMineRate> rates;
    for (const GlobalArenaGrade& grade : grades_) {
        rates.push_back({grade.id, grade.name, grade.icon, getRatioInfoByGradeAndRank(grade.id, 1).gatherSpeed,
                         getRatioInfoByGradeAndRank(grade.id, std::numeric_limits<int>::max()).gatherSpeed});
    }
    return rates;
}

GlobalArenaGrade GlobalArenaBand::getGradeInfo(int grade) const {
    const auto found = std::ranges::find(grades_, grade, &GlobalArenaGrade::id);
    if (found != grades_.end()) return *found;
    // After the reversal the last element is the table's first row, which stands in for an unknown
    // grade.
    return grades_.empty() ? GlobalArenaGrade{} : grades_.back();
}

GlobalArenaRankReward GlobalArenaBand::getRankInfoByGradeAndRank(int grade, int rank) const {
    return rowOfPlace(rewards_, grade, rank);
}

GlobalArenaRatio GlobalArenaBand::getRatioInfoByGradeAndRank(int grade, int rank) const {
    return rowOfPlace(ratios_, grade, rank);
}

int GlobalArenaBand::getTotalRank(int grade, int rank) const {
    const auto above = placesAbove_.find(grade);
    return above == placesAbove_.end() ? rank : saturate(static_cast<double>(above->second) + rank);
}

}  // namespace zorvy
