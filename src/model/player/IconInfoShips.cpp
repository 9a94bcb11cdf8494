// The pictures of ships and flags, and the frames that tell a quality.
#include <fmt/format.h>

#include <set>

#include "core/Lang.h"
#include "core/Scheduler.h"
#include "engine/render/TextureCache.h"
#include "model/player/IconInfo.h"
#include "model/player/Lookup.h"
#include "model/player/PropertyKey.h"
#include "tables/NpcTables.h"
#include "tables/ShipTables.h"

namespace zorvy::IconInfo {
namespace {

constexpr const char* kDefaultShip = "default.png";
constexpr const char* kDefaultShipIcon = "shipIcon_default.png";
constexpr const char* kDefaultSprite = "Default/Sprite.png";
/// Ships below purple all share this model's small picture.
constexpr int kCommonSmallModel = 20400;

/// Purges the picture cache whenever many different ships have been asked for.
class RecentShipImages : public Service<RecentShipImages> {
public:
    // The set makes repeated requests count once. The name that goes over the limit is cleared
    // along with the others, so counting starts again from nothing and the next purge takes
    // another 21 different names.
    void add(std::string_view name) {
        names_.emplace(name);
        if (names_.size() <= kLimit) return;
        names_.clear();
        Scheduler::get().scheduleOnce([] { TextureCache::get().purge(); }, kPurgeDelay);
    }

private:
    static constexpr std::size_t kLimit = 20;
    /// Lets the caller put the picture on a node first.
    static constexpr double kPurgeDelay = 0.01;

