/*
 * Fills the ranking rows of several draw activities, all on the same layout. Each fill sets the
 * place, the name, the score and the colours anew, so a row can be given another player without
 * keeping traces of the last. The row classes differ in how they recognise the player's own row:
 * two compare the uid, one compares the rank.
 */
#include "screens/limitActivity/DrawRankRows.h"

#include "core/BroadcastManager.h"
#include "model/activity/LuckActivities.h"
#include "model/player/PlayerData.h"

namespace zorvy {
namespace {

constexpr int kMedals = 3;
constexpr Color kWolfOwnRow{0, 214, 18};
constexpr Color kTankOwnRow{0, 220, 86};
constexpr Color kCaptainOwnRow{0, 187, 83};

std::string scoreOf(std::string_view format, int score) {
    return BroadcastManager::concatStr(format, {std::to_string(score)});
}

}  // namespace

// Rank 2 leaves the number empty and shows pic_rank_2 alone; rank 7 shows "7" and no medal. A rank
// of 0 shows neither.
void showRankPlace(ViewBaseLogic& row, int rank) {
    row.text("Text_rank").setString(rank > kMedals ? std::to_string(rank) : "");
    for (int medal = 1; medal <= kMedals; ++medal)
        row.node(fmt::format("pic_rank_{}", medal)).setVisible(medal == rank);
}

LA_WolfCaveNode::LA_WolfCaveNode(std::string scoreFormat)
    : ViewBaseLogic("limitActivity/LimitActivity_LimitShipRankNode"), scoreFormat_(std::move(scoreFormat)) {}

void LA_WolfCaveNode::UpdateInfo(const pb::RankPlayer& row, int) {
    // Must come before the score is written, which replaces the placeholder in the layout's text.
    // Later fills use the stored format.
    if (scoreFormat_.empty()) scoreFormat_ = text("Text_points").getString();
    showRankPlace(*this, row.rank());
    text("Text_name").setString(row.name());
    text("Text_points").setString(scoreOf(scoreFormat_, row.score()));
    const Color colour = row.uid() == PlayerData::get().userid ? kWolfOwnRow : palette::white;
    text("Text_name").setColor(colour);
    text("Text_points").setColor(colour);
}

LA_LimitTankRankNode::LA_LimitTankRankNode(OpType opType)
    : ViewBaseLogic("limitActivity/LimitActivity_LimitShipRankNode"), opType_(opType) {}

void LA_LimitTankRankNode::Update(const pb::RankPlayer& row) {
    if (scoreFormat_.empty()) scoreFormat_ = text("Text_points").getString();
    rank_ = row.rank();
    showRankPlace(*this, rank_);
    text("Text_name").setString(row.name());
    text("Text_points").setString(scoreOf(scoreFormat_, row.score()));
    const LuckActivities& draws = LuckActivities::get();
    const int ownRank = opType_ == kArsenal ? draws._arsenalData.rank() : draws._limitTankData.rank();
    // A player without a rank has 0 here, and the first test keeps a row that also has rank 0 from
    // being coloured as his.
    updateBG(ownRank > 0 && ownRank == rank_);
}

void LA_LimitTankRankNode::updateBG(bool isSelect) {
    // White is set explicitly, so that a row loses the highlight when it passes to another player.
    const Color colour = isSelect ? kTankOwnRow : palette::white;
    text("Text_name").setColor(colour);
    text("Text_points").setColor(colour);
}

LA_LimitCaptainRankViewLogic::LA_LimitCaptainRankViewLogic()
    : ViewBaseLogic("limitActivity/LimitActivity_LimitShipRankNode") {}

void LA_LimitCaptainRankViewLogic::UpdateInfo(const pb::RankPlayer& row, int) {
    if (scoreFormat_.empty()) scoreFormat_ = text("Text_points").getString();
    showRankPlace(*this, row.rank());
    text("Text_name").setString(row.name());
    text("Text_points").setString(scoreOf(scoreFormat_, row.score()));
    const Color colour = row.uid() == PlayerData::get().userid ? kCaptainOwnRow : palette::white;
    // The place number is coloured here too, unlike in the other rows.
    for (const char* name : {"Text_rank", "Text_name", "Text_points"}) text(name).setColor(colour);
}

}  // namespace zorvy
