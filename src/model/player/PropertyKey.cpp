/*
 * Turns the numbers of the design tables and the server into words and colours for the screens.
 * Most functions pick a language key, either by matching a value or by position in a list counted
 * from 1, and textOr() translates it or supplies the fallback. The predicates on attribute ids
 * steer getTankBuffDesc(), which joins name, sign and number into one line. Nothing here keeps
 * state, so the functions don't depend on an order of calls.
 */
#include "model/player/PropertyKey.h"

#include <fmt/format.h>

#include "core/Lang.h"
#include "core/Utils.h"
#include "model/player/Lookup.h"
#include "tables/DrawTables.h"

namespace zorvy::PropertyKey {
namespace {

// Values come in hundredths of a percent, so 1500 is shown as 15%.
constexpr double kHundredths = 100;
constexpr std::string_view kWhite = "FFFFFF";

/// The text of a key, or the fallback for no key and for one without a text.
std::string textOr(std::string_view key, std::string fallback = "") {
    // hasLang() is asked first so that a key without a text gives the fallback, not whatever
    // getLang() makes of it.
    return !key.empty() && hasLang(key) ? getLang(key) : fallback;
}

}  // namespace

// For these ids getTankBuffDesc() returns a table error text instead of a bonus line.
bool BUFF_TYPE_none(int id) {
    return isOneOf(id, {hit_per, dodge_per, crit_per, tough_per, rage_per, rageSub_per});
}

// The sign comes from the id alone, so the value itself is expected without a minus.
bool BUFF_TYPE_asSub(int id) {
    return isOneOf(id, {rageSub_val, rageSub_per});
}

// The `_val` and `_per` suffixes don't decide this: `hit_val`, `crit_val` and others are flat
// additions to attributes that are themselves percentages, so they are listed too.
bool BUFF_TYPE_withPercent(int id) {
    return isOneOf(id, {fireAtk_per, explAtk_per, fireDef_per, explDef_per, hp_per, speed_per, hit_val, dodge_val,
                        crit_val, tough_val, critDmg_val, skillDmg_val, skillHit_val, skill_free_per});
}

// The flat and the share form of an attribute have the same name here. Ids left out, such as
// `speed_per`, show their number.
std::string getTankPropName(int id) {
    const std::string_view key = nameOf(id, {{fireAtk_val, "穿甲攻击"},
                                             {fireAtk_per, "穿甲攻击"},
                                             {explAtk_val, "爆破攻击"},
                                             {explAtk_per, "爆破攻击"},
                                             {fireDef_val, "穿甲防御"},
                                             {fireDef_per, "穿甲防御"},
                                             {explDef_val, "爆破防御"},
                                             {explDef_per, "爆破防御"},
                                             {hp_val, "生命值"},
                                             {hp_per, "生命值"},
                                             {speed_val, "速度"},
                                             {hit_val, "命中"},
                                             {hit_per, "命中"},
                                             {dodge_val, "闪避"},
                                             {crit_val, "暴击"},
                                             {tough_val, "坚韧"}});
    return textOr(key, std::to_string(id));
}

// Unlike getTankPropName(), this has separate texts for the flat and the share form.
std::string getTeamCrewPropName(int id) {
    const std::string_view key = nameOf(id, {{fireAtk_val, "team_crew_gun_1"},
                                             {fireAtk_per, "team_crew_gun_2"},
                                             {explAtk_val, "team_crew_Fire_gun_1"},
                                             {explAtk_per, "team_crew_Fire_gun_2"},
                                             {fireDef_val, "team_crew_gun_def_1"},
                                             {fireDef_per, "team_crew_gun_def_2"},
                                             {explDef_val, "team_crew_Fire_gun_def_1"},
                                             {explDef_per, "team_crew_Fire_gun_def_2"},
                                             {hp_val, "team_crew_life_1"},
                                             {hp_per, "team_crew_life_2"},
                                             {speed_val, "team_crew_speed"},
                                             {hit_val, "team_crew_hit_1"},
                                             {hit_per, "team_crew_hit_2"},
                                             {dodge_val, "team_crew_miss"},
                                             {crit_val, "team_crew_crit"},
                                             {tough_val, "team_crew_tenacity"}});
    return textOr(key, std::to_string(id));
}

// The key is built from the id, so 12 looks for "BuffType_12" and a new id needs only a text in
// the language table.
std::string getTankBuffName(int id) {
    return textOr(fmt::format("BuffType_{}", id), std::to_string(id));
}

// For `hp_per` and 1250, the id is a percentage and not a subtraction, so the line is the label,
// "+", 12.5 and "%". For `hp_val` the same 1250 is shown undivided and without "%".
std::string getTankBuffDesc(int id, double value, std::optional<std::string> name) {
    // Has to come first, since `rageSub_per` also counts as a subtraction and would otherwise get
    // an ordinary line.
    if (BUFF_TYPE_none(id)) return getLang("配表有误 id/v=%s/%s", id, value);

    // An empty string passed as `name` counts as given and leaves the label blank; only a missing
    // one brings in the attribute's own name.
    const std::string label = name ? *name : getTankBuffName(id);
    const char sign = BUFF_TYPE_asSub(id) ? '-' : '+';
    if (BUFF_TYPE_withPercent(id)) return fmt::format("{} {}{}%", label, sign, numberText(value / kHundredths));
    return fmt::format("{} {}{}", label, sign, numberText(value));
}

std::string_view getTankPropKey(int id) {
    return nameOf(id, {{fireAtk_val, "fire"},
                       {explAtk_val, "explosion"},
                       {fireDef_val, "fireDef"},
                       {explDef_val, "explosionDef"},
                       {hp_val, "hp"}});
}

// Kinds count from 1, so 6 is the vertical one and 7 is shown as "7".
std::string getShipSkillName(int kind) {
    const std::string_view key =
        nthName(kind, {"txt_collection_monomer", "txt_collection_group", "txt_collection_random",
                       "txt_collection_front", "txt_collection_back", "txt_collection_vertical"});
    return textOr(key, std::to_string(kind));
}

// The order of the list must follow the numbers of ShipType, as must that of getShipType() below;
// swapping two entries would mislabel ships.
std::string getTankTypeStr(ShipType type) {
    return textOr(nthName(type, {"巡洋舰", "潜艇", "航空母舰", "战列舰", "驱逐舰"}));
}

std::string getShipType(ShipType type) {
    return textOr(nthName(type, {"巡洋", "潜艇", "航母", "战列", "驱逐"}));
}

std::string getTankAtkTypeName(AttackType atkType) {
    return textOr(nthName(atkType, {"穿甲攻击", "爆破攻击"}));
}

// The 0 is a real code for a part that fits every ship, not a missing value.
std::string getEquipToType(int key) {
    return textOr(nameOf(key, {{0, "所有的坦克"}, {fireAtk_val, "轻坦、中坦、重坦"}, {explAtk_val, "反坦、火炮"}}));
}

// White is 1 and red is 6; 0 gives "-".
std::string getQualityName(int quality) {
    return textOr(nthName(quality, {"白", "绿", "蓝", "紫", "橙", "红"}), "-");
}

// China is eighth here, while the attribute `def_6_val` uses the digit 6 for it, so that digit
// can't be passed on as a nation.
std::string getNationName(Nation nation) {
    return textOr(nthName(nation, {"德国", "美国", "苏联", "英国", "法国", "意大利", "日本", "中国"}), "-");
}

std::string getDropTypeStr(RewardKind kind) {
    return textOr(fmt::format("DropType_{}", static_cast<int>(kind)), "-");
}

// The name is taken from the table row itself, not from the language table.
std::string getEngineerTypeStr(int grade) {
    const EngineerDataTemplate* row = EngineerDataTemplate::find(grade);
    return row ? row->name : std::to_string(grade);
}

// These ranks start at 0, which a list counted from 1 can't hold, hence the pairs.
std::string getCaptainRankName(int rank) {
    return textOr(
        nameOf(rank, {{0, "少校"}, {1, "中校"}, {2, "上校"}, {3, "少将"}, {4, "中将"}, {5, "上将"}, {6, "元帅"}}));
}

std::string getRecruitKindName(int kind) {
    return textOr(nthName(kind, {"初级招募", "中级招募", "高级招募", "王牌招募"}));
}

std::string getCrewTitleName(int upgradeType) {
    return textOr(nameOf(upgradeType, {{fireAtk_val, "穿甲炮手"},
                                       {explAtk_val, "爆破炮手"},
                                       {fireDef_val, "装填手"},
                                       {explDef_val, "通讯员"},
                                       {hp_val, "驾驶员"}}));
}

// The positions match getQualityName(), so a name and its colour change together.
Color getColor(int quality) {
    return nthOr(quality,
                 {{255, 255, 255}, {92, 237, 47}, {53, 176, 254}, {138, 83, 249}, {255, 128, 51}, {236, 27, 27}},
                 DEF_COLOR::white);
}

std::string getHexColor(int quality) {
    return std::string(nthOr(quality, {"D2D3C4", "5BEB2F", "35B0FE", "834EEA", "FA7E32", "EC1B1B"}, kWhite));
}

// Fits seven ranks onto six qualities: 0 to 3 move up by one, so 0 takes the colour of quality 1
// and 3 that of 4, while 4 to 6 keep their number.
std::string getCaptainRankColor(int rank) {
    // Ranks 3 and 4 share purple.
    return getHexColor(rank <= 3 ? rank + 1 : rank);
}

Color getChatColor(int index) {
    return nthOr(index,
                 {{255, 0, 0},
                  {255, 105, 0},
                  {145, 90, 255},
                  {50, 175, 255},
                  {160, 255, 50},
                  {50, 255, 110},
                  {255, 160, 0},
                  {255, 80, 185},
                  {75, 235, 255},
                  {255, 255, 0},
                  {225, 230, 235}},
                 DEF_COLOR::white);
}

// Takes `militaryQuality`, which PlayerData::parsetMilitary() keeps at 1 or more.
Color getMilitaryColor(int group) {
    return nthOr(group, {{160, 255, 50}, {50, 255, 110}, {50, 175, 255}, {145, 90, 255}, {255, 105, 0}, {255, 0, 0}},
                 DEF_COLOR::white);
}

// A kind missing from this list counts as an object, so a new resource has to be added here.
bool isResDropType(RewardKind kind) {
    using enum RewardKind;
    return isOneOf(kind, {Gold, Diamond, Technology, Oil, Reputation, ChallengeToken, Honour, ExpeditionMoney,
                          SergeantPoint, VeteranBadge, GuildWarMerit});
}

}  // namespace zorvy::PropertyKey
