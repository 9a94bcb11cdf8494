/*
 * Turns an award into the title and description of its card. describeAward takes the raw
 * parameters of an award without a positive kind; for others it reads the row of
 * AwardCenterDataTemplate and fills in what valuesOf makes of the parameters. contestFeat, nthText
 * and placeName put the codes into words for valuesOf.
 */
#include "screens/awards/AwardText.h"

#include "core/Lang.h"
#include "core/Utils.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/player/Lookup.h"
#include "protocol/award_center.pb.h"
#include "tables/ContestTables.h"
#include "tables/HomeTables.h"

namespace zorvy {
namespace {

/// The rows of AwardCenterDataTemplate whose first parameter is a code rather than the value to show.
enum AwardKind {
    ContestPlace = 22,
    ContestReign = 23,
    ContestUpset = 24,
    ContestGuess = 25,
    OpeningRace = 54,
    WarOutcome = 65,
    ArenaGrade = 74,
    ArenaGradeRank = 75,
    PremiumCard = 76,
    ParadeRank = 77,
    ParadeScore = 78,
    PeakEntry = 80,
    PeakPlace = 81,
    PeakGuess = 82,
    PeakCelebration = 84,
};

/// `index` is a row of ContestRewardTemplate.
std::string contestFeat(int index) {
    // Rows 7 to 10 stand for 2 to 5 wins in a row (7 - 5 = 2), and row 11 for six or more.
    if (index >= 7 && index <= 10) return getLang("连任%s次冠军", index - 5);
    if (index == 11) return getLang("连任6届冠军及以上");
    // The same for a run brought to an end: row 12 gives 2, row 15 gives 5.
    if (index >= 12 && index <= 15) return getLang("终结冠军的%s次连任", index - 10);
    if (index == 16) return getLang("终结冠军的6次连任及以上");
    if (index == 17) return getLang("获得");
    if (index == 18) return getLang("没有获得");
    return ContestRewardTemplate::findOrBlank(index).name;
}

std::string nthText(int number, std::initializer_list<std::string_view> keys) {
    const std::string_view key = nthName(number, keys);
    return key.empty() ? "" : getLang(key);
}

std::string placeName(int place) {
    // Places 1 and 2 have words of their own; any other number goes into the phrase, so 8 gives
    // "8强".
    return place == 1 ? getLang("冠军") : place == 2 ? getLang("亚军") : getLang("%s强", place);
}

/// The values for the two placeholders that a description may have.
std::pair<std::string, std::string> valuesOf(const pb::AwardData& award) {
    // Reads two parameters unchecked, so the caller must make sure that both exist.
    const int code = checkint(award.param(0));
    const std::string& second = award.param(1);
    switch (award.awardid()) {
        case ContestPlace:
        case ContestReign:
        case ContestUpset:
        case ContestGuess: return {contestFeat(code), ""};
        case OpeningRace: return {nthText(code, {"战斗力比拼", "普通战役星比拼", "竞技场比拼"}), second};
        // Code 0 is worded here, apart from the list for nthText.
        case WarOutcome: return {code == 0 ? getLang("失败") : nthText(code, {"战平", "胜利"}), ""};
        case ArenaGrade:
        case ArenaGradeRank: return {GlobalArenaManager::get().band().getGradeInfo(code).name, second};
        // The first parameter is left out; the value to show is the second.
        case PremiumCard: return {second, ""};
        case ParadeRank:
        case ParadeScore: return {getLang(code == 1 ? "坦克大阅兵" : "周年大阅兵"), second};
        case PeakEntry:
        case PeakPlace:
        case PeakGuess:
        case PeakCelebration: return {getLang(code > 0 ? "多服" : "全服"), placeName(checkint(second))};
        default: return {award.param(0), ""};
    }
}

}  // namespace

AwardText describeAward(const pb::AwardData& award) {
    const int count = award.param_size();
    if (award.awardid() <= 0) return {count > 0 ? award.param(0) : "", count > 1 ? award.param(1) : ""};

    const AwardCenterDataTemplate& row = AwardCenterDataTemplate::findOrBlank(award.awardid());
    // Such a text needs no parameters, so it is returned before they are counted.
    if (row.desc.find("%s") == std::string::npos) return {row.name, row.desc};
    if (count < 2) return {formatLang(row.name, ""), ""};
    const auto [first, second] = valuesOf(award);
    return {formatLang(row.name, first), formatLang(row.desc, first, second)};
}

}  // namespace zorvy
