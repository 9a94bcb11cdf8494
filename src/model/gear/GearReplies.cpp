/*
 * Turns the server's result codes into toasts and copies ship records for later comparison. The
 * toast helpers return whether the request was refused, so a reply handler can show the message
 * and leave in one step.
 */
#include "model/gear/GearReplies.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "model/fleet/TankInfo.h"
#include "protocol/ship.pb.h"

namespace zorvy {

std::optional<std::string> resultText(int code, ResultKeys keys) {
    // Codes count from 1 and the list from 0, so code 1 reads the first key. Code 0, negative
    // codes and codes past the end have no text.
    if (code < 1 || code > std::ssize(keys)) return std::nullopt;
    return getLang(keys.begin()[code - 1]);
}

bool toastIfRefused(int code, ResultKeys keys, const std::string& otherwise) {
    if (code == 0) return false;
    showTips(resultText(code, keys).value_or(otherwise));
    return true;
}

bool toastIfAbove0(int code, ResultKeys keys, const std::string& otherwise) {
    // The test of the sign comes first, so a negative code neither toasts nor counts as refused.
    return code > 0 && toastIfRefused(code, keys, otherwise);
}

std::string aboveZero(int code, std::string text) {
    return code > 0 ? std::move(text) : std::string();
}

// Copies the record, so that later changes to the ship's own record do not alter the snapshot.
std::shared_ptr<const pb::TankData> snapshotOfTank(const std::string& sid) {
    const pb::TankData* tank = TankInfo::get().getTankByID(sid);
    return tank ? std::make_shared<const pb::TankData>(*tank) : nullptr;
}

}  // namespace zorvy
