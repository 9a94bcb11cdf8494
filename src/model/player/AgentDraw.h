// The rules of the draw in which an agent is sent out for ships.
#pragma once

#include <cstdint>
#include <optional>

#include "tables/DrawTables.h"

namespace zorvy::AgentDraw {

inline constexpr int kBatch = 10;

/// How the next dispatch would be paid: the free one comes first, then tokens, then diamonds.
struct Offer {
    DrawPayment payment = DrawPayment::Token;
    Reward price{};
    /// For a token, that kind and its twin together.
    std::int64_t held = 0;
    bool discounted = false;

    bool isCovered() const { return held >= price.count; }
};

Offer offerOf(EngineerGrade grade, bool ten);

/// 0 while the free dispatch is there; nothing for a grade that has none.
std::optional<std::int64_t> secondsToFree(EngineerGrade grade);

/// Sends the request, or tells the player what is short.
void dispatch(EngineerGrade grade, bool ten);

}  // namespace zorvy::AgentDraw