    std::set<std::string> names_;
};

// A row without a picture of its own falls back to its id, so ship 20400 would give "20400.png".
// tankImageOf() differs here and answers with the default picture.
std::string pictureOf(const TankDataTemplate& ship) {
    return ship.icon.empty() ? fmt::format("{}.png", ship.id) : ship.icon;
}

// The order of the names is the numbering of Nation from 1, so a new flag can only go at the end.
// A nation past the list gives the empty name, which getTankFlagSmall() replaces.
std::string smallFlagOf(Nation nation) {
    return std::string(nthName(nation, {"guoqi_small_Germany.png", "guoqi_small_America.png", "guoqi_small_Soviet.png",
                                        "guoqi_small_England.png", "guoqi_small_France.png", "guoqi_small_Italy.png",
                                        "guoqi_small_Japan01.png", "guoqi_small_China.png", "guoqi_small_Korea.png"}));
}

}  // namespace

std::string getTankByName(std::string_view name) {
    // The replacement comes before the counting, so the default picture takes a place among the
    // recent ones like any other.
    if (name.empty()) name = kDefaultShip;
    RecentShipImages::get().add(name);
    return std::string(name);
}

std::string getTankImage(int id) {
    return getTankByName(tankImageOf(id));
}

std::string tankImageOf(int id) {
    // An unknown id needs no check of its own, because a blank row's empty icon leads to the same
    // default as a known ship without one.
    const std::string& icon = TankDataTemplate::findOrBlank(id).icon;
    return icon.empty() ? kDefaultShip : icon;
}

std::string getTankImageS(int pieceId) {
    return getTankByName(TankPieceDataTemplate::findOrBlank(pieceId).icon);
}

std::string getTankByModuleID(int modelId) {
    return getTankByName(fmt::format("{}.png", modelId));
}

std::string getBattleModuleById(int modelId) {
    return fmt::format("battle_{}.png", modelId);
}

// The player's table is asked first, so an id that stands in both tables means the player's ship.
std::string getTankIcon(int id) {
    const TankDataTemplate* ship = TankDataTemplate::find(id);
    return ship ? "shipIcon_" + pictureOf(*ship) : getTankIconNPC(id);
}

std::string getTankIconNPC(int id) {
    const NpcDataTemplate* npc = NpcDataTemplate::find(id);
    if (!npc) return kDefaultShipIcon;
    std::string name = fmt::format("shipIcon_{}.png", npc->modelId);
    // Only this lookup asks whether the picture exists. The icons of players' ships and the side
    // views are returned unchecked.
    return TextureCache::get().exists(name) ? name : kDefaultShipIcon;
}

std::string getBigTankIcon(int id) {
    const TankDataTemplate* ship = TankDataTemplate::find(id);
    return ship ? pictureOf(*ship) : getBigTankIconNPC(id);
}

std::string getBigTankIconNPC(int id) {
    const NpcDataTemplate* npc = NpcDataTemplate::find(id);
    return npc ? fmt::format("{}.png", npc->modelId) : kDefaultShip;
}

std::string getTankSmallByModuleID(int modelId) {
    // Dropping the last digit leads all variants of a model to one row and one picture: 52803
    // becomes 52800.
    const int baseModel = modelId - modelId % 10;
    const TankDataTemplate* ship = TankDataTemplate::find(baseModel);
    // A base model without a row keeps its own number, because only a known quality can send it to
    // the shared picture.
    return fmt::format("small_{}.png", ship && ship->quality <= Quality::Blue ? kCommonSmallModel : baseModel);
}

std::string getTankTypeImage(ShipType type) {
    // The file numbers do not follow the order of the types, so they cannot be computed: type 1
    // has 04, type 2 has 05 and type 5 has 01.
    return std::string(
        nthName(type, {"id_big_04.png", "id_big_05.png", "id_big_03.png", "id_big_02.png", "id_big_01.png"}));
}

std::string getTankAtkTypeImage(AttackType atkType) {
    return std::string(nthName(atkType, {"ship_text_chuanjia.png", "ship_text_baopo.png"}));
}

std::string getShipLevelImg(int level, bool inBattle) {
    return std::string(inBattle ? nthName(level, {"fighting_extreme.png", "fighting_legend.png"})
                                : nthName(level, {"team_extreme.png", "team_legend.png"}));
}

TankUrls getTankUrlsByKID(int id) {
    const TankDataTemplate* ship = TankDataTemplate::find(id);
    if (!ship) return {kDefaultSprite, kDefaultSprite, kDefaultSprite, kDefaultSprite};
    // The backgrounds are numbered one above the table's quality, so a ship of quality 3 gets
    // ship_for_bg4.png. Taking the picture through getTankByName() counts it among the recent ones
    // and replaces an empty icon with the default.
    return {getTankFlagImage(ship->country), getTankByName(ship->icon), getTankQualityBgImage(ship->quality + 1),
            getTankTypeImage(ship->tankType)};
}

std::string getTankFlagSmall(Nation nation) {
    const std::string flag = smallFlagOf(nation);
    return flag.empty() ? "-" : flag;
}

std::string getCaptainFlagImage(Nation nation) {
    // The list of small flags goes on past China, but a commander of a later nation gets the empty
    // name.
    return nation <= Nation::China ? smallFlagOf(nation) : "";
}

std::string getTankFlagImage(Nation nation) {
    return std::string(nthName(nation, {"flag_big_Germany.png", "flag_big_America.png", "flag_big_Soviet.png",
                                        "flag_big_England.png", "flag_big_France.png", "flag_big_Italy.png",
                                        "flag_big_Japan.png", "flag_big_China.png", "flag_big_korea.png"}));
}

// Only seven nations have a flag here. The eighth and ninth, which getTankFlagImage() knows, give
// the empty name.
std::string getTankBigFlagImage(Nation nation) {
    return std::string(
        nthName(nation, {"tankexiangqingguoqi3_03.png", "tankexiangqingguoqi7_03_03.png", "tankexiangqingguoqi5_03.png",
                         "tankexiangqingguoqi1_03.png", "tankexiangqingguoqi4_03.png", "tankexiangqingguoqi6_03_03.png",
                         "tankexiangqingguoqi2_03.png"}));
}

// The quality goes into the name unchecked except for ItemFrame, so callers must keep it to
// numbers that have a picture.
std::string getTankQualityBgImage(int quality, QualityBg mode) {
    switch (mode) {
        case QualityBg::ShopPlate: return fmt::format("shop_plate_0_{}.png", quality);
        case QualityBg::Detail: return fmt::format("detail_bg_{}.png", quality);
        case QualityBg::Ship: return fmt::format("ship_for_bg{}.png", quality);
        case QualityBg::Small: return fmt::format("tank_bg_small{}.png", quality);
        case QualityBg::Defence: return fmt::format("defence_{}.png", quality);
        case QualityBg::Item: return getItemQulityBgImage(quality);
        case QualityBg::ItemSmall: return fmt::format("item_bgs_0{}.png", quality);
        case QualityBg::ItemFrame:
            // A quality without a frame gets item_bg_00.png, which belongs to the item backgrounds
            // and not to the frames.
            if (quality < Quality::White || quality > Quality::Red) return getItemQulityBgImage(0);
            return fmt::format("item_bgk_0{}.png", quality);
        // QualityBg::Big arrives here, as does any value without a case of its own.
        default: return fmt::format("tank_bg_big{}.png", quality);
    }
}

std::string getPartsQulityBgImage(int quality) {
    return fmt::format("item_bgb_0{}.png", quality);
}

std::string getItemQulityBgImage(int quality) {
    return fmt::format("item_bg_0{}.png", quality);
}

std::string getItemPieceMaskImage(int id) {
    return fmt::format("new_icon_piece_{}.png", id);
}

std::string getQualityTitleBgImage(int quality) {
    return fmt::format("ui_team_title_quality{}.png", quality);
}

std::string getCaptainBgImage(int quality) {
    return fmt::format("shipmaster_kuang{}.png", quality);
}

std::string getSailorFramImage(int quality) {
    return fmt::format("bg_sailork{}.png", quality);
}

std::string getShopBgImage(int id) {
    // The exchange shops share the first background.
    return fmt::format("shopbg_0{}.png", id >= 4 && id <= 9 ? 1 : id);
}

std::string getJump(int id) {
    return fmt::format("new_common_blackbg0{}.png", id);
}

std::string getTaskQualityName(int quality) {
    const std::string_view colour = nthName(quality, {"白色", "绿色", "蓝色", "紫色", "橙色"});
    // The colour words are keys for getLang() and not the text shown, so changing one means
    // changing its language entry too. The check for an empty colour keeps an unknown quality from
    // giving the noun alone.
    return colour.empty() ? "" : getLang(colour) + getLang("zhangjian");
}

std::optional<Placement> getShowInfo(ShipType kind) {
    // Each placement lists x, y and scale in that order. Having no value for other types keeps a
    // caller from drawing at scale 0.
    switch (kind) {
        case ShipType::Cruiser: return Placement{73, -15, 0.8f};
        case ShipType::Submarine: return Placement{73, -5, 1};
        case ShipType::Carrier:
        case ShipType::Battleship: return Placement{70, -15, 0.8f};
        case ShipType::Destroyer: return Placement{80, -10, 1};
        default: return std::nullopt;
    }
}

}  // namespace zorvy::IconInfo
