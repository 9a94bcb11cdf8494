/*
 * Fills in a score bar in two separate passes. The initial pass, run by the constructor, words the
 * two tiers, picks one of two loading bars and places the middle mark; later passes change only
 * the counter and the fill. Both go through updateProgress(), which keeps the record so that
 * setScore() can build on it.
 */
#include "components/activity/LimitActivityScroeProgress.h"

#include <algorithm>
#include <cstdint>

#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// The kinds of bar, which choose the wording.
constexpr int kShipsSunk = 4;
constexpr int kGeneralsGlory = 5;
constexpr int kFlowers = 11;
constexpr int kHighTierFontSize = 16;
constexpr std::string_view kHighTierColour = "15FF00";

// Kinds 1 to 5 and 11 show LoadingBar_1, and other kinds show LoadingBar_2.
bool hasOwnBar(int kind) {
    return (kind >= 1 && kind <= kGeneralsGlory) || kind == kFlowers;
}

// The caller fills the text with middleScore and then middleScore2, so a new wording must take
// them in that order.
std::string middleTierKey(int kind) {
    switch (kind) {
        case kShipsSunk: return "bombard_more_sink%s/%s艘";
        case kFlowers: return "献花%s/%s次";
        case kGeneralsGlory: return "mjfy_score_tip1";
        default: return "积分达到%s/%s";
    }
}

std::string highTierKey(int kind) {
    switch (kind) {
        case kShipsSunk: return "bombard_one_sink%s艘";
        case kFlowers: return "献花%s次";
        case kGeneralsGlory: return "mjfy_score_tip2";
        default: return "积分达到%s";
    }
}

}  // namespace

LimitActivityScroeProgress::LimitActivityScroeProgress(Node& bar, const Record& record)
    : bar_(&bar),
      middleFormat_(bar_->child<Label>("Text_1").getString()),
      highFormat_(bar_->child<Label>("Text_2").getString()) {
    // This pass leaves the counter and the fill as the layout has them, so a score appears only
    // with the first later update. The label texts are saved before it because it overwrites them.
    updateProgress(record, true);
}

void LimitActivityScroeProgress::updateProgress(const Record& record, bool isInit) {
    record_ = record;
    if (!isInit) {
        auto& progress = bar_->child<Label>("Text_progress_num");
        progress.setString(fmt::format("{}/{}", record.curScore, record.highScore));
        // In 64 bits, so that any score that the server sends fills the bar without overflowing.
        const std::int64_t share = record.highScore > 0 ? std::int64_t{record.curScore} * 100 / record.highScore : 0;
        // The division rounds down, so 199 of 200 gives 99 and the bar is full only at the full
        // score. 250 of 200 gives 125, which is cut to 100.
        const int percent = static_cast<int>(std::clamp<std::int64_t>(share, 0, 100));
        // Both bars get the fill, so this pass need not know which one the kind made visible.
        for (const char* name : {"LoadingBar_1", "LoadingBar_2"}) {
            bar_->child<ProgressBar>(name).setPercent(static_cast<float>(percent));
        }
        return;
    }

    const int kind = record.activityType;
    const std::string middle = getLang(middleTierKey(kind), record.middleScore, record.middleScore2.value_or(0));
    bar_->child<Label>("Text_1").setString(BroadcastManager::concatStr(middleFormat_, {middle}));

    auto& high = bar_->child<Label>("Text_2");
    TextPieces pieces = BroadcastManager::formateContent(
        highFormat_, {std::string(kHighTierColour)}, {getLang(highTierKey(kind), record.highScore)}, palette::white);
    for (TextPiece& piece : pieces) piece.size = kHighTierFontSize;
    CCX::transformTextWithKVs(high, pieces);

    bar_->child("LoadingBar_1").setVisible(hasOwnBar(kind));
    bar_->child("LoadingBar_2").setVisible(!hasOwnBar(kind));

    // The mark stands where the middle tier lies along the bar; without a full score there is nowhere to put it.
    Node& background = bar_->child("bg_loading");
    Node& mark = bar_->child("activity1_jindutiao_icon");
    mark.setVisible(record.highScore > 0);
    if (record.highScore > 0) {
        const Rect track = background.getBoundingBox();
        // With a middle score of 30 out of 120, on a track that starts at 10 and is 200 wide, the
        // mark stands at 60. A middle score above the high one is held at the right end.
        const float share = static_cast<float>(record.middleScore) / static_cast<float>(record.highScore);
        mark.setPositionX(track.x + track.width * std::min(share, 1.f));
    }
}

void LimitActivityScroeProgress::setScore(int score, int highScore) {
    // Starts from a copy of the last record, because updateProgress() stores the whole record and
    // the kind and middle scores must survive.
    Record record = record_;
    record.curScore = score;
    record.highScore = highScore;
    updateProgress(record, false);
}

}  // namespace zorvy
