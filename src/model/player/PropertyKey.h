// The vocabulary that every feature shares when it shows ships, gear and rewards: attribute ids, names and colours.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Color.h"
#include "tables/AttributeIds.h"
#include "tables/Reward.h"
#include "tables/ShipKinds.h"

namespace zorvy::PropertyKey {

/// The attribute ids under the names that screens use: `_val` adds to the attribute, `_per` raises it by a share.
enum BUFF_TYPE : int {
    fireAtk_val = BUFF_FIREATKADD,
    fireAtk_per = BUFF_FIREATKPER,
    explAtk_val = BUFF_EXPLATKADD,
    explAtk_per = BUFF_EXPLATKPER,
    fireDef_val = BUFF_FIREDEFADD,
    fireDef_per = BUFF_FIREDEFPER,
    explDef_val = BUFF_EXPLDEFADD,
    explDef_per = BUFF_EXPLDEFPER,
    hp_val = BUFF_MAXHPADD,
    hp_per = BUFF_MAXHPPER,
    speed_val = BUFF_SPEEDADD,
    speed_per = BUFF_SPEEDPER,
    hit_val = BUFF_HITADD,
    hit_per = BUFF_HITPER,
    dodge_val = BUFF_DODGEADD,
    dodge_per = BUFF_DODGEPER,
    crit_val = BUFF_CRITADD,
    crit_per = BUFF_CRITPER,
    tough_val = BUFF_TOUGHADD,
    tough_per = BUFF_TOUGHPER,
    critDmg_val = BUFF_CRITDMGADD,
    skillDmg_val = BUFF_SKLDMGADD,
    skillHit_val = BUFF_SKLHITADD,
    dmg_val = BUFF_DMGADD,
    dmgSub_val = BUFF_DMGSUB,
    rage_val = BUFF_RAGEADD,
    rage_per = BUFF_RAGEADDPER,
    rageSub_val = BUFF_RAGESUB,
    rageSub_per = BUFF_RAGESUBPER,
    rage_not_val = BUFF_NORAGE,  ///< rounds without rage skills
    rage_freeze_val = BUFF_RAGEFREEZE,
    noAction_val = BUFF_NOACTION,
    def_3_val = BUFF_RUDEF,  ///< defence against the ships of a nation; the digit is its number, but 6 stands for China
    def_1_val = BUFF_DUDEF,
    def_2_val = BUFF_USDEF,
    def_5_val = BUFF_FRDEF,
    def_4_val = BUFF_UKDEF,
    def_7_val = BUFF_JPDEF,
    def_6_val = BUFF_CNDEF,
    rageInit_val = BUFF_INITRAGEADD,
    skill_free_per = BUFF_SKILLRATEADD,
};

/// Whether no design row may carry the id.
bool BUFF_TYPE_none(int id);
/// Whether the amount lowers the attribute.
bool BUFF_TYPE_asSub(int id);
/// Whether the value is in hundredths of a percent.
bool BUFF_TYPE_withPercent(int id);

inline constexpr int ITEM_TechBook = 1006;
inline constexpr int ITEM_TankTrain = 1007;
inline constexpr int ITEM_MinOil = 1043;

inline constexpr int COUNT_MAX_MEDAL = 200;
inline constexpr int COUNT_MAX_PARTS = 200;
inline constexpr int TankMaxRem = 5;
inline constexpr int TankSilllMax = 10;
inline constexpr int TANK_Remould_Prop = 3;
/// The highest ship level.
int TankUpMax();

// Attribute names. An id without a name gives its number.
std::string getTankPropName(int id);
std::string getTeamCrewPropName(int id);
std::string getTankBuffName(int id);
/// One line for a bonus, such as "生命值 +15%". `name` replaces the attribute's own.
std::string getTankBuffDesc(int id, double value, std::optional<std::string> name = {});
/// The column of a ship's row that holds the base value of a flat attribute; empty for other ids.
std::string_view getTankPropKey(int id);

// Other names. Unless said otherwise, an unknown code gives the empty text.
/// The targets of a skill, or the number itself.
std::string getShipSkillName(int kind);
std::string getTankTypeStr(ShipType type);
/// The short form of the same.
std::string getShipType(ShipType type);
std::string getTankAtkTypeName(AttackType atkType);
/// The ships that a part with this `upgradeType` fits.
std::string getEquipToType(int key);
/// "-" when unknown.
std::string getQualityName(int quality);
/// "-" when unknown.
std::string getNationName(Nation nation);
/// "-" when unknown.
std::string getDropTypeStr(RewardKind kind);
/// The grade of an agent, or the number itself.
std::string getEngineerTypeStr(int grade);
/// A commander's military rank, 0 to 6.
std::string getCaptainRankName(int rank);
std::string getRecruitKindName(int kind);
/// The post of a crew member with this `upgradeType`.
std::string getCrewTitleName(int upgradeType);

// Colours. A number out of range gives white.
Color getColor(int quality);
/// The slightly duller tone for rich text, as six hexadecimal digits.
std::string getHexColor(int quality);
/// The same for a commander's military rank.
std::string getCaptainRankColor(int rank);
Color getChatColor(int index);
/// By the `quality` of a player's military rank.
Color getMilitaryColor(int group);

namespace DEF_COLOR {
inline constexpr Color white{255, 255, 255};
inline constexpr Color red{255, 0, 0};
inline constexpr Color green{92, 237, 47};  ///< names inside messages
inline constexpr Color blue{53, 176, 254};
inline constexpr Color ochre1{177, 163, 114};  ///< body text
inline constexpr Color ochre2{184, 154, 118};
inline constexpr Color golden{255, 193, 0};         ///< resources inside a text
inline constexpr Color pale_yellow{254, 247, 156};  ///< objects inside a text
}  // namespace DEF_COLOR

constexpr Color getBaseGrayColor() {
    return {197, 202, 197};
}
constexpr Color getLightGrayColor() {
    return {213, 213, 213};
}
constexpr Color getGrayColor() {
    return {99, 99, 99};
}
constexpr Color getSunGrayColor() {
    return {200, 230, 235};
}
constexpr Color getTextGrayColor() {
    return {177, 172, 146};
}
constexpr Color getWirteColor() {
    return DEF_COLOR::white;
}

/// Whether the kind is an amount of a resource rather than an object.
bool isResDropType(RewardKind kind);
/// Whether the reward's icon gets the circling highlight.
bool isShowFxDrop(const Reward& reward);

/// Whether this is the base id of one of the special ships.
bool isSpecialTank(int tankId);
/// Whether this is a special commander, at whatever rank.
bool isSpecialCaptain(int captainId);

/// The first id of an id's hundred: 10102 gives 10100.
constexpr int GetDefaultID(int id) {
    return id / 100 * 100;
}

/// A skill's level is the last digit of its id, where 0 stands for 10.
constexpr int getSkillLevel(int skillId) {
    return skillId % TankSilllMax == 0 ? TankSilllMax : skillId % TankSilllMax;
}

}  // namespace zorvy::PropertyKey
