#include "app/debug/TempIAPLogic.h"

#include <set>

#include "base/Clock.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "protocol/system.pb.h"

namespace zorvy {
namespace {

/// By tier, from 1.
constexpr std::array kPrices{"6", "30", "98", "198", "328", "648"};
constexpr double kPause = 30;
/// By tier, from the middle of the window: below the two rows of the debug menu, which stays open above the panel.
constexpr Vec2 kPlaces[] = {{120, -200}, {-120, -200}, {120, -100}, {-120, -100}, {120, 0}, {-120, 0}};

/// Outlasts the screen.
struct SentBroadcasts : Service<SentBroadcasts> {
    double lastTime = 0;
    std::set<int> tiers;
};

void requestBroadcast(int tier) {
    SentBroadcasts& sent = SentBroadcasts::get();
    const double now = Clock::get().now();
    const double waited = std::ceil(now - sent.lastTime);
    if (waited < kPause) return showTips(getLang("那么着急干嘛，休息%d秒钟！", kPause - waited));
    if (!sent.tiers.insert(tier).second) return showTips(getLang("这个你点过了已经，别再点了！"));
    sent.lastTime = now;
    showTips(std::to_string(tier));
    pb::DceFakeBroadcast request;
    request.set_id(tier);
    sendRequest(request);
}

}  // namespace

void TempIAPLogic::onOpen() {
    closeSoonOnClick("btn_close");
    for (int i = 0; i < std::ssize(kPrices); ++i) {
        addChoice(kPrices[i], winCenter() + kPlaces[i], [i] { requestBroadcast(i + 1); });
    }
}

}  // namespace zorvy
