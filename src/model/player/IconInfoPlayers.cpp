// The pictures of camps, players, ranks, guilds and single features.
#include <fmt/format.h>

#include "core/Camp.h"
#include "core/Platform.h"
#include "model/player/IconInfo.h"
#include "model/player/Lookup.h"
#include "model/player/PlayerData.h"
#include "tables/ChannelTables.h"
#include "tables/PlayerTables.h"

namespace zorvy::IconInfo {
namespace {

// portraitOf() is the one caller that lets decode() reach this camp. The half-body pictures stop
// at CAMP_ID::BLOOD.
constexpr int kComputerCamp = 4;
constexpr int kPlayerPortraits = 4;
constexpr int kComputerPortraits = 8;
// Two portraits in each of three camps, which is the layout that portraitOfTag() relies on.
constexpr int kTagsPerSex = 6;
/// The frames that are drawn on each camp's background.
constexpr int kCampHeadFrames = 4;
constexpr int kGuildBadges = 6;

int withinOr1(int number, int highest) {
    return number >= 1 && number <= highest ? number : 1;
}

/// Nothing for a head code of the ordinary form.
std::optional<Portrait> taggedPortrait(int head) {
    // The hundreds only mark the form, and the camp returned comes from the tag: 307 has tag 7 and
    // gives {1, 1}. An ordinary code such as 11 also has a tag in range, so only the camp check on
    // 0 can turn it away.
    const int tag = head % 100;
    if (!isCamp(head / 100) || tag < 1 || tag > 2 * kTagsPerSex) return std::nullopt;
    return portraitOfTag(tag);
}

// The tagged form has to be tried first, because 307 / 10 is no camp and would fall back to 1. The
// portrait's limit follows the corrected camp: 47 gives {4, 7} for portraitOf(), but {1, 1} where
// camp 4 is not allowed.
Portrait decode(int head, int highestCamp) {
    if (const auto tagged = taggedPortrait(head)) return *tagged;
    const int camp = withinOr1(head / 10, highestCamp);
    return {camp, withinOr1(head % 10, camp == kComputerCamp ? kComputerPortraits : kPlayerPortraits)};
}

/// Nothing until the player has a role.
std::optional<Portrait> ownPortrait() {
    const PlayerData& player = PlayerData::get();
    if (player.head == 0 || player.camp == 0) return std::nullopt;
    // Only the last digit of an ordinary head counts here, since the camp is taken from the
    // player's record: head 24 in camp 3 gives {3, 4}.
    const Portrait plain{withinOr1(player.camp, CAMP_ID::BLOOD), withinOr1(player.head % 10, kPlayerPortraits)};
    return taggedPortrait(player.head).value_or(plain);
}

std::optional<Portrait> halfBodyOf(std::optional<int> head) {
    if (!head) return ownPortrait();
    if (*head == 0) return std::nullopt;
    return decode(*head, CAMP_ID::BLOOD);
}

// The names go in the order of the camp numbers, from 1. A camp outside them gives the empty name.
std::string byCamp(int camp, const char* justice, const char* honour, const char* blood) {
    return std::string(nthName(camp, {justice, honour, blood}));
}

}  // namespace

std::string getCampSmallIcon(int camp) {
    return byCamp(camp, "camp_small_zhengyi.png", "camp_small_rongyao.png", "camp_small_tiexue.png");
}

std::string getCampBigIcon(int camp) {
    return byCamp(camp, "camp_big_zhengyi.png", "camp_big_rongyao.png", "camp_big_tiexue.png");
}

std::string getCampBg(int camp) {
    return byCamp(camp, "new_rolebgblue.png", "new_rolebggreen.png", "new_rolebgrd.png");
}

// These files are numbered against the order of the camps: camp 1 takes 03 and camp 3 takes 01.
std::string getLTCampBg(int camp) {
    return byCamp(camp, "leitai_minibg03.png", "leitai_minibg02.png", "leitai_minibg01.png");
}

std::string getCampBigBg(int camp) {
    return byCamp(camp, "new_person_info_bg1.png", "new_person_info_bg2.png", "new_person_info_bg3.png");
}

// The camp goes into the names unchecked, so the caller must pass a real one.
CampImages getCampImage(int camp) {
    return {fmt::format("SeletionCamp_wenzi{}.png", camp), fmt::format("channel_personchoose_biaozhi{}.png", camp)};
}

// Expects a tag from 1 to 12. Each pair of places belongs to one camp, and the sex decides between
// even and odd portraits: tag 2 has place 1 and gives {1, 4}, while tag 10 has place 3 and gives
// {2, 3}.
Portrait portraitOfTag(int tag) {
    const int place = (tag - 1) % kTagsPerSex;
    return {place / 2 + 1, place % 2 * 2 + (tag <= kTagsPerSex ? 2 : 1)};
}

Portrait portraitOf(int head) {
    return decode(head, kComputerCamp);
}

std::string getHeadImage(std::optional<int> head) {
    // This holds only for a head that was given as 0. A missing one goes on to the player's own
    // portrait, or to {1, 1} before there is a role.
    if (head == 0) return "rolehead_icon3_4.png";
    const Portrait portrait = head ? portraitOf(*head) : ownPortrait().value_or(Portrait{1, 1});
    return getHeadIconImage(portrait.camp, portrait.index);
}

std::string getHeadIconImage(int camp, int head) {
    return fmt::format("rolehead_icon{}_{}.png", camp, head % 10);
}

std::string getChooseHeadImage(int camp, int index) {
    // This camp's first and third pictures trade places, so index 1 asks for the file that ends in
    // 3. Indexes 2 and 4 stay as they are.
    if (camp == CAMP_ID::JUSTICE && (index == 1 || index == 3)) index = index == 1 ? 3 : 1;
    return fmt::format("campChoose_head_{}_{}.png", camp, index);
}

std::string getRolePortrait(std::optional<int> head) {
    const std::optional<Portrait> portrait = halfBodyOf(head);
    return portrait ? fmt::format("role_portrait_{}_{}.png", portrait->camp, portrait->index) : "role_portrait_01.png";
}

std::string getGlobalRolePortrait(std::optional<int> head) {
    const Portrait portrait = halfBodyOf(head).value_or(Portrait{1, 1});
    return fmt::format("campChoose_person_{}_{}.png", portrait.camp, portrait.index);
}

std::string getHeadFrameById(int id) {
    return fmt::format("headframe_{}.png", HeadFrameTemplate::find(id) ? id : 0);
}

std::string getHeadFrameByCamp(int camp) {
    return fmt::format("headframe_bg_{}.png", withinOr1(camp, CAMP_ID::BLOOD));
}

std::string getHeadFrameByCampAndId(int camp, int id) {
    // Correcting the camp first keeps the fallback below from being the empty name that
    // getCampBg() gives for an unknown camp.
    camp = withinOr1(camp, CAMP_ID::BLOOD);
    return id >= 1 && id <= kCampHeadFrames ? fmt::format("head_frame_{}_{}.png", camp, id) : getCampBg(camp);
}

MilitaryImages getMilitaryEx(int rank) {
    return {fmt::format("militaryicon{:02}.png", rank), fmt::format("main_textjunxian{:02}.png", rank)};
}

std::string getMilitary(int rank) {
    return getMilitaryEx(rank).icon;
}

std::string getGuildMedal(int badge) {
    // Folds any other number into 1 to 6: 0 gives 1, 7 gives 2 and -1 gives 6. The added
    // kGuildBadges keeps a negative remainder from surviving. Valid badges must skip this step,
    // which would move each of them on by one.
    if (badge < 1 || badge > kGuildBadges) badge = (badge % kGuildBadges + kGuildBadges) % kGuildBadges + 1;
    return fmt::format("ui_Guild_Badge_{}.png", badge);
}

std::string getGuildBossByImg(int id) {
    return fmt::format("Army_Boss_{}.png", id);
}

std::string getBossModuleByName(std::string_view name) {
    return std::string(name.empty() ? "jtboss_bg1.png" : name);
}

std::string getEnergywarShipImg(int id) {
    return fmt::format("Energywar_ships_{}.png", id);
}

std::string getEnergywarDanImg(int id) {
    return fmt::format("Energywar_dw_{}.png", id);
}

std::string getNumberImage(int digit) {
    return fmt::format("zszcm_shuzi_{}.png", digit);
}

SkillTitleImages getSkillName(std::string_view name) {
    return {fmt::format("{}01.png", name), fmt::format("{}02.png", name)};
}

std::string getLogoIcon(std::optional<int> channel) {
    if (!channel) return "";
    // Without the original images the channel's number names the file directly. Otherwise the
    // edition's own row names it, and a channel without a row gets the empty name.
    if (!Platform::get().isUseOriginalImg()) return fmt::format("gameInnerLogo_{}.png", *channel);
    const ChannelIDTemplate* edition = getChannelInfo(channel);
    return edition ? "img/logo/" + edition->text(ChannelIDTemplate::Parm::LogoFile) : "";
}

}  // namespace zorvy::IconInfo
