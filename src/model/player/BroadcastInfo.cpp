// The rules of all broadcasts but the camp wars'. Each row of BroadcastTemplate says in `trigger` what its id tells of.
#include "model/player/BroadcastInfo.h"

#include <fmt/format.h>

#include "core/Lang.h"
#include "core/Utils.h"
#include "model/player/AreaLinks.h"
#include "model/player/Lookup.h"
#include "model/player/PropertyKey.h"
#include "protocol/broadcast.pb.h"
#include "tables/CaptainTables.h"
#include "tables/CrewTables.h"
#include "tables/GlobalArenaTables.h"
#include "tables/ItemTables.h"
#include "tables/MedalTables.h"
#include "tables/MessageTables.h"
#include "tables/PartsTables.h"
#include "tables/RechargeActivityTables.h"
#include "tables/SevenDayTables.h"
#include "tables/ShipTables.h"

namespace zorvy::BroadcastInfo {
namespace {

using Place = std::size_t;

/// A red ship's remould levels go on from here, but are shown from 0 again.
constexpr int kFirstRedRemould = 6;
// Broadcast 17 sends one id for either kind of thing: 1999 is looked up as an item, 2000 and above
// as a part.
constexpr int kFirstPartId = 2000;
// Compared with the last two digits of a commander's template id, which hold the rank.
constexpr int kHighestCaptainRank = 6;
// A level band that ends here or higher is worded as "from its start level up", without the end.
constexpr int kOpenEndedLevel = 200;
// For this activity and the next, the ranking broadcast takes its title from the seventh
// parameter, not from the activity id.
constexpr int kParadeActivity = 78;
constexpr int kSaluteActivity = 79;

// Works for any table row with a static `find` and a `name`. The fallback is an argument, so a
// lookup used as one runs even when the row exists.
template <class Row>
std::string nameOr(int id, std::string fallback) {
    const Row* row = Row::find(id);
    return row ? row->name : fallback;
}

/// The text of a key that ends in a code from the server, or the code itself.
std::string codeText(std::string_view prefix, const std::string& code) {
    // The key is the prefix and the code run together: "luckyWheel_" and "3" give "luckyWheel_3".
    // A code that is no integer, or has no such key, is shown as it came.
    const std::string key = fmt::format("{}{}", prefix, code);
    return toInteger(code) && hasLang(key) ? getLang(key) : code;
}

/// From a template id, or the unique id of an owned ship.
std::string getTankName(const std::string& id) {
    // The id is tried as a template id first, so an owned ship's unique id that equals a template
    // id would be named after that template. If neither lookup finds a ship, the raw id is shown.
    const TankDataTemplate* ship = TankDataTemplate::find(checkint(id));
    if (!ship) ship = TankDataTemplate::find(FleetLink::get().tankTemplateId(id));
    if (!ship) return id;
    // An orange ship at level 3 is shown as "+3". One above orange at level 8 gives 8 - 6 = "+2",
    // and at level 6 gives 0, which adds no suffix.
    const int remould = ship->transformLevel - (ship->quality > Quality::Orange ? kFirstRedRemould : 0);
    return remould > 0 ? fmt::format("{}+{}", ship->name, remould) : ship->name;
}

std::string partName(const std::string& id) {
    // Read from the inside out: the owned part's template name, or else the raw id, is the
    // fallback for a direct match on the template id.
    return nameOr<PartsTemplate>(checkint(id), nameOr<PartsTemplate>(FleetLink::get().partTemplateId(id), id));
}

std::string itemName(const std::string& id) {
    return nameOr<ItemTemplate>(checkint(id), id);
}

std::string medalName(const std::string& id) {
    return nameOr<MedalDataTemplate>(checkint(id), id);
}

// Items, parts, medals and ships without a row show their id. Part pieces, commanders and crew
// without one show "-", as does every kind not listed.
std::string objectName(RewardKind kind, const std::string& id) {
    switch (kind) {
        case RewardKind::Item: return itemName(id);
        case RewardKind::Part: return partName(id);
        case RewardKind::Medal: return medalName(id);
        case RewardKind::Tank: return getTankName(id);
        case RewardKind::PartPiece: return nameOr<PartspiecesTemplate>(checkint(id), "-");
        case RewardKind::Captain: return nameOr<CaptainDataTemplate>(checkint(id), "-");
        case RewardKind::Crew: return nameOr<CrewDataTemplate>(checkint(id), "-");
        default: return "-";
    }
}

/// The reward whose kind, id and count stand at three places from `first`.
std::string getNameAndCount(const MessageParams& p, Place first) {
    // Reads the places `first` (kind), `first + 1` (id) and `first + 2` (count), so a caller must
    // not overwrite any of them before this call.
    const auto kind = static_cast<RewardKind>(p.number(first));
    const std::string count = p.text(first + 2);
    // Diamonds have no row to look up. Their id is ignored, and the count stands before the word
    // instead of after a "*".
    if (kind == RewardKind::Diamond) return count + getLang("钻石");
    // A count of 5 adds "*5"; a count of 1 adds nothing.
    return objectName(kind, p.text(first + 1)) + (checkint(count) > 1 ? "*" + count : "");
}

// Only the place of the kind is replaced. The id and the count stay behind it, which suits rules
// whose later places keep their numbers.
void nameReward(MessageParams& p, Place place) {
    p.set(place, getNameAndCount(p, place));
}

// Also cuts the list after the name, so that the id and count of the reward are not left over as
// texts.
void endWithReward(MessageParams& p, Place place) {
    nameReward(p, place);
    p.endAfter(place);
}

/// A name in the second place, and then the reward.
void sourceAndReward(MessageParams& p, std::string source) {
    // The reward must start at place 3. `source` is built by the caller from the old second place,
    // before this line replaces it.
    p.set(2, std::move(source));
    endWithReward(p, 3);
}

/// Turns a reward into the post and the name of a crew member; any other kind leaves both empty.
bool nameCrew(MessageParams& p, Place first) {
    const bool isCrew = static_cast<RewardKind>(p.number(first)) == RewardKind::Crew;
    // The id is read now because the next line overwrites its place.
    const int post = CrewDataTemplate::findOrBlank(p.number(first + 1)).upgradeType;
    // The name goes in before the post: `getNameAndCount` still needs the kind at `first`, which
    // the line after this replaces.
    p.set(first + 1, isCrew ? getNameAndCount(p, first) : "");
    p.set(first, isCrew ? PropertyKey::getCrewTitleName(post) : "");
    return isCrew;
}

// Expects the kind, id and count at 3, 4 and 5. For any reward but a crew member the places 2 to 4
// all become empty, so no source is named without its crew member.
void sourceAndCrew(MessageParams& p, std::string source) {
    const bool isCrew = nameCrew(p, 3);
    p.set(2, isCrew ? std::move(source) : "");
    p.endAfter(4);
}

void crewPromotion(MessageParams& p) {
    // The title's id stands at place 5, beyond the end that this rule gives the list, so it is
    // looked up before the cut.
    const CrewTitleDataTemplate* title = CrewTitleDataTemplate::find(p.number(5));
    const bool isCrew = nameCrew(p, 2);
    // Must follow `nameCrew`, which reads place 4 as the count. An unknown title becomes "-",
    // while a reward that is no crew member leaves the place empty.
    p.set(4, !isCrew ? "" : title ? title->Name : "-");
    p.endAfter(4);
}

/// Joins up to three names into the place of the first, which ends the list.
void endWithNames(MessageParams& p, Place first) {
    // With A, B and C at places 2 to 4, place 2 becomes "A、B、C" and the rest is cut. Missing
    // second or third names add no separator.
    std::string names = p.text(first);
    for (const Place place : {first + 1, first + 2}) {
        if (p.has(place)) names += "、" + p.text(place);
    }
    p.set(first, std::move(names));
    p.endAfter(first);
}

void tagZones(MessageParams& p, std::initializer_list<Place> places) {
    for (const Place place : places) p.set(place, zoneTag(p.text(place)));
}

std::string getBoxName(int quality) {
    return getLang(nthOr<const char*>(quality, {"宝箱", "低级宝箱", "中级宝箱", "高级宝箱", "特级宝箱"}, "宝箱"));
}

// Only orange and purple have a card of their own; every other quality takes the first card.
std::string getCrewBoxName(int quality) {
    return getLang(quality == Quality::Orange   ? "crew_conscription_card_3"
                   : quality == Quality::Purple ? "crew_conscription_card_2"
                                                : "crew_conscription_card_1");
}

std::string saluteName(int kind) {
    return getLang(kind == 1 ? "周年鸣炮" : "凯旋鸣炮");
}

/// Puts a commander's name in one place and the rank, which ends the template id, in the next.
void nameCaptainWithRank(MessageParams& p, Place place, const std::string& id) {
    const CaptainDataTemplate* captain = CaptainDataTemplate::find(checkint(id));
    // The last two digits are the rank: 50106 % 100 = 6. The whole id, not the part before them,
    // finds the commander.
    const int rank = checkint(id) % 100;
    const std::string rankName = captain ? PropertyKey::getCaptainRankName(rank) : "";
    // Covers both an unknown commander and a rank without a name. The raw id is then shown and the
    // rank's place stays empty, which `captainPromotion` uses as its sign that no name was found.
    if (rankName.empty()) {
        p.set(place, id);
        p.set(place + 1, "");
    } else {
        p.set(place, captain->name);
        p.set(place + 1, "[" + rankName + "]", PropertyKey::getCaptainRankColor(rank));
    }
}

void captainPromotion(MessageParams& p) {
    // Both ids are copied first, because naming the commander at place 2 writes the rank into
    // place 3, where the second id stands.
    const std::string before = p.text(2);
    const std::string after = p.text(3);
    nameCaptainWithRank(p, 2, before);
    nameCaptainWithRank(p, 4, after);
    // Place 5 is empty if the new id could not be named. Only a named commander of the highest
    // rank has the name turned red; the rank beside it keeps its own colour.
    if (!p.text(5).empty() && checkint(after) % 100 == kHighestCaptainRank) {
        p.setColor(4, PropertyKey::getHexColor(Quality::Red));
    }
    p.endAfter(5);
}

void captainRecruit(MessageParams& p) {
    // The whole new list is built from the old texts before it replaces them, so the order of the
    // places does not matter here.
    p.texts = {p.text(1), PropertyKey::getRecruitKindName(p.number(2)), nameOr<CaptainDataTemplate>(p.number(3), "")};
}

void goldCrit(MessageParams& p) {
    p.set(3, getLang(p.number(3) == 0 ? "普通" : "豪华"));
    // The kind at place 4 must be turned into a word at place 5 before the next line puts the
    // sixth text over it.
    p.set(5, PropertyKey::getDropTypeStr(static_cast<RewardKind>(p.number(4))));
    p.set(4, p.text(6));
}

/// The computer's champion has neither a region nor a name.
std::string regionAndName(int region, const std::string& name) {
    // A region above 0 gives, for region 3, "[3区]" before the name. Without a region, a name that
    // was sent is kept, and only an empty one becomes the computer's.
    if (region > 0) return getLang("[%d区]%s", region, name);
    return name.empty() ? ModeLink::get().globalArenaNpcName() : name;
}

void globalArenaChampions(MessageParams& p) {
    // Three pairs of region and name, at 1-2, 3-4 and 5-6, shrink into places 1 to 3. Going
    // upwards keeps each pair unread ones intact: in reverse, place 3 would be overwritten before
    // the second pair is read.
    for (const Place place : {1, 2, 3}) p.set(place, regionAndName(p.number(2 * place - 1), p.text(2 * place)));
    const GlobalArenaLevelDataTemplate* band = GlobalArenaLevelDataTemplate::find(p.number(7));
    // A band of 60 to 79 gives "60-79级", one of 80 to 200 gives "80级以上", and an unknown band
    // leaves the place empty.
    p.set(4, !band                               ? ""
             : band->endLevel >= kOpenEndedLevel ? getLang("%d级以上", band->startLevel)
                                                 : getLang("%d-%d级", band->startLevel, band->endLevel));
}

void activityRanking(MessageParams& p) {
    const int activity = p.number(2);
    if (activity != kParadeActivity && activity != kSaluteActivity) {
        // Ordinary activities are named by a language key; the two special ones need the kind at
        // place 7 and keep their bare id without it.
        p.set(2, codeText("limitActivity_name_", p.text(2)));
    } else if (p.has(7)) {
        p.set(2, activity == kParadeActivity ? paradeName(p.number(7)) : saluteName(p.number(7)));
    }
    // Comes last because it cuts the list after place 4, and the kind at place 7 has to be read
    // before that.
    endWithReward(p, 4);
}

void gunSalute(MessageParams& p) {
    // Drops the first three parameters: the text at 4 moves to the front, followed by the salute's
    // name and the reward that starts at 6.
    p.texts = {p.text(4), saluteName(p.number(5)), getNameAndCount(p, 6)};
}

void rechargeCrit(MessageParams& p) {
    const HappychargeTemplate& outcome = HappychargeTemplate::findOrBlank(p.number(2));
    // The code is replaced only when both halves of the wording exist; otherwise it stays as sent.
    if (!outcome.des1.empty() && !outcome.colordes.empty()) p.set(2, outcome.des1 + outcome.colordes);
}

std::string festivalName(int id) {
    // An unknown festival borrows the name of row 1.
    return nameOr<SevenDaysNameTemplate>(id, SevenDaysNameTemplate::findOrBlank(1).name);
}

// For these ids the reward starts at place 2 and ends the list. They are caught before the switch
// in `applyRule`, so a case added there for one of them would not run.
bool tellsOnlyOfReward(int id) {
    return isOneOf(id, {8, 24, 27, 28, 33, 34, 39, 49, 50, 53, 54, 57, 58, 59, 64, 65, 77, 91});
}

void applyRule(int id, MessageParams& p) {
    // The camp wars go first, since their parameters follow a layout of their own. An id that
    // matches no test and no case keeps its parameters unchanged.
    if (isCampwar(id)) return parserNorCampwarParams(id, p);
    if (isAdvCampwar(id)) return parserAdvCampwarParams(id, p);
    if (tellsOnlyOfReward(id)) return endWithReward(p, 2);

    // Nearly every broadcast has the player's name first, and its subject second.
    const std::string subject = p.text(2);
    // The second parameter is kept both as text and as number, and both copies stay valid after a
    // rule has overwritten the place.
    const int code = p.number(2);
    const auto nameTwo = [&p](std::string second, std::string third) {
        p.set(2, std::move(second));
        p.set(3, std::move(third));
    };
    // clang-format off
    switch (id) {
        case 1: return nameTwo(PropertyKey::getEngineerTypeStr(code), getTankName(p.text(3)));
        case 2: case 25: case 80: return p.set(2, getTankName(subject));
        case 3: return sourceAndReward(p, getBoxName(code));
        case 5: case 35: case 96: case 97: case 98: case 99:
            return nameTwo(getTankName(subject), getTankName(p.text(3)));
        case 6: case 72: return nameTwo(partName(subject), "+" + p.text(3));
        case 17: return p.set(2, code < kFirstPartId ? itemName(subject) : partName(subject));
        case 18: return p.set(2, itemName(subject));
        case 21: return goldCrit(p);
        case 22: return sourceAndReward(p, codeText("luckyWheel_", subject));
        case 26: return nameTwo(medalName(subject), "+" + p.text(3));
        case 29: return p.set(2, medalName(subject));
        case 30: return p.set(2, partName(subject));
        case 36: case 71: case 74: case 75: return nameReward(p, 2);
        case 37: case 38: return sourceAndReward(p, ActivityLink::get().activityName(code).value_or(subject));
        case 48: return sourceAndReward(p, festivalName(code));
        case 51: return endWithNames(p, 2);
        // The number arrives as hundredths: 250 is shown as "2.5".
        case 55: return captainPromotion(p);
        case 56: case 62: case 81: return p.set(2, nameOr<CaptainDataTemplate>(code, ""));
        case 60: return captainRecruit(p);
        case 61: return p.set(1, FakeBroadcastNameTemplate::findOrBlank(p.number(1)).Name);
        case 63: return sourceAndReward(p, formatLang("%.1f", checknumber(subject) / 100));
        case 66: return tagZones(p, {2, 4});
        case 67: return tagZones(p, {1, 4, 7});
        case 68: return nameTwo(partName(subject), partName(p.text(3)));
        // The boss takes place 2, place 3 stays as sent, and the names at 4 to 6 are joined into
        // place 4.
        case 69: p.set(2, guildBossName(code)); return endWithNames(p, 4);
        case 70: return p.set(2, nameOr<MedalDataTemplate>(code, ""));
        case 73: return nameReward(p, 4);
        case 76: return globalArenaChampions(p);
        case 78: return sourceAndReward(p, paradeName(code));
        case 79: return gunSalute(p);
        case 82: return nameTwo(getLang("征服宝藏"), getNameAndCount(p, 3));
        case 83: return activityRanking(p);
        case 84: return tagZones(p, {1});
        // The crew member's count at place 4 is needed for the name, so the cut comes after it.
        case 85: nameCrew(p, 2); return p.endAfter(3);
        case 86: return sourceAndCrew(p, getCrewBoxName(code));
        case 87: return sourceAndCrew(p, getLang("征服宝藏"));
        case 88: return crewPromotion(p);
        case 90: return p.set(2, SpecialsupplyTemplate::findOrBlank(code).name1);
        case 93: return p.set(2, NewuserspecialTemplate::findOrBlank(code).name1);
        case 94: return rechargeCrit(p);
    }
    // clang-format on
}

}  // namespace

Params parserNorParams(int id, std::vector<std::string> params) {
    const BroadcastTemplate& row = BroadcastTemplate::findOrBlank(id);
    // The texts start with the row's colours, which single rules may then change. `findOrBlank`
    // supplies a row even for an unknown id.
    Params result{{std::move(params), row.color}, row.global};
    const bool isShownAsSent = isOneOf(id, {4, 7, 23, 52, 89});
    // An empty list has nothing to translate, and the ids above need no translation. Both leave
    // before the end, so `colorDef` stays unset for them, even on a global row.
    if (result.texts.empty() || isShownAsSent) return result;

    applyRule(id, result);
    // The last colour is taken from the row, not from the result, whose colours a rule may have
    // changed.
    if (row.global && !row.color.empty()) result.colorDef = row.color.back();
    return result;
}

Params parserNorParams(const pb::DseBroadcast& broadcast) {
    // Copies the repeated field into a vector, so the rules never alter the message itself.
    return parserNorParams(broadcast.id(), {broadcast.param().begin(), broadcast.param().end()});
}

std::string zoneTag(const std::string& zone) {
    return getLang("[%s区]", zone);
}

}  // namespace zorvy::BroadcastInfo
