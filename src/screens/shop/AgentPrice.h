#pragma once

#include "model/player/AgentDraw.h"

namespace zorvy {

class Node;

/// Fills a `<price>` of "shop/kit" with what the next dispatch costs.
void showAgentPrice(Node& price, const AgentDraw::Offer& offer);

}  // namespace zorvy
