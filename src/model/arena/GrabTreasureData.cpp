/*
 * Keeps the server's reports on pieces and opponents, and answers which items can be put together
 * from them. The piece messages replace the stored counts and rebuild the lists of items, with
 * parts and medals kept apart so that one message does not wipe out the other's lists. Lookups go
 * from piece to item and back through the design tables. Replies to composing and to token updates
 * are handled by free functions that store nothing: they show toasts, post events or ask again
 * through GrabTreasureManager.
 */
#include "model/arena/GrabTreasureData.h"

#include "base/Random.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Scheduler.h"
#include "core/events/GrabEvents.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/player/Lookup.h"
#include "protocol/medal.pb.h"
#include "protocol/parts.pb.h"
#include "protocol/robbery.pb.h"
#include "routes/BagRoutes.h"
#include "routes/OpenIfBuilt.h"
#include "tables/MedalTables.h"
#include "tables/PartsTables.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

constexpr int kCardDrops = 40301;
constexpr int kRetrySeconds = 6;
constexpr std::size_t kSilverMedalPieces = 4;
constexpr std::size_t kMedalPieces = 5;

// Parts and medals share this loop by passing the column that names the finished item. An item
// with fewer rows than asked for gives a shorter list, and one without rows an empty list.
template <class Piece>
std::vector<int> firstPieces(int Piece::*itemColumn, int itemId, std::size_t count) {
    std::vector<int> ids;
    for (const Piece* piece : Piece::where(itemColumn, itemId)) {
        if (ids.size() < count) ids.push_back(piece->id);
    }
    return ids;
}

// A reply without a code tells nothing; a code of 0 or below is done. The main screen hears every reply, to release its
// touch block.
void onDseComposeParts(const pb::DseComposeParts& reply) {
    if (reply.res() > 0) {
        // Codes count from 1, so the order of these names must stay that of the server's codes.
        showTips(getLang(nthName(reply.res(), {"配件不存在", "碎片不足"})));
        openIfBuilt(route::PartsViewBreakEquipCommon{});
    } else if (reply.has_res()) {
        showTips(getLang("合成配件成功"));
    }
    // The event holds a pointer to the reply, which a listener must not keep after the handler has
    // ended.
    postEvent(event::Grab_ComposePiece{.parts = &reply});
}

void onDseComposeMedal(const pb::DseComposeMedal& reply) {
    if (reply.res() > 0) {
        showTips(getLang(nthName(reply.res(), {"勋章id不存在", "缺少勋章碎片", "勋章数量达到上限"})));
    } else if (reply.has_res()) {
        showTips(getLang("合成勋章成功"));
    }
    postEvent(event::Grab_ComposePiece{.medal = &reply});
}

void onDseUpdateRobTimes(const pb::DseUpdateRobTimes& reply) {
    // A missing code counts as 0 and leads to another try. The retries end by themselves once the
    // tokens are full, because sendRobUpdate() then sends nothing.
    if (!reply.res()) Scheduler::get().scheduleOnce([] { GrabTreasureManager::get().sendRobUpdate(); }, kRetrySeconds);
}

}  // namespace

void GrabTreasureData::init() {
    registerNetListener<pb::DseComposeParts>(onDseComposeParts);
    registerNetListener<pb::DseComposeMedal>(onDseComposeMedal);
    registerNetListener(&GrabTreasureData::onDsePartPieceList);
    registerNetListener(&GrabTreasureData::onDseMedalPieceList);
    registerNetListener(&GrabTreasureData::onDseRobberyList);
    registerNetListener<pb::DseUpdateRobTimes>(onDseUpdateRobTimes);
    GrabTreasureManager::get().init();
}

void GrabTreasureData::onDsePartPieceList(const pb::DsePartPieceList& message) {
    _partsPieceNum.clear();
    // Medals come in a message of their own, so their list must survive this one.
    std::erase_if(_partTypeList, [](const auto& listOfKind) { return listOfKind.first != kMedalList; });
    for (const auto& piece : message.partpiecelist()) {
        _partsPieceNum[piece.id()] = piece.count();
        // The count is stored even if the piece leads to no known part; only the list of parts
        // leaves it out. A part is listed whatever the count is.
        if (const auto* part = GetPartDataByPieceID(piece.id()))
            list(static_cast<int>(part->type), {part->id, part->quality});
    }
    postEvent(event::Grab_UpdatePartsPiece{});
}

