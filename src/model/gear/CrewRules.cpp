/*
 * Works out crew figures, limits, texts and image names from the static tables, keeping no state
 * of its own. Most functions take a plain id, level or quality, while the ones about a single
 * member read its crew record and pass the table row's growth columns to GearGrowth for the
 * arithmetic. Ids without a row fall back to a blank row, null or empty text, so screens can ask
 * without checking first. Two answers also need live models: the crew level cap comes from the
 * player, and the gunner's attack type from the ship on view.
 */
#include "model/gear/CrewRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "core/Lang.h"
#include "model/fleet/TankAttribute.h"
#include "model/fleet/TeamViewManager.h"
#include "model/gear/GearReplies.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "protocol/crew.pb.h"
#include "protocol/ship.pb.h"
#include "tables/PlayerTables.h"
#include "tables/ShipTables.h"

namespace zorvy::CrewRules {
namespace {

// An unknown crew id yields the blank row, so figures built on it come from that row and callers
// need no null check. The remould list is handed on as a view into the table row, not as a copy.
GearGrowth growthOf(const pb::CrewData& crew) {
    const CrewDataTemplate& row = CrewDataTemplate::findOrBlank(crew.crewid());
    return {row.basicValue, row.upgradeValue, row.remouldValue};
}

FramePair both(const std::string& frame) {
    return {frame, frame};
}

}  // namespace

// The position of a text is its result code: code 1 takes the first entry, code 8 the eighth
// (金币不足). Inserting or reordering entries therefore changes the meaning of the codes after them.
// Code 0 shows nothing.
void showErrorTips(int errorCode) {
    toastIfRefused(
        errorCode,
        {"策划配置出错",     "客户端参数错误",     "钻石不足",         "程序出错",     "乘员等级不足", "乘员不存在",
         "乘员达到最大等级", "金币不足",           "士官点不足",       "军衔等级最大", "老兵徽章不足", "专长不存在",
         "重修证书不足",     "碎片不足",           "碎片不存在",       "坦克不存在",   "不可装备",     "不可卸下",
         "出阵位置没有坦克", "乘员已经装备于坦克", "乘员数量达到上限", "乘员锁定状态", "vip等级不足",  "没有乘员可卸下",
         "没有乘员可装备",   "角色等级不足"});
}

const CrewDataTemplate* getCrewLocalInfoById(int crewId) {
    return CrewDataTemplate::find(crewId);
}

const CrewPiecesDataTemplate* getCrewPieceLocalInfoById(int crewPieceId) {
    return CrewPiecesDataTemplate::find(crewPieceId);
}

const CrewTitleDataTemplate* getMilitaryLocalInfo(int militaryLevel) {
    return CrewTitleDataTemplate::findOrLast(militaryLevel);
}

const CrewSpecialityDataTemplate* getSpecailInfoByType(int type) {
    return CrewSpecialityDataTemplate::firstWhere(&CrewSpecialityDataTemplate::type, type);
}

// Goes through two tables: the id finds a row of the random specialities, and that row's AttrID is
// then looked up as the type of a speciality kind. Null if either step finds nothing.
const CrewSpecialityDataTemplate* getSpecailInfoBySpecialId(int id) {
    const auto* speciality = CrewSpecialityRndDataTemplate::find(id);
    return speciality ? getSpecailInfoByType(speciality->AttrID) : nullptr;
}

const pb::CrewSpecial* getReservedSpecialByIndex(const pb::CrewData& crew, int index) {
    for (const pb::CrewSpecial& results : crew.speciallist()) {
        // A slot's entry may be present with no results in it; it is skipped, so that callers get
        // null rather than an empty record. The pointer leads into `crew` and is valid only as
        // long as that record is unchanged.
        if (results.index() == index && !results.specialid().empty()) return &results;
    }
    return nullptr;
}

int getCrewLevelLimit() {
    return PlayerData::get().levelRow().crewLevelLimit;
}

// Walks the ranks in table order and stops at the first whose MaxLv lies above the crew level, so
// the rows must ascend. With MaxLv 20, 40 and 60, level 19 gives the first rank, level 20 already
// the second, and level 75 runs through to the last. An empty table gives 0.
int getMilitaryLevelLimit(int crewLevel) {
    int limit = 0;
    for (const auto& rank : CrewTitleDataTemplate::all()) {
        limit = rank.level;
        if (crewLevel < rank.MaxLv) break;
    }
    return limit;
}

bool isCrewAvailableForRankUp(const pb::CrewData& crew) {
    return crew.militarylevel() < getMilitaryLevelLimit(crew.level());
}

RemouldBonus getCrewRemouldValue(const pb::CrewData& crew) {
    return growthOf(crew).bonusAt(crew.militarylevel());
}

GearFigures getCrewAttributeInfo(const pb::CrewData& crew) {
    // The number of rows in the upgrade table serves as the highest level.
    return growthOf(crew).figuresAt(crew.level(), CrewUpgradeDataTemplate::rowCount(), crew.militarylevel());
}

int getTankFireCrewUpgradeTypeByTankSId(const std::string& tankSid) {
    const auto tank = TeamViewManager::get().getFormatTankInfo(tankSid);
    // A ship that is not found counts as type None and so falls to BUFF_FIREATKADD, like every
    // type but cruisers and submarines.
    const ShipType type = tank ? TankDataTemplate::findOrBlank(tank->tankid()).tankType : ShipType::None;
    return type == ShipType::Cruiser || type == ShipType::Submarine ? BUFF_EXPLATKADD : BUFF_FIREATKADD;
}

std::string getQualityColorText(int quality) {
    const bool known = quality >= Quality::White && quality <= Quality::Red;
    return TankAttribute::getQualityName(known ? quality : Quality::White);
}

std::string getSpecialName(const CrewSpecialityDataTemplate& kind) {
    const std::map<int, const char*> CrewSpecialName{{9, "生    命"},  {10, "生    命"}, {11, "速    度"},
                                                     {12, "命    中"}, {13, "闪    避"}, {14, "暴    击"},
                                                     {15, "坚    韧"}, {43, "压    制"}};
    // Looked up by the kind's id, not its type. Only the spread names go through getLang; the
    // others are shown as the table has them.
    const auto spread = CrewSpecialName.find(kind.id);
    return spread == CrewSpecialName.end() ? kind.name : getLang(spread->second);
}

std::string getSpecialValueText(const CrewSpecialityDataTemplate& kind, int value) {
    if (!kind.Percent) return fmt::format("+{}", value);
    // Whole percentages are caught first, since the format below would print 400 as "4.0%". A
    // value of 1250 is not whole and gives "12.5%".
    if (value % 100 == 0) return fmt::format("{}%", value / 100);
    return fmt::format("{:.1f}%", value / 100.0);
}

std::string getStyleName(int style) {
    // The same three styles exist in each quality.
    constexpr const char* CrewStyleName[] = {"sailor_Detail_storm", "sailor_Detail_solidity", "sailor_Detail_surprise"};
    // Styles run on through the qualities in groups of three, so the remainder picks the name:
    // style 5 gives (5 - 1) % 3 = 1, the second name. The table lookup comes first, so that an id
    // without a row gives the empty text.
    return CrewStyleTemplate::find(style) ? getLang(CrewStyleName[(style - 1) % std::size(CrewStyleName)]) : "";
}

std::string getCrewTitleName(int upgradeType) {
    return PropertyKey::getCrewTitleName(upgradeType);
}

std::string getCrewFlagImage(int upgradeType) {
    return IconInfo::getCrewFlagImage(upgradeType);
}

FramePair getSailorImgByQuality(int quality) {
    return both(fmt::format("bg_sailor{}.png", quality));
}

FramePair getTeamSailorImgByQuality(int quality) {
    return both(fmt::format("sailor_pinzhi_bg{}.png", quality));
}

FramePair getHeadImgByQuality(int quality) {
    // The small and the big portrait have different pictures here, whereas the other pairs use one
    // picture for both.
    return {fmt::format("jiangling-touxiang0{}.png", quality), fmt::format("jiangling-touxiangBIG0{}.png", quality)};
}

FramePair getSailorHeadImgByQuality(int quality) {
    return both(fmt::format("item_bg_0{}.png", quality));
}

std::string getNameBgByQuality(int quality) {
    return fmt::format("capRecruit_b0{}.png", quality);
}

}  // namespace zorvy::CrewRules
