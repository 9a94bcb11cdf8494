// The gift that each VIP level may buy.
#pragma once

#include <vector>

namespace zorvy {

struct VipGiftBlingBlingTemplate;

namespace VipData {

/// In display order; none for a level without a gift.
std::vector<const VipGiftBlingBlingTemplate*> getGiftDataByLv(int lv);
/// Whether a reward with this template id, of whatever kind, is shown with a sparkle.
bool isShowBlingByItemID(int itemID);

}  // namespace VipData
}  // namespace zorvy
