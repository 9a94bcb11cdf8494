/*
 * Shows the five seas, the prices and the exploration buttons, and what an exploration found. A
 * press checks the VIP level and sends the request; nothing changes on the screen until events
 * answer. Finds arrive singly or as a batch and both go to showFound(), while new medal or player
 * data redraws the current sea, the count and the buttons through onRefresh(). One list of kinds
 * drives both the wiring and the brightness of the buttons.
 */
#include "screens/medal/MedalExploreViewLogic.h"

#include "components/frame/BaseInfoHelper.h"
#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/MedalEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/gear/MedalData.h"
#include "model/player/PlayerData.h"
#include "protocol/medal.pb.h"
#include "tables/MedalTables.h"

namespace zorvy {
namespace {

// The names and tints below share one index from 0 to 4; the layout's nodes and the price table
// count the same seas from 1 to 5.
constexpr int kScenes = 5;
constexpr const char* kSceneNames[kScenes] = {"白色海域", "绿色海域", "蓝色海域", "紫色海域", "橙色海域"};
constexpr Color kSceneTints[kScenes] = {
    {0xD8, 0xD8, 0xD8}, {0x5F, 0xCF, 0x6A}, {0x4A, 0x9B, 0xEA}, {0xB2, 0x66, 0xE0}, {0xF2, 0x9B, 0x35}};

/// The lowest VIP level of a batch, or none when every player may.
std::optional<int> vipNeeded(MedalExploration kind) {
    // A level that is not set counts as 0, which a player at VIP 0 already meets. Kinds outside
    // the four cases have no condition at all.
    const MedalVipUnlocks& unlocks = MedalData::get().getVipUnlockList();
    switch (kind) {
        case MedalExploration::GoldTen: return unlocks.goldTen.value_or(0);
        case MedalExploration::GoldFifty: return unlocks.goldFifty.value_or(0);
        case MedalExploration::GoldFiveHundred: return unlocks.goldFiveHundred.value_or(0);
        case MedalExploration::DiamondFifty: return unlocks.diamondFifty.value_or(0);
        default: return std::nullopt;
    }
}

// Gold kinds first, then diamond. A kind added to either array also needs its button in the
// layout, since onOpen() and onRefresh() look up one for each.
std::vector<MedalExploration> allKinds() {
    std::vector<MedalExploration> kinds(std::begin(MedalManager::EXPLORE_INDEX_GOLD),
                                        std::end(MedalManager::EXPLORE_INDEX_GOLD));
    kinds.insert(kinds.end(), std::begin(MedalManager::EXPLORE_INDEX_DIAMOND),
                 std::end(MedalManager::EXPLORE_INDEX_DIAMOND));
    return kinds;
}

// The name joins the currency and the kind's number: a kind of value 3 outside the diamond array
// gives btn_gold_3.
std::string buttonOf(MedalExploration kind) {
    const bool diamond = indexOf(MedalManager::EXPLORE_INDEX_DIAMOND, kind).has_value();
    return fmt::format("btn_{}_{}", diamond ? "diamond" : "gold", static_cast<int>(kind));
}

}  // namespace

MedalExploreViewLogic::MedalExploreViewLogic(const route::MedalExplore&)
    : ViewBaseLogic("medal/MedalExplore", BASE_II_LYAER) {}

void MedalExploreViewLogic::initEventListener() {
    registerEventListener<event::MedalListUpdate>([this] { refreshView(); });
    registerEventListener<event::UserDataUpdate>([this] { refreshView(); });
    // A single find is wrapped in a list of one, so it is drawn the same way as a batch.
    registerEventListener<event::Medal_Explore_One>(
        [this](const event::Medal_Explore_One& found) { showFound({found.templateId}); });
    registerEventListener<event::MedalExplor>([this](const event::MedalExplor& found) {
        showFound({found.reply->medallist().begin(), found.reply->medallist().end()});
    });
}

void MedalExploreViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "勋章探索");
    for (const MedalExploration kind : allKinds()) onClick(buttonOf(kind), [this, kind] { explore(kind); });
    for (int scene = 0; scene < kScenes; ++scene) {
        Node& place = node(fmt::format("scene_{}", scene + 1));
        place.child<Label>("txt_scene_name").setString(getLang(kSceneNames[scene]));
        place.child<Sprite>("img_scene").setColor(kSceneTints[scene]);
    }
    text("txt_rule")
        .setString(
            getLang("金币探索每次按当前海域收费，成功则前往下一海域，否则回到白色海域；钻石探索直接搜寻紫色海域。"));
    // Hidden until the first result; showFound() then decides between the row and the text.
    node("row_found").setVisible(false);
    // The scene comes with the medal list, which the server sends unasked whenever it changes.
    refreshView();
}

void MedalExploreViewLogic::explore(MedalExploration kind) {
    // The level is tested at the press as well, because onRefresh() only dims the button. At VIP
    // 3, a batch that needs 5 shows the tip and sends nothing.
    if (const std::optional<int> vip = vipNeeded(kind); vip && PlayerData::get().viplevel < *vip) {
        return showTips(getLang("VIP%d开启", *vip));
    }
    MedalData::get().sendExplor(kind);
}

// Equal medals are merged into one reward in the order of their first appearance: 7, 9, 7 becomes
// 7 twice and 9 once. An empty result shows the text instead of the row.
void MedalExploreViewLogic::showFound(const std::vector<int>& medalids) {
    std::vector<Reward> rewards;
    for (const int id : medalids) {
        const auto same = std::ranges::find(rewards, id, &Reward::id);
        // The cast to void gives both branches the same type, as push_back() returns nothing.
        same == rewards.end() ? rewards.push_back({RewardKind::Medal, id, 1}) : void(++same->count);
    }
    node("txt_found").setVisible(rewards.empty());
    node("row_found").setVisible(!rewards.empty());
    showRewards(node("row_found"), rewards);
}

void MedalExploreViewLogic::onRefresh() {
    const MedalData& data = MedalData::get();
    // Keeps the index inside the arrays whatever the model holds: a scene of 5 is drawn as the
    // last one, 4.
    const int scene = std::clamp(data.GetCurScene(), 0, kScenes - 1);
    text("txt_scene").setString(getLang("当前海域：%s", getLang(kSceneNames[scene])));
    for (int index = 0; index < kScenes; ++index) {
        Node& place = node(fmt::format("scene_{}", index + 1));
        place.setScale(index == scene ? 1.15f : 1.f);
        place.setOpacity(index == scene ? 255 : 130);
    }
    // The table counts from 1, so scene 0 reads row 1. A missing row shows a price of 0.
    const MedalsalvageDataTemplate* row = MedalsalvageDataTemplate::find(scene + 1);
    text("txt_gold_price").setString(getLang("金币探索：每次%s金币", formatNum(row ? row->cost : 0)));
    text("txt_diamond_price").setString(getLang("钻石探索：每次%d钻石", MedalManager::EXPLORE_DIAMOND_PRICE));
    text("txt_count").setString(getLang("勋章：%d/%d", data.GetMaxNum(), MedalManager::MEDAL_NUMBER_MAX));
    for (const MedalExploration kind : allKinds()) {
        const std::optional<int> vip = vipNeeded(kind);
        // Repeated on each refresh, so a risen VIP level brightens the buttons while the screen is
        // open.
        button(buttonOf(kind)).setBright(!vip || PlayerData::get().viplevel >= *vip);
    }
}

}  // namespace zorvy
