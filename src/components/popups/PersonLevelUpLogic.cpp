/*
 * Fills the level-up view from PlayerData and the level table: the two levels, the oil before and
 * after, up to three new features and the next level that opens something. Closing by the player
 * first goes through onDismissed, which reports to the tutorial and may post a battle speed event;
 * onClose then posts the guide event, runs the callback and clears the flag that beTop may have
 * set in PveData.
 */
#include "components/popups/PersonLevelUpLogic.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Tutorial.h"
#include "core/events/BattlePlaybackEvents.h"
#include "core/events/GuideEvents.h"
#include "engine/layout/Layout.h"
#include "model/modes/PveData.h"
#include "model/player/PlayerData.h"
#include "protocol/system.pb.h"
#include "tables/PlayerTables.h"

namespace zorvy {
namespace {

constexpr std::size_t kFeatureSlots = 3;
constexpr int kFastBattlesLevel = 25;

// The tutorial records the closing of the first five of these popups.
constexpr int kFirstRecordedLevel = 2;
constexpr int kLastRecordedLevel = 6;

}  // namespace

PersonLevelUpLogic::PersonLevelUpLogic(const route::PersonLevelUp& options)
    : LevelUpPopup("common/PersonLevelupView", options.callback, {"LvUp_02", {-45, 50}, "img_point"}) {}

void PersonLevelUpLogic::beTop() {
    if (Tutorial::get().isCloseSweepSelectView()) PveData::get()._levelUpViewIsTrue = true;
}

void PersonLevelUpLogic::UpdateList() {
    const int level = PlayerData::get().level;
    // Widened before the subtraction, so that even the lowest int cannot overflow.
    text("Text_level_1").setString(std::to_string(std::int64_t{level} - 1));
    text("Text_level_2").setString(std::to_string(level));
    showOil(level);

    const LevelDataTemplate& row = LevelDataTemplate::findOrBlank(level);
    showFeatures(row);
    const LevelDataTemplate& next = LevelDataTemplate::findOrBlank(row.nextFunction);
    // A nextFunction of 0 means that nothing more opens, so the panel is hidden; its texts are
    // still filled in from whatever row the lookup gave.
    node("Panel_9").setVisible(row.nextFunction != 0);
    text("Text_30").setString(getLang("%d级开启：", next.level));
    text("Text_31").setString(fmt::format("{}", fmt::join(next.desc, "、")));
    reflow(getView());
    // Has to follow reflow, as it shifts the two nodes from where they stand by then.
    if (row.desc_img.size() == 2) spreadTwoFeatures();
}

// Two features stand at a fifth and four fifths of the way between where the first and the third of three would.
void PersonLevelUpLogic::spreadTwoFeatures() {
    Node& first = node("new_1");
    Node& second = node("new_2");
    // Measured before either node moves. With the nodes at 100 and 200 the pitch is 100, and they
    // go to 90 and 210: the gap grows to 120 about the same middle.
    const float pitch = second.getPosition().x - first.getPosition().x;
    first.setPositionX(first.getPosition().x - pitch / 10);
    second.setPositionX(second.getPosition().x + pitch / 10);
}

void PersonLevelUpLogic::showOil(int level) {
    // Figures from the server are wide of the table's in either direction.
    const std::int64_t oil = PlayerData::get().oil;
    // The gain is taken from the row of the level just left, and the clamp keeps that row from
    // going below 0. Oil of 120 with a restore of 50 shows 70 before; oil of 30 would give -20,
    // and the row is hidden.
    const std::int64_t before = oil - LevelDataTemplate::findOrBlank(std::max(level, 1) - 1).oilRestore;
    text("Text_oil_1").setString(std::to_string(before));
    text("Text_oil_2").setString(std::to_string(oil));
    node("row_oil").setVisible(before >= 0);
}

void PersonLevelUpLogic::showFeatures(const LevelDataTemplate& row) {
    // More pictures than slots count as none: four hide the whole panel rather than show the first
    // three.
    const std::size_t count = row.desc_img.size() <= kFeatureSlots ? row.desc_img.size() : 0;
    node("P_LV_4").setVisible(count > 0);
    for (std::size_t i = 0; i < kFeatureSlots; ++i) {
        node(fmt::format("new_{}", i + 1)).setVisible(i < count);
        if (i >= count) continue;
        image(fmt::format("pic_new_{}", i + 1)).setPicture(row.desc_img[i]);
        // A picture without a matching description gets an empty caption instead of reading past
        // the end of the list.
        text(fmt::format("text_new_{}", i + 1)).setString(i < row.desc.size() ? row.desc[i] : "");
    }
}

void PersonLevelUpLogic::onDismissed() {
    const int level = PlayerData::get().level;
    if (level >= kFirstRecordedLevel && level <= kLastRecordedLevel) {
        pb::DceGuide record;
        // Relies on the steps being numbered in a row: level 2 gives StatisticsLevelUp_1 itself,
        // level 6 the step four after it.
        record.set_step(GuideType::StatisticsLevelUp_1 + level - kFirstRecordedLevel);
        sendRequest(record, {.onlySend = true});
    }
    if (level == kFastBattlesLevel) postEvent(event::SetBattleSpeed{});
}

void PersonLevelUpLogic::onClose() {
    postEvent(event::Guide_Wanna{{GuideType::ViewCtrl_CloseView_19, GuideType::ViewCtrl_CloseView_22,
                                  GuideType::ViewCtrl_CloseView_20, GuideType::ViewCtrl_CloseView_Reserve}});
    LevelUpPopup::onClose();
    // Comes after the base class has run the callback, so the flag is not cleared before that.
    PveData::get()._levelUpViewIsTrue = false;
}

}  // namespace zorvy
