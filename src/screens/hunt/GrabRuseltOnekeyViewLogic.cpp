/*
 * Reports a one-key hunt from a single reply. onReply either closes the screen on a failure or
 * passes the reply to Update, which lists the rewards, words the outcome and counts the robberies
 * towards the daily mission. What was spent is not read from the reply: it is the difference
 * between before_, taken as the hunt began, and the sources held now.
 */
#include "screens/hunt/GrabRuseltOnekeyViewLogic.h"

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/BattleEvents.h"
#include "core/events/GrabEvents.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/player/Lookup.h"
#include "model/player/TaskData.h"
#include "protocol/robbery.pb.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr int kComplete = 0;
// Matches the third name in onReply's list, the one for too few tokens.
constexpr int kOutOfTokens = 3;
constexpr int kRewardsInARow = 5;

std::string packsSpentText(std::int64_t packs, std::int64_t largePacks) {
    const std::string small = std::to_string(packs);
    const std::string large = std::to_string(largePacks);
    // Kinds that were not spent are left out: 2 and 0 name only the small packs, 0 and 1 only the
    // large. With 0 and 0 the small line is returned, but showSpending hides the label then.
    if (largePacks <= 0) return getLang("已消耗挑战令礼包*%s", small);
    if (packs <= 0) return getLang("已消耗挑战令大礼包*%s", large);
    return getLang("已消耗挑战令礼包*%s,挑战令大礼包*%s", small, large);
}

}  // namespace

GrabRuseltOnekeyViewLogic::GrabRuseltOnekeyViewLogic(const TokenSources& before, std::function<void()> onClosed)
    : HuntReportViewLogic("grabTreasure/GemMan_seriesauto"), before_(before), onClosed_(std::move(onClosed)) {}

void GrabRuseltOnekeyViewLogic::initEventListener() {
    registerEventListener<event::Battle_OnKeyGrab_Result>(
        [this](const event::Battle_OnKeyGrab_Result& result) { onReply(*result.reply); });
}

void GrabRuseltOnekeyViewLogic::onOpen() {
    // The base binds the closing buttons and starts the timer that frees the player if no reply
    // comes.
    HuntReportViewLogic::onOpen();
    rewards_ = make<TableViewLogic<Reward>>(
        *this, "Panel_list", "grabTreasure/RewardCell",
        [](ViewBaseLogic& cell, const Reward& reward, int) { itemIcon(cell.node("reward")).UpdateInfo(reward); },
        ListSettings{.slots = kRewardsInARow, .emptyNote = "txt_empty"});
}

void GrabRuseltOnekeyViewLogic::onReply(const pb::DseRobberyPiece& reply) {
    showTips(getLang(nthName(reply.res(), {"配表错误", "VIP等级不足", "挑战令不足", "错误的碎片id"})));
    // Running out of tokens still counts as a report when there are drops, since the robberies
    // before that point were fought. Any other code but 0 closes the screen.
    if (reply.res() == kComplete || (reply.res() == kOutOfTokens && reply.has_droplist())) return Update(reply);
    closeView();
}

void GrabRuseltOnekeyViewLogic::Update(const pb::DseRobberyPiece& reply) {
    allowClosing();
    node("Text_notice").setVisible(false);
    node("Panel_1").setVisible(true);
    const std::vector<Reward> rewards = toRewards(reply.droplist());
    // The hunted piece itself is told by the outcome line, not listed among the rewards.
    const std::optional<int> pieceID = GrabTreasureManager::get()._pieceID;
    std::vector<Reward> listed;
    for (const Reward& reward : rewards) {
        // With no hunted piece the optional is empty and equals no id, so every reward is listed.
        if (reward.id == pieceID) {
            _isFind = true;
        } else {
            listed.push_back(reward);
        }
    }
    // Counted before the next line moves the list away. Each listed reward stands for one robbery.
    const int robberies = static_cast<int>(listed.size());
    rewards_->reloadData(std::move(listed));
    // Looks at all rewards, not just the listed ones, so a reply that holds only the hunted piece
    // still gets its outcome line. With no rewards the mission is not advanced either.
    if (rewards.empty()) return;

    showOutcome(reply, robberies);
    showSpending();
    TaskData::get().changeMissionData(DailyMission::Robbery, robberies);
}

void GrabRuseltOnekeyViewLogic::leaveReport() {
    // A found piece also closes the list of opponents; otherwise only the end of the report is
    // told.
    if (_isFind) return closeView([] { postEvent(event::Grab_ClosePlunderView{}); });
    closeView([] { postEvent(event::Grab_PlunderResult_CloseView{}); });
}

void GrabRuseltOnekeyViewLogic::showOutcome(const pb::DseRobberyPiece& reply, int robberies) {
    const int pieces = reply.piecelist().droplist_size();
    // The values must match the %s of the chosen text in number and order. Code 3 with 2 pieces
    // takes both the times and the piece count; the other two texts take the times alone.
    TextPieces values{timesText(robberies)};
    const char* outcome = "寻宝%s终止，已获得全部碎片";
    if (reply.res() == kOutOfTokens && pieces > 0) {
        outcome = "寻宝%s终止，挑战令不足，已获得%s碎片";
        values.push_back({std::to_string(pieces) + getLang("个")});
    } else if (reply.res() == kOutOfTokens) {
        outcome = "寻宝%s终止，挑战令不足，未获得碎片";
    }
    CCX::transformTextWithParams(text("text_des2"), getLang(outcome), values);
}

void GrabRuseltOnekeyViewLogic::showSpending() {
    const TokenSources left = TokenSources::now();
    // Gifts drawn count upwards, so the old number is subtracted from the new; packs run down, so
    // theirs is the reverse: 5 before and 3 left make 2 spent. The wider type keeps the
    // subtraction from overflowing.
    const std::int64_t gifts = std::int64_t{left.giftsDrawn} - before_.giftsDrawn;
    node("Text_auto_receive").setVisible(gifts > 0);
    constexpr Color words{0xEF, 0xDF, 0xA3};
    constexpr Color count{0x00, 0xBB, 0x53};
    CCX::transformTextWithKVs(
        text("Text_auto_receive"),
        {{getLang("已领取并使用"), words}, {std::to_string(gifts), count}, {getLang("个好友赠送的挑战令"), words}});

    const std::int64_t packs = std::int64_t{before_.packs} - left.packs;
    const std::int64_t largePacks = std::int64_t{before_.largePacks} - left.largePacks;
    node("Text_auto_cost").setVisible(packs > 0 || largePacks > 0);
    text("Text_auto_cost").setString(packsSpentText(packs, largePacks));
}

}  // namespace zorvy
