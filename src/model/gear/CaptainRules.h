// The figures, texts and pictures that follow from the commander tables, for screens to show before the server decides.
// `captainid` is a template id. An unknown id or code gives nothing, zeros or the empty text, unless said otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/gear/FramePair.h"
#include "tables/CaptainTables.h"

namespace zorvy {

struct TankDataTemplate;

struct CaptainFigures {
    int hp = 0;
    int fireAttack = 0;
    int fireDefence = 0;
    int explosionAttack = 0;
    int explosionDefence = 0;
    std::string introduction{};
    int activeLvLimit1 = 0;
    int activeLvLimit2 = 0;
};

/// A bonus is active when the ship matches and the commander has reached its level.
struct CaptainConditions {
    bool nationMatches = false;
    bool specialityMatches = false;
    bool nationLevelReached = false;
    bool specialityLevelReached = false;

    bool operator==(const CaptainConditions&) const = default;
};

struct CaptainBonusTexts {
    std::string nation{};
    std::string speciality{};
};

/// The normal souls of white and green commanders are not rounded.
struct CaptainSouls {
    double normal = 0;
    double advanced = 0;

    bool operator==(const CaptainSouls&) const = default;
};

namespace CaptainRules {

/// What a plain dismissal or sale returns of the full value.
inline constexpr double kPlainShare = 0.8;

enum class RedAdvance { NotDue = 1, Next = 2, Done = 3 };
/// The rank out of which the promotion leads that improves that skill of the ship.
enum class SkillPromotion { Normal = 3, Rage = 4 };
enum class PieceRefund { Everything = 1, PromotionsOnly = 2 };

// Names and colours.

std::string getNationByID(Nation nation);
std::string getTankTypeByID(CaptainSpeciality goodat);
/// White for an unknown commander.
std::string getQualityByCaptainID(int captainid);
/// Nothing beyond the highest rank.
std::optional<std::string> getMilitaryByMilitaryID(int rank);
std::string getRecuritTypeByIndex(int kind);
/// The text of a commander reply's `res`.
std::string getErrorInfo(int code);
/// The colour of a rank, as six hexadecimal digits.
std::optional<std::string> getQualityColor(int rank);
std::optional<std::string> getNameColor(int quality);

// Attributes and bonuses.

/// At the commander's level; with `nextRank`, as they would be after a promotion.
std::optional<CaptainFigures> getInfoByCaptainIDAndLv(int captainid, bool nextRank = false);
/// On that owned ship, or else on the one that he commands.
CaptainConditions getConditionByCaptainID(int captainid, const std::string& tankSid = {});
std::optional<CaptainBonusTexts> getBuffByCaptainID(int captainid);
/// His recommended ships, the best first.
std::vector<const TankDataTemplate*> getMatchTankByCaptainID(int captainid);
/// Whether the owned ship is of a kind that he recommends.
bool getIsMatch(int captainid, const std::string& tankSid);
/// The rank-0 rows of those who recommend this ship's kind, the best first.
std::vector<const CaptainDataTemplate*> getMatchCaptainByTankID(int tankid);
bool getIsSpecialCaptain(int captainid);

// The promotion out of a row.

int getNeedPieceCount(int captainid);
/// The bonus that it unlocks; "无" at the top rank.
std::string getPromote(int captainid);
/// The same for the advance into red.
std::string getSuperPromote(int captainid);
RedAdvance getIsUpgradeRedCaptain(int rank, int quality);
/// "+15%" when the ship's commander improves that skill of hers.
std::string getSkillPromoteByTankSID(const std::string& tankSid, SkillPromotion promotion);

// Costs and refunds.

/// From this level to the next.
int getLvUpNeedGold(int level, int quality);
bool getCanOneKeyLvUp();
/// The levels and promotions of the commanders who are picked for dismissal.
std::int64_t getAllGoldUsed();
/// `Everything` counts the commander himself, and his held pieces as far as they make whole commanders.
std::int64_t getPieceNumberCanGet(PieceRefund refund, const std::string& sid);
/// For the commanders who are picked for dismissal.
CaptainSouls getSoulNumberCanGet(bool plainShare);
CaptainSouls getSoulNumberByPieceNumber(std::int64_t pieces, double factor, int captainid);
/// The orders held for that kind of recruiting.
int getRecuritItemNumber(int kind);

// Pictures.

FramePair getHeadImgByQuality(int quality);
FramePair getCaptainHeadImgByQuality(int quality);
FramePair getTeamCaptainImgByQuality(int quality);
std::string getNameBgByQuality(int quality);
std::string getPieceImg(int quality);
std::string getPieceImageByQuality(int quality);
std::string getRecruitPieceImg(int quality);
/// Red gets orange's.
std::string getParticleByQuality(int quality);
/// Opens the popup that explains advanced souls.
void showSoulDes();

}  // namespace CaptainRules
}  // namespace zorvy
