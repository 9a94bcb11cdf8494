// What a commander recruit costs now, and its request. The recruiting menu and both reveals price and send alike.
#pragma once

#include "model/gear/CaptainData.h"

namespace zorvy::RecruitOffers {

/// The rows of CaptainRecruitDataTemplate, which are the request's `id`.
enum RecruitId { kJunior = 1, kMiddle = 2, kSenior = 3, kAce = 4 };
/// How a recruit is paid, the request's `mode`.
enum Mode { kFree = 1, kDiamonds = 2, kOrder = 3 };
inline constexpr int kBatch = 10;

/// Whether the next recruit of that id costs nothing.
bool isFree(RecruitId id);
/// Diamonds for one middle or senior recruit, discounted where the VIP level and the day allow.
int onceDiamonds(RecruitId id);
/// Diamonds for ten senior recruits, less the discount of one.
int tenDiamonds();
/// The recruit orders held for that id.
int ordersHeld(RecruitId id);
/// The gold that a recruit of that kind brings, all its recruits together.
int goldOf(CaptainData::RecruitType kind);

/// Records the kind, then asks the server.
void send(CaptainData::RecruitType kind, RecruitId id, Mode mode, bool ten);

// The recruits that the shop's commander page starts, after their checks; false when nothing was sent.

/// Free once a day, else for diamonds.
bool recruitMiddle();
/// For an ace recruit order.
bool recruitAce();

}  // namespace zorvy::RecruitOffers
