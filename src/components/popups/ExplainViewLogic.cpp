/*
 * Shows a topic's title and text from the explain table, with live values put into the text where
 * the topic has any. Callers come in through onShow, which sends the camp war topics to their own
 * screen when that can be opened and otherwise opens this popup.
 */
#include "components/popups/ExplainViewLogic.h"

#include <fmt/format.h>

#include "core/BroadcastManager.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/ServerConfig.h"
#include "core/Utils.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "routes/PlayerRoutes.h"
#include "tables/ItemTables.h"
#include "tables/TextTables.h"

namespace zorvy {
namespace {

constexpr float kLineSpacing = 4;

// A record whose parameters are "2|7" names item 1072; "1|2" names 1071, as does a missing record.
// If the item table lacks the row, a general word takes its place.
std::string tradeItemName() {
    constexpr int kSecondTheme = 2;
    constexpr int kFirstItem = 1071;
    constexpr int kSecondItem = 1072;
    const auto* exchange = LimitActivityData::get().settledRecord(ActivityType::TYPE_TreasureExchange);
    // The first parameter, and not the first that is a number.
    const auto fields = exchange ? split(exchange->para(), '|') : std::vector<std::string>();
    const bool second = !fields.empty() && toNumber(fields.front()) == kSecondTheme;
    const ItemTemplate* item = ItemTemplate::find(second ? kSecondItem : kFirstItem);
    return item ? item->name : getLang("吊坠");
}

/// What fills the places of the topic's text.
std::vector<std::string> valuesOf(int topic) {
    // It is a double so that the division keeps fractions: 15,000 gold reads as 1.5 and not 1.
    constexpr double kMyriad = 10'000;
    if (topic == EXPLAIN_ID::TRADE) return {tradeItemName()};
    if (topic != EXPLAIN_ID::RED_PAPER_FLY) return {};
    return {"20%", fmt::format("{}{}", LimitActivityManager::get().MAX_REDPAPER_GOLD / kMyriad, getLang("万"))};
}

}  // namespace

ExplainViewLogic::ExplainViewLogic(int topic) : ViewBaseLogic("common/playDesLayer", SECOND_LYAER), topic_(topic) {}

void ExplainViewLogic::onShow(int topic) {
    const bool campWar = topic == EXPLAIN_ID::CAMP_WAR || topic == EXPLAIN_ID::GLOBAL_CAMP_WAR;
    // When the route cannot be opened, the camp war topics fall through to the ordinary popup.
    if (campWar && canOpen<route::CampWarExplain>()) return open(route::CampWarExplain{topic});
    openScreen<ExplainViewLogic>(topic);
}

void ExplainViewLogic::onOpen() {
    closeOnClick();
    const ExplainTemplate* row = ExplainTemplate::find(topic_);
    text("txt_title").setString(row ? row->title : "no title");
    Label& content = text("txt_content");
    // With the flag set, the label keeps the spacing it already has.
    if (!ServerConfig::get().IOS_REVIEW) content.setLineSpacing(kLineSpacing);
    // A topic without a row still opens, with placeholder words.
    content.setString(row ? BroadcastManager::concatStr(row->content, valuesOf(topic_)) : "no content");
}

}  // namespace zorvy
