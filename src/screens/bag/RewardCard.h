// How the bag's rows and dialogs show one reward.
#pragma once

#include "base/Color.h"
#include "model/player/Rewards.h"

namespace zorvy {

class ViewBaseLogic;

/// Fills the view's "icon", "txt_name", "txt_count" and "txt_desc". A count of 0 is not shown.
void showRewardCard(ViewBaseLogic& view, const DropInfo& info, bool sparkle);

/// The colour of a reward's name among the results of many boxes, and among the contents of a gift.
Color boxResultColor(const DropInfo& info);
Color giftContentColor(const DropInfo& info);

}  // namespace zorvy
