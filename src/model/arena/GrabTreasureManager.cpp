/*
 * Sends the treasure hunt's requests, works out what can be composed and keeps the robbery tokens
 * recovering. Updates of the player's data set an alarm for the moment the next token is due, and
 * the alarm asks the server for it. Piece counts come from GrabTreasureData, which starts this
 * class and also calls back into it to tell medals from parts and to repeat a failed token
 * request.
 */
#include "model/arena/GrabTreasureManager.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/arena/GrabTreasureData.h"
#include "model/player/PlayerData.h"
#include "protocol/medal.pb.h"
#include "protocol/parts.pb.h"
#include "protocol/robbery.pb.h"
#include "routes/ArenaRoutes.h"
#include "routes/OpenIfBuilt.h"

namespace zorvy {
namespace {

constexpr std::size_t kMedalDigits = 5;
constexpr std::size_t kMedalPieceDigits = 7;

}  // namespace

void GrabTreasureManager::init() {
    registerEventListener<event::UserDataUpdate>([this] { onEvtUserData(); });
    registerEventListener<event::Notice_MainUI_Check>([this] { onEvtUserData(); });
}

void GrabTreasureManager::OpenMainView() {
    if (PlayerData::get().level < LIMIT_LEVEL) return showTips(getLang("需要玩家%d级解锁夺宝功能", LIMIT_LEVEL));

    // The view is opened before the lists are asked for; GrabTreasureData posts an event as each
    // of them arrives.
    openIfBuilt(route::GrabMain{});
    sendRequest(pb::DcePartPieceList{});
    sendRequest(pb::DceMedalPieceList{});
}

void GrabTreasureManager::SendRobPiece(int pieceID, RequestType type) {
    _pieceID = pieceID;
    pb::DceRobberyList request;
    request.set_partpieceid(pieceID);
    request.set_type(type);
    sendRequest(request);
}

GrabTreasureManager::RobberyCheck GrabTreasureManager::canRobbery() {
    if (PlayerData::get().rob > 0) return {};
    return {.isErr = true, .errInfo = getLang("挑战令不足"), .errType = RobberyCheck::kNoTokens};
}

// The scarcest piece decides how many full sets there are: counts of 3, 1 and 2 make one item. An
// item without known pieces gives 0.
int GrabTreasureManager::getLeastPieceNum(int itemID) {
    std::vector<int> counts;
    for (const int piece : GrabTreasureData::piecesOf(itemID))
        counts.push_back(GrabTreasureData::get().GetPieceNum(piece));
    return counts.empty() ? 0 : std::ranges::min(counts);
}

bool GrabTreasureManager::judgePieceIsMedalByPID(int pieceID) {
    return std::to_string(pieceID).size() == kMedalPieceDigits;
}

GrabTreasureManager::RequestType GrabTreasureManager::getRequestType(int id, bool isPiece) {
    // Only the length of an id separates medals from parts. Seven digits mean a medal only when
    // the id is known to be a piece, while five digits mean one in either case.
    if (isPiece && judgePieceIsMedalByPID(id)) return kMedal;
    return std::to_string(id).size() == kMedalDigits ? kMedal : kPart;
}

std::int64_t GrabTreasureManager::GetRobRecoverTime() {
    // Once the recovery time has passed, the difference turns negative and 0 is returned.
    return std::max<std::int64_t>(0, RECOVERY_TIME - (Time::getTime() - PlayerData::get().robrecovertime));
}

std::int64_t GrabTreasureManager::GetRobAllCD() {
    const std::int64_t missing = std::int64_t{_max_rob_num} - PlayerData::get().rob;
    // The token now recovering needs only its remaining time, the others a full period each. With
    // three missing, that is two periods plus the rest of the current one.
    return missing > 0 ? (missing - 1) * RECOVERY_TIME + GetRobRecoverTime() : 0;
}

void GrabTreasureManager::sendRobUpdate() {
    // A retry can come while the alarm is still set, and stopping it avoids a second request.
    tokenAlarm_.stop();
    if (PlayerData::get().rob < _max_rob_num) sendRequest(pb::DceUpdateRobTimes{});
}

void GrabTreasureManager::onEvtUserData() {
    // The old alarm was set from older data, so it goes even when no new one follows.
    tokenAlarm_.stop();
    if (const std::int64_t wait = GetRobRecoverTime(); wait > 0) {
        tokenAlarm_.set(static_cast<double>(wait), [this] { sendRobUpdate(); });
    }
}

}  // namespace zorvy
