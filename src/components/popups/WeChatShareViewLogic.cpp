/*
 * Offers a share button with a line on what sharing earns, worded by whether the player has shared
 * before. The button only posts an event and leaves the view open.
 */
#include "components/popups/WeChatShareViewLogic.h"

#include <fmt/format.h>

#include "core/Lang.h"
#include "core/events/SdkEvents.h"
#include "model/player/PlayerData.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {

namespace {
constexpr int kFirstShareDiamonds = 100;
constexpr std::int64_t kDailyGoldPerLevel = 1000;
}  // namespace

WeChatShareViewLogic::WeChatShareViewLogic() : ViewBaseLogic("ShareView", SECOND_LYAER) {}

void WeChatShareViewLogic::onOpen() {
    closeOnClick("Button_close");
    onClick("Button_1", [] { postEvent(event::WECHAT_SHARE{}); });

    const PlayerData& player = PlayerData::get();
    const TextPiece diamonds{fmt::format("{}{}", kFirstShareDiamonds, getLang("钻石")), Color::rgb(0xFA7E32)};
    // Grows with the level: at level 30 it reads 30000. The constant's type makes the product
    // 64-bit.
    const TextPiece gold{fmt::format("{}{}", kDailyGoldPerLevel * player.level, getLang("金币")), Color::rgb(0xFFFF00)};
    if (player.firstwechatshare) {
        CCX::transformTextWithParams(text("Text_3"), getLang("每日首次分享获得%s！"), {gold});
    } else {
        // The pieces fill the %s marks in order, so diamonds must come before gold.
        CCX::transformTextWithParams(text("Text_3"), getLang("首次分享获得%s，每日首次分享获得%s！"), {diamonds, gold});
    }
}

}  // namespace zorvy