void GrabTreasureData::onDseMedalPieceList(const pb::DseMedalPieceList& message) {
    _medalPieceNum.clear();
    _partTypeList.erase(kMedalList);
    for (const auto& piece : message.medalpiecelist()) {
        _medalPieceNum[piece.id()] = piece.count();
        // Medals carry no quality here and keep the default of 1.
        if (const auto* medal = GetMedalDataByPieceID(piece.id())) list(kMedalList, {medal->id});
    }
    postEvent(event::Grab_UpdatePartsPiece{});
}

void GrabTreasureData::list(int kind, Entry entry) {
    std::vector<Entry>& entries = _partTypeList[kind];
    // Several pieces lead to the same item, and only the first of them adds it. Appending keeps
    // the order of arrival.
    if (std::ranges::find(entries, entry) == entries.end()) entries.push_back(entry);
}

void GrabTreasureData::onDseRobberyList(const pb::DseRobberyList& message) {
    // The new list replaces the old one. Players must go in before the computer opponents, as
    // GetRobberyList() promises.
    _robberyList.assign(message.playerlist().list().begin(), message.playerlist().list().end());
    _robberyList.insert(_robberyList.end(), message.npclist().list().begin(), message.npclist().list().end());
    postEvent(event::Grab_UpdateRobList{});
}

int GrabTreasureData::GetPieceNum(int pieceID) const {
    // The id alone tells which map to search, by its number of digits. A piece the server has not
    // reported counts as 0.
    const bool ofMedal = GrabTreasureManager::getRequestType(pieceID, true) == GrabTreasureManager::kMedal;
    const std::map<int, int>& counts = ofMedal ? _medalPieceNum : _partsPieceNum;
    const auto found = counts.find(pieceID);
    return found == counts.end() ? 0 : found->second;
}

std::vector<GrabTreasureData::Entry> GrabTreasureData::GetPartsListByType(int kind) const {
    const auto found = _partTypeList.find(kind);
    // This is a copy, so the default part added below never gets into the stored list.
    std::vector<Entry> entries = found == _partTypeList.end() ? std::vector<Entry>() : found->second;
    // Only the id is compared, so the default part is not added twice even if its reported quality
    // differs.
    if (kind == kWeaponList && std::ranges::count(entries, kDefaultPart.id, &Entry::id) == 0)
        entries.push_back(kDefaultPart);
    return entries;
}

bool GrabTreasureData::IsHavePartPiece(int kind, int itemID) const {
    // Since the list is the one with the default part, that part counts as present among the
    // weapons before any piece has come.
    return std::ranges::count(GetPartsListByType(kind), itemID, &Entry::id) > 0;
}

std::vector<int> GrabTreasureData::GetPartNeedPieceListData(int partID) {
    // A part needs one piece more than its quality, so a part of quality 3 needs four.
    return firstPieces(&PartspiecesTemplate::part_id, partID, PartsTemplate::findOrBlank(partID).quality + 1);
}

std::vector<int> GrabTreasureData::getMedalNeedPieceListData(int medalID) {
    const bool isSilver = medalID == GrabTreasureManager::_silverMedalID;
    // The silver medal is the one exception with four pieces; other medals take five.
    return firstPieces(&MedalpiecesTemplate::medal_id, medalID, isSilver ? kSilverMedalPieces : kMedalPieces);
}

std::vector<int> GrabTreasureData::piecesOf(int itemID) {
    // The id here is that of an item, not of a piece, so the check for piece ids is left out.
    const bool isMedal = GrabTreasureManager::getRequestType(itemID) == GrabTreasureManager::kMedal;
    return isMedal ? getMedalNeedPieceListData(itemID) : GetPartNeedPieceListData(itemID);
}

const PartsTemplate* GrabTreasureData::GetPartDataByPieceID(int pieceID) {
    // Two lookups in a row: the piece names its part, then the part's row is sought. The result
    // can be null, and callers have to check it.
    return PartsTemplate::find(PartspiecesTemplate::findOrBlank(pieceID).part_id);
}

const MedalDataTemplate* GrabTreasureData::GetMedalDataByPieceID(int pieceID) {
    return MedalDataTemplate::find(MedalpiecesTemplate::findOrBlank(pieceID).medal_id);
}

const DropDataTemplate* GrabTreasureData::getRandomDropData() {
    const std::vector<const DropDataTemplate*> rows = DropDataTemplate::group(kCardDrops);
    // An empty group must give null before the index is drawn, since the range would end at -1.
    return rows.empty() ? nullptr : rows[Random::get().integer(0, static_cast<int>(rows.size()) - 1)];
}

}  // namespace zorvy
