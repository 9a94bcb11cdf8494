// The pictures of items, gear, commanders, crews, rewards and costs.
#include "model/player/IconInfo.h"

#include <fmt/format.h>

#include "model/player/Lookup.h"
#include "model/player/PropertyKey.h"
#include "tables/CaptainTables.h"
#include "tables/CrewTables.h"
#include "tables/ItemTables.h"
#include "tables/MedalTables.h"
#include "tables/PartsTables.h"
#include "tables/SkillTables.h"

namespace zorvy::IconInfo {
namespace {

// The commander whose picture stands in for one without a row.
constexpr int kStockCaptain = 50100;
// The medal whose picture stands for medal experience as a cost.
constexpr int kDiamondExpMedal = 10908;
constexpr int kMilitaryInstrument = 1133;
// This item has a small picture in `getItemSmallByUICommon`, and its table picture also serves as
// the icon of a cost key.
constexpr int kPrecisionPart = 1134;

// Works for any table row with a static `find` and an `icon`. Only a missing row gives the empty
// icon; the `icon` of a found row is returned unchecked.
template <class Row>
std::string iconOf(int id) {
    const Row* row = Row::find(id);
    return row ? row->icon : kEmptyIcon;
}

/// The two sizes of a picture; either may be missing.
struct Pair {
    // The default is an empty text and not a null pointer, because the public functions turn these
    // fields into `std::string`, which must not be built from null.
    const char* big = "";
    const char* small = "";
};

// Holds the pictures that depend on the kind alone. The overloads for `CostType` and `CostKey`
// both borrow from it, so a change here also shows in shop prices and cost lists.
Pair picturesOf(RewardKind kind) {
    // The `using enum` inside each switch is local to it. The same short name, such as `Gold`,
    // therefore means a reward in one overload and a currency in the next.
    switch (kind) {
        using enum RewardKind;
        case Item:
        case Part:
        case PartPiece:
        case TankPiece:
        case Medal:
        case Tank:
        // The things in this group differ by id, so one picture per kind cannot show them.
        // `getDropTypeBigIcon` looks up all of them but `MedalPiece` by id and does not come here
        // for them.
        case MedalPiece: return {"", kEmptyIcon};
        case Gold: return {"item_gold.png", "icon_jinbi_big.png"};
        case Diamond: return {"item_diamond1.png", "icon_zuanshi_big.png"};
        case Technology: return {"item_Technology_point.png", "icon_science.png"};
        case Oil: return {"item_1043.png", "icon_shiyou_big.png"};
        case Reputation: return {"icon_shengwang_big.png", kEmptyIcon};
        case ChallengeToken: return {"item_Havoc.png", "miniicon_lueduo.png"};
        case GenericParts: return {"item_Low_Universal_Parts.png", "icon_putonglingjian.png"};
        case AdvGenericParts: return {"item_High_Universal_Parts.png", "icon_gaojilingjian.png"};
        case Honour: return {"item_honour.png", "icon_rongyu.png"};
        case Courage: return {"", "icon_yongqi.png"};
        case Exploit: return {"", "icon_gongxundian.png"};
        case MiningOrder: return {"", "icon_ore.png"};
        case Drawing: return {"", "icon_yanjiutuzhi.png"};
        case GuildContribution: return {"item_contribution.png", ""};
        case Prestige: return {"item_Prestige.png", "icon_weiwang.png"};
        case NuclearFuel: return {"item_heranliao.png", "icon_heranliao1.png"};
        case Readiness: return {"item_Combat_Readiness_Materials.png", "icon_zhanbeiwuzi.png"};
        case ExpeditionMoney: return {"", "icon_yuanzhengbi.png"};
        case SergeantPoint: return {"item_Sergeant_Point.png", "icon_chengyuan01.png"};
        case VeteranBadge: return {"item_Veteran_Badge.png", "icon_chengyuan02.png"};
        case VipPoint: return {"item_vipintegral.png", ""};
        // A kind without a case has two empty texts, and callers get that empty text as the file
        // name.
        default: return {};
    }
}

// Currencies often share the big picture with the reward of that name but have another small one:
// gold is "miniicon_money.png" as a price and "icon_jinbi_big.png" as a reward.
Pair picturesOf(CostType currency) {
    switch (currency) {
        using enum CostType;
        case Gold: return {"item_gold.png", "miniicon_money.png"};
        case Diamond: return {"item_diamond1.png", "miniicon_diamonds.png"};
        case Oil: return {"item_1043.png", "miniicon_youqitong.png"};
        case GuildContribution: return {"gongxian.png", "icon_gongxian.png"};
        case Courage: return {"item_1002.png", "icon_yongqi.png"};
        case Reputation: return {"", "icon_shengwang.png"};
        case ExpeditionMoney: return {"item_Expedition_Currency.png", "icon_yuanzhengbi.png"};
        // A currency without a case, such as `CostType::Technology`, is turned into a reward kind
        // and takes that kind's pictures.
        default: return picturesOf(rewardKindOf(currency));
    }
}

Pair picturesOf(CostKey key) {
    // For costs that have a single picture for both sizes.
    const auto both = [](const char* name) { return Pair{name, name}; };
    switch (key) {
        using enum CostKey;
        case tank: return both("default.png");
        case gold: return both("item_gold.png");
        case tankNor: return both("item_Low_Universal_Parts.png");
        case tankAdv: return both("item_High_Universal_Parts.png");
        case tankBook: return {"item_1006.png", "icon_jinengshouce.png"};
        case partTech: return both("item_Technology_point.png");
        case tankTrain: return {"item_1007.png", "icon_xunliandanyao.png"};
        // Without a small picture the small size yields an empty text; the big one is not used in
        // its place.
        case pMedal: return {"item_1081.png", ""};
        case remouldPoint: return both("item_Exploit.png");
        case workshopBook: return {"item_1157.png", ""};
        case workshopMachine: return {"item_1158.png", ""};
        case chejiantuzhi: return both("icon_item_1157.png");
        case jinggongzhoucheng: return both("icon_item_1158.png");
        // Crew points and badges share the reward's pictures, so they look alike as a cost and as
        // a reward.
        case crewPoint: return picturesOf(RewardKind::SergeantPoint);
        case crewBadge: return picturesOf(RewardKind::VeteranBadge);
        case crewSpecailBook: return {"item_1169.png", "icon_chengyuan03.png"};
        // `medalExp`, `partJingmi` and `partYiqi` have no case here because `getIconByKey` answers
        // them from the item and medal tables first.
        default: return {};
    }
}

}  // namespace

std::string getItem(int id) {
    return iconOf<ItemTemplate>(id);
}

// A short list of its own, kept apart from the item table: the picture that `getItem` gives is not
// consulted here.
std::string getItemSmallByUICommon(int id) {
    return std::string(nameOf(id, {{1001, "icon_kejituzhi.png"},
                                   {PropertyKey::ITEM_MinOil, "icon_xiaoyuanyoutong.png"},
                                   {kPrecisionPart, "icon_jingmilingjian.png"}}));
}

std::string getPartsByName(std::string_view name, Size size) {
    // Only the small size changes the name: "a.png" becomes "small_a.png". The picture must exist
    // under both names for both sizes to work.
    return fmt::format("{}{}", size == Size::Small ? "small_" : "", name);
}

std::string getParts(int id, Size size) {
    const PartsTemplate* part = PartsTemplate::find(id);
    // The empty icon is returned as it is and must not go through `getPartsByName`, which would
    // put "small_" before it.
    return part ? getPartsByName(part->icon, size) : kEmptyIcon;
}

std::string getSkillByID(int id) {
    return iconOf<SkillDataTemplate>(id);
}

std::string getSkillQuality(int quality) {
    // The number goes into the name unchecked, so 3 gives "skill_q3.png" and a quality without a
    // picture still gives a name.
    return fmt::format("skill_q{}.png", quality);
}

std::string getMedal(int id, Size size) {
    const MedalDataTemplate* medal = MedalDataTemplate::find(id);
    if (!medal) return kEmptyIcon;
    // The two prefixes differ in their capital letter as well. Every size but `Big` takes "Gem_",
    // and an unknown medal has already left with no prefix.
    return (size == Size::Big ? "gem_module_" : "Gem_") + medal->icon;
}

std::string getCaptainImage(int id) {
    const CaptainDataTemplate* captain = CaptainDataTemplate::find(id);
    // An unknown commander gets the stock one's picture instead of the empty icon, and a blank
    // row's picture if the stock one is missing too.
    return (captain ? *captain : CaptainDataTemplate::findOrBlank(kStockCaptain)).picture;
}

std::string getCrewImage(int id) {
    return iconOf<CrewDataTemplate>(id);
}

std::string getCrewPieceImage(int pieceId) {
    const CrewPiecesDataTemplate* piece = CrewPiecesDataTemplate::find(pieceId);
    // A piece has no picture of its own but shows the crew member it belongs to. An unknown piece
    // gives an empty text, while a known piece whose crew member is missing gives the empty icon.
    return piece ? getCrewImage(piece->CrewId) : "";
}

std::string getCrewFlagImage(int upgradeType) {
    using PropertyKey::BUFF_TYPE;
    // The keys are buff types, not places in a list. The type of a crew member decides the flag,
    // so a new type needs its own entry here.
    return std::string(nameOf(upgradeType, {{BUFF_TYPE::fireAtk_val, "chengyuan_icon_chuanjia.png"},
                                            {BUFF_TYPE::explAtk_val, "chengyuan_icon_baopo.png"},
                                            {BUFF_TYPE::fireDef_val, "chengyuan_icon_tianzhuang.png"},
                                            {BUFF_TYPE::explDef_val, "chengyuan_icon_tongxun.png"},
                                            {BUFF_TYPE::hp_val, "chengyuan_icon_jiashi.png"}}));
}

std::string getLimitCaptainTitleName(int id) {
    return fmt::format("limitshipmaster_name_{}.png", id);
}

// Kinds whose things differ by id are sent to the lookup for that kind; for the rest the id is
// ignored and the kind alone decides.
std::string getDropTypeBigIcon(RewardKind kind, int id) {
    switch (kind) {
        using enum RewardKind;
        case Item: return getItem(id);
        case Part: return getParts(id);
        case PartPiece: return iconOf<PartspiecesTemplate>(id);
        case TankPiece: return getTankImageS(id);
        case Medal: return getMedal(id);
        case Tank: return getTankImage(id);
        case Crew: return getCrewImage(id);
        case CrewPiece: return getCrewPieceImage(id);
        default: return picturesOf(kind).big;
    }
}

// Takes no id, so items, parts, medals and ships all give the empty icon in the small size.
std::string getDropTypeSmallIcon(RewardKind kind) {
    return picturesOf(kind).small;
}

std::string getShopCostBigIcon(CostType costType) {
    return picturesOf(costType).big;
}

std::string getShopCostIcon(CostType costType) {
    return picturesOf(costType).small;
}

std::string getTankTrainCostIcon(int costType) {
    // Zero stands for training ammunition, which is a cost key and no currency, so it is answered
    // before the list of currencies.
    if (costType == 0) return getIconByKey(CostKey::tankTrain);
    // The number is this screen's own and is turned into a `CostType` by its place in the list. A
    // number outside the list becomes `CostType::None`.
    return getShopCostIcon(
        nthOr(costType, {CostType::Gold, CostType::Diamond, CostType::Technology, CostType::Oil}, CostType::None));
}

std::string getSpyCardIcon(int grade) {
    return std::string(nthName(grade, {"icon_dijitegongka.png", "icon_zhongjitegongka.png", "icon_gaojitegongka.png",
                                       "icon_wangpaitegongka.png"}));
}

std::string getGuildRedPacketIcon(int costType) {
    // These numbers are matched as keys because they jump from 6 to 18; a list by place would not
    // fit. They are plain numbers here and are not converted to `CostType`.
    return std::string(nameOf(costType, {{1, "icon_putonglingjian.png"},
                                         {2, "icon_gaojilingjian.png"},
                                         {3, "icon_jinbi_big.png"},
                                         {4, "icon_zuanshi_big.png"},
                                         {5, "miniicon_youqitong.png"},
                                         {6, "icon_technology_big.png"},
                                         {18, "icon_gongxundianbig2.png"}}));
}

std::string getIconByKey(CostKey key, Size size) {
    switch (key) {
        // These three keys show a real medal or item, so the picture follows the tables. `size`
        // has no effect on them.
        case CostKey::medalExp: return getMedal(kDiamondExpMedal);
        case CostKey::partJingmi: return getItem(kPrecisionPart);
        case CostKey::partYiqi: return getItem(kMilitaryInstrument);
        // Any size other than `Big` gives the small picture.
        default: return size == Size::Big ? picturesOf(key).big : picturesOf(key).small;
    }
}

}  // namespace zorvy::IconInfo
