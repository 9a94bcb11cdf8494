// Names, colours and pictures.
#include <fmt/format.h>

#include <algorithm>

#include "core/Lang.h"
#include "model/fleet/TankAttribute.h"
#include "model/gear/CaptainData.h"
#include "model/gear/CaptainRules.h"
#include "model/gear/GearReplies.h"
#include "model/player/PropertyKey.h"
#include "routes/BagRoutes.h"
#include "routes/Router.h"

namespace zorvy::CaptainRules {
namespace {

// Both ends count, so the top rank, out of which no promotion leads, still has a name and a
// colour.
bool isRank(int rank) {
    return rank >= 0 && rank <= CaptainData::CAPTAIN_MILITARY_MAX;
}

}  // namespace

std::string getNationByID(Nation nation) {
    // The range check relies on the enumerators between Germany and China being consecutive
    // nations. A value outside them gives the empty text.
    return nation >= Nation::Germany && nation <= Nation::China ? PropertyKey::getNationName(nation) : "";
}

// The enumerators speak of ship classes and the texts of tank classes. Battleship answers to 中坦 in
// both of the cases that contain it.
std::string getTankTypeByID(CaptainSpeciality goodat) {
    switch (goodat) {
        case CaptainSpeciality::CruiserAndSubmarine: return getLang("反坦、火炮");
        case CaptainSpeciality::CarrierAndBattleship: return getLang("中坦、重坦");
        case CaptainSpeciality::BattleshipAndDestroyer: return getLang("轻坦、中坦");
        default: return "";
    }
}

std::string getQualityByCaptainID(int captainid) {
    const auto* row = CaptainDataTemplate::find(captainid);
    return TankAttribute::getQualityName(row ? row->quality : Quality::White);
}

std::optional<std::string> getMilitaryByMilitaryID(int rank) {
    if (!isRank(rank)) return std::nullopt;
    return PropertyKey::getCaptainRankName(rank);
}

std::string getRecuritTypeByIndex(int kind) {
    return PropertyKey::getRecruitKindName(kind);
}

std::string getErrorInfo(int code) {
    // Texts are matched to codes by their position, so inserting one in the middle would change
    // the meaning of the codes after it. A code without a text ends as the empty string.
    return resultText(code, {"将领功能未开启", "配表错误", "玩家等级不足", "将领不存在", "金币不足", "将领碎片不足",
                             "钻石不足", "将领魂魄不足", "已达到最大数量", "已达到最大等级",
                             "状态错误(包括是否装备，锁定)", "转化为对应碎片", "VIP3开启此功能"})
        .value_or("");
}

std::optional<std::string> getQualityColor(int rank) {
    if (!isRank(rank)) return std::nullopt;
    return PropertyKey::getCaptainRankColor(rank);
}

std::optional<std::string> getNameColor(int quality) {
    // Values outside white to red are turned away here and never reach the colour lookup.
    if (quality < Quality::White || quality > Quality::Red) return std::nullopt;
    return PropertyKey::getHexColor(quality);
}

FramePair getHeadImgByQuality(int quality) {
    // The zero is a fixed part of the name, which suits one-digit qualities: 3 gives
    // item_bg_03.png. The quality isn't checked, so the caller must pass one that has a picture.
    return {fmt::format("item_bg_0{}.png", quality), fmt::format("item_bgb_0{}.png", quality)};
}

FramePair getCaptainHeadImgByQuality(int quality) {
    // Shares only the small frame with the plain head image; the other picture is the background
    // of the name.
    return {getHeadImgByQuality(quality).small, getNameBgByQuality(quality)};
}

FramePair getTeamCaptainImgByQuality(int quality) {
    const std::string frame = fmt::format("ui_team_jianzhang{}.png", quality);
    // One picture serves for both halves of the pair.
    return {frame, frame};
}

std::string getNameBgByQuality(int quality) {
    return fmt::format("shipmaster_bg{}.png", quality);
}

std::string getPieceImg(int quality) {
    return fmt::format("new_icon_piece_{}.png", quality);
}

std::string getPieceImageByQuality(int quality) {
    // Red falls back to orange's picture. Only the upper end is capped, unlike in
    // getParticleByQuality, which clamps both.
    return fmt::format("jiangling-suipian-icon0{}.png", std::min(quality, Quality::Orange));
}

std::string getRecruitPieceImg(int quality) {
    return fmt::format("capRecruit_icon_jiangling0{}.png", std::min(quality, Quality::Orange));
}

std::string getParticleByQuality(int quality) {
    // One file number for each quality from white to orange, in that order. Quality 3 reads index
    // 2 and gives huodong2_8.plist. The clamp keeps the index inside the table as long as White is
    // 1 and Orange is 5; a new quality needs a new entry too.
    constexpr int kFiles[] = {6, 9, 8, 10, 7};
    return fmt::format("particle/huodong2/huodong2_{}.plist",
                       kFiles[std::clamp(quality, Quality::White, Quality::Orange) - 1]);
}

void showSoulDes() {
    // Every field is fixed here, so the popup doesn't depend on what the player holds.
    open(route::BagItemInfo{.icon = "item_honor.png",
                            .iconSmall = "icon_gaojijunhun.png",
                            .name = getLang("高级将魂"),
                            .desc = getLang("高级将魂作用"),
                            .quality = Quality::Orange});
}

}  // namespace zorvy::CaptainRules
