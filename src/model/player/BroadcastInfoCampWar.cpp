// The broadcasts of the two camp wars, and the lines of their record.
#include "core/Camp.h"
#include "core/Lang.h"
#include "model/player/BroadcastInfo.h"
#include "model/player/Lookup.h"
#include "protocol/broadcast.pb.h"
#include "tables/CampWarTables.h"
#include "tables/MessageTables.h"

namespace zorvy::BroadcastInfo {
namespace {

using Place = std::size_t;
using Places = std::initializer_list<Place>;

// The record has darker colours than the marquee.
constexpr const char* kBlue = "#0766E4";
constexpr const char* kGreen = "#028D12";
constexpr const char* kRed = "#E02E3B";
constexpr const char* kYellow = "#FCCD1F";
constexpr const char* kAmber = "#FFC12C";
/// Stands for the colour of the camp that the value names.
constexpr const char* kCamp = "";

void putCamp(MessageParams& p, Place place, int camp) {
    p.set(place, getCampNameById(camp));
    if (const auto color = getCampColorHexById(camp)) p.setColor(place, *color);
}

void nameCamps(MessageParams& p, Places places) {
    for (const Place place : places) putCamp(p, place, p.number(place));
}

template <class Map>
void namePort(MessageParams& p, Place place) {
    if (const Map* port = Map::find(p.number(place))) p.set(place, port->name);
}

/// A later parameter tells whether a name is really the id of a computer's patrol.
void nameNpc(MessageParams& p, Place place, Place flag) {
    const CampBattleNPCDataTemplate* npc = CampBattleNPCDataTemplate::find(p.number(place));
    if (npc && p.text(flag) == "1") p.set(place, npc->name);
}

void markLoss(MessageParams& p, Place place) {
    p.set(place, "-" + p.text(place));
}

void chkSign(MessageParams& p, Place place) {
    const int number = p.number(place);
    if (number >= 0) p.set(place, number == 0 ? "-0" : "+" + p.text(place));
}

void tagZones(MessageParams& p, Places places) {
    for (const Place place : places) p.set(place, zoneTag(p.text(place)));
}

/// In the cross-server war, a player is a zone, a name and a camp in a row.
void namePlayer(MessageParams& p, Place first) {
    tagZones(p, {first});
    nameCamps(p, {first + 2});
}

std::vector<std::string> recordColors(int id) {
    switch (id) {
        case 9: return {kBlue, kYellow, kCamp, kGreen, kGreen};
        case 10:
        case 11: return {kYellow, kCamp, kBlue, kGreen};
        case 12: return {kYellow, kCamp, kBlue, kYellow, kCamp, kGreen};
        case 13: return {kYellow, kCamp, kBlue, kCamp};
        case 16: return {kYellow, kYellow, kGreen};
        case 40: return {kBlue, kYellow, kYellow, kCamp, kGreen, kGreen};
        case 41:
        case 42: return {kYellow, kYellow, kCamp, kBlue, kGreen};
        case 43: return {kYellow, kYellow, kCamp, kBlue, kYellow, kYellow, kCamp, kGreen};
        case 44: return {kYellow, kYellow, kCamp, kBlue, kCamp};
        default: return {};
    }
}

std::string recordColorOfCamp(const std::string& name) {
    if (name == getCampNameById(CAMP_ID::JUSTICE)) return kBlue;
    return name == getCampNameById(CAMP_ID::HONOR) ? kGreen : kRed;
}

TextPiece recordTag(int id) {
    const std::optional<CampWarBCType> tab = campWarTabOf(id);
    if (tab == CampWarBCType::Attack) return {getLang("[进攻]"), Color::fromHex(kBlue)};
    if (tab == CampWarBCType::Defence) return {getLang("[防守]"), Color::fromHex(kRed)};
    return {getLang("[其他]"), Color::fromHex(kAmber)};
}

/// The sentence without the brackets of the camp placeholders whose camp has no name, such as a patrol's.
std::string dropEmptyCampBrackets(std::string sentence, const MessageParams& p,
                                  const std::vector<std::string>& colors) {
    constexpr std::string_view kOpen = "（";
    constexpr std::string_view kClose = "）";
    std::vector<std::size_t> holes;
    for (std::size_t at = sentence.find("%s"); at != std::string::npos; at = sentence.find("%s", at + 2)) {
        holes.push_back(at);
    }
    for (std::size_t place = std::min(holes.size(), colors.size()); place >= 1; --place) {
        if (colors[place - 1] != kCamp || !p.text(place).empty()) continue;
        const std::size_t at = holes[place - 1];
        if (at < kOpen.size() || sentence.compare(at - kOpen.size(), kOpen.size(), kOpen) != 0 ||
            sentence.compare(at + 2, kClose.size(), kClose) != 0) {
            continue;
        }
        sentence.erase(at + 2, kClose.size());
        sentence.erase(at - kOpen.size(), kOpen.size());
    }
    return sentence;
}

}  // namespace

bool isCampwar(int id) {
    return (id >= 9 && id <= 16) || id == 31 || id == 32;
}

bool isAdvCampwar(int id) {
    return id >= 40 && id <= 47;
}

void parserNorCampwarParams(int id, MessageParams& p) {
    using Map = CampBattleMapDataTemplate;
    switch (id) {
        case 9:  // the player attacked
            namePort<Map>(p, 1);
            nameNpc(p, 2, 6);
            nameCamps(p, {3});
            markLoss(p, 4);
            chkSign(p, 5);
            break;
        case 10:  // the player was attacked
            markLoss(p, 4);
            [[fallthrough]];
        case 11:  // a winning streak
            nameNpc(p, 1, 5);
            nameCamps(p, {2});
            namePort<Map>(p, 3);
            break;
        case 12:  // a streak was ended
            nameNpc(p, 1, 7);
            nameNpc(p, 4, 8);
            nameCamps(p, {2, 5});
            namePort<Map>(p, 3);
            break;
        case 13:  // a port was taken; the camp takes the flag's place
            nameNpc(p, 1, 4);
            putCamp(p, 4, p.number(2));
            nameCamps(p, {2});
            namePort<Map>(p, 3);
            break;
        case 16:  // a rout
            nameNpc(p, 1, 4);
            nameNpc(p, 2, 5);
            break;
        case 31:  // the winning camp
            nameCamps(p, {1});
            break;
        case 32:  // the best three
            nameCamps(p, {2, 4, 6});
            for (const Place place : {2, 4, 6}) p.set(place, "(" + p.text(place) + ")");
            break;
    }
}

void parserAdvCampwarParams(int id, MessageParams& p) {
    using Map = GlobalCampBattleMapDataTemplate;
    switch (id) {
        case 40:  // the player attacked
            namePort<Map>(p, 1);
            namePlayer(p, 2);
            markLoss(p, 5);
            chkSign(p, 6);
            break;
        case 41:  // the player was attacked
        case 42:  // a winning streak
        case 43:  // a streak was ended
        case 44:  // a port was taken
            if (id == 41) markLoss(p, 5);
            if (id == 43) namePlayer(p, 5);
            if (id == 44) putCamp(p, 5, p.number(3));
            namePlayer(p, 1);
            namePort<Map>(p, 4);
            break;
        case 45:  // the winning camp
            nameCamps(p, {1});
            break;
        case 46:  // the best three, by merit and by streak
        case 47: tagZones(p, {1, 3, 5}); break;
    }
}

std::optional<CampWarBCType> campWarTabOf(int id) {
    if (isOneOf(id, {9, 40})) return CampWarBCType::Attack;
    if (isOneOf(id, {10, 41})) return CampWarBCType::Defence;
    if (isOneOf(id, {11, 12, 13, 16, 42, 43, 44})) return CampWarBCType::Other;
    return std::nullopt;
}

TextPieces getCampwarRec(const pb::DseBroadcast& broadcast) {
    const std::vector<std::string> colors = recordColors(broadcast.id());
    MessageParams p{parserNorParams(broadcast).texts, colors};
    for (Place place = 1; place <= p.color.size(); ++place) {
        if (p.color[place - 1] == kCamp) p.setColor(place, recordColorOfCamp(p.text(place)));
    }
    TextPieces line = p.fill(dropEmptyCampBrackets(BroadcastTemplate::findOrBlank(broadcast.id()).content, p, colors));
    line.insert(line.begin(), recordTag(broadcast.id()));
    return line;
}

}  // namespace zorvy::BroadcastInfo
