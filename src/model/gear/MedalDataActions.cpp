// Exploring for medals, and the replies to what the medal screens ask.
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "core/events/MedalEvents.h"
#include "model/gear/GearReplies.h"
#include "model/gear/MedalData.h"
#include "model/player/TaskData.h"

namespace zorvy {
namespace {

// Words the exploration's own codes, which run both above and below 0. Code 2 opens the payment
// dialog instead of a toast, and 5 and -4 share one text.
void showExplorationFailure(int code) {
    switch (code) {
        case 1: return showTips(getLang("探宝令不足"));
        case 2: return showPayDlg();
        case 3: return showTips(getLang("四级场景无法高级探宝"));
        case 4: return showTips(getLang("vip等级不足"));
        case 5:
        case -4: return showTips(getLang("勋章数量已达上限"));
        case -1: return showTips(getLang("场景不满足"));
        case -2: return showTips(getLang("金币不足"));
        case -3: return showTips(getLang("探索失败"));
        // Only the codes below 0 have a general text: one above 0 that has no words refuses in silence.
        default:
            // A code of -7 shows the general text followed by "-7".
            if (code < 0) showTips(getLang("勋章探索返回") + std::to_string(code));
            return;
    }
}

// A single find and a batch go to different listeners. The switch has no default, so a kind
// outside the enum, which a cast from the reply can produce, announces nothing.
void announceFinds(const pb::DseMedal& reply, MedalExploration kind) {
    switch (kind) {
        case MedalExploration::GoldOnce:
        case MedalExploration::DiamondOnce:
            // Without a medal in the list there is nothing to show, and reading entry 0 would be
            // out of range.
            if (reply.medallist().empty()) break;
            // Posted before the find itself, so the close request goes out ahead of the new
            // result.
            postEvent(event::Medal_Diamond_one_Close{});
            postEvent(event::Medal_Explore_One{reply.medallist(0)});
            break;
        case MedalExploration::GoldTen:
        case MedalExploration::GoldFifty:
        case MedalExploration::GoldFiveHundred:
        case MedalExploration::DiamondTen:
        case MedalExploration::DiamondFifty:
            // The event carries a pointer to the reply, not a copy, so a listener that needs the
            // finds later must copy them.
            postEvent(event::MedalExplor{&reply});
            postEvent(event::Medal_LocatingScene{});
            break;
    }
}

/// For the replies whose codes above 0 are worded by the code alone.
bool refusedWithCode(const char* prefix, int code) {
    // With no keys given, the fallback text is what shows: prefix "Dse_RemouldMedal" and code 3
    // give "Dse_RemouldMedal3". A code below 0 shows nothing but still returns true, which keeps
    // callers from reporting success.
    return toastIfRefused(code, {}, aboveZero(code, prefix + std::to_string(code)));
}

}  // namespace

void MedalData::reqInitData() {
    sendRequest(pb::DceMedalList{});
}

void MedalData::sendExplor(MedalExploration kind) {
    // Asked before the general check, so that a store full of experience medals brings the offer
    // to combine them and not just a refusal.
    if (judgeExpMedalIsFull()) return;
    const MedalManager::Verdict verdict = MedalManager::CanExplor(kind);
    if (verdict.isErr) return showTips(verdict.errInfo);
    // Noted only after both checks pass, so an attempt that was never sent does not replace the
    // kind that a waiting reply may need.
    explorationAsked_ = kind;
    pb::DceMedal request;
    request.set_type(static_cast<int>(kind));
    sendRequest(request);
}

bool MedalData::judgeExpMedalIsFull() {
    const auto experience = getExpMedalIsFull();
    if (!experience) return false;
    // The exchange is sent only if the player confirms. The function returns true right away in
    // either case, so the exploration that led here is dropped and has to be started again.
    askToConfirm(getLang("勋章仓库已被经验勋章占满，是否将共计%d点经验合成为更高级的经验勋章？", *experience),
                 [] { sendRequest(pb::DceExpMedalExchange{}); });
    return true;
}

void MedalData::onDseMedal(const pb::DseMedal& reply) {
    if (reply.res() != 0) return showExplorationFailure(reply.res());
    // The reply's own type wins; the remembered one fills in when the reply leaves it out.
    const MedalExploration kind = reply.has_type() ? static_cast<MedalExploration>(reply.type()) : explorationAsked_;
    announceFinds(reply, kind);
    // The daily mission advances by the explorations that the kind stands for, not by the number
    // of medals found.
    const int explorations = MedalManager::explorationCount(kind);
    TaskData::get().changeMissionData(DailyMission::MedalExplore, explorations);
}

void MedalData::onDseMedalEat(const pb::DseMedalEat& reply) {
    // A refusal leaves the picked medals as they are, so the player can correct the choice.
    if (toastIfRefused(reply.res(), {"非法勋章", "等级已满", "玩家等级不足", "超出上限", "列表有非法勋章", "未知错误",
                                     "被吞噬的勋章已改造过"})) {
        return;
    }
    showTips(getLang("勋章升级成功"));
    // Cleared before the event, so that listeners redraw with an empty selection.
    resetSelectList(SelectList::Upgrade);
    postEvent(event::MedalEat{&reply});
}

void MedalData::onDseDecomposeMedal(const pb::DseDecomposeMedal& reply) {
    if (!refusedWithCode("Dse_DecomposeMedal", reply.res())) showTips(getLang("出售成功"));
}

void MedalData::onDseReductionMedal(const pb::DseReductionMedal& reply) {
    if (!refusedWithCode("Dse_ReductionMedal", reply.res())) showTips(getLang("还原成功"));
}

void MedalData::onDseRemouldMedal(const pb::DseRemouldMedal& reply) {
    if (refusedWithCode("Dse_RemouldMedal", reply.res())) return;
    showTips(getLang("改造成功"));
    // Posted only on success; a refusal has returned above.
    postEvent(event::Medal_Reform_Update{});
}

namespace {
// The request's type uses 0 for locking, the reverse of what a bool would give, so `lock` must not
// be passed on directly.
constexpr int kLock = 0;
constexpr int kUnlock = 1;
}  // namespace

void MedalData::reqLockMedal(const std::string& sid, bool lock) {
    // Remembered for the reply, which may come without a type.
    lockAsked_ = lock ? kLock : kUnlock;
    pb::DceLockMedal request;
    request.set_medalid(sid);
    request.set_type(lockAsked_);
    sendRequest(request);
}

void MedalData::onDseLockMedal(const pb::DseLockMedal& reply) {
    // A code past the texts is shown as it stands.
    const int code = reply.res();
    // Codes 1 to 3 have texts, 4 shows as "4", and a negative code refuses in silence.
    if (toastIfRefused(code, {"锁定失败", "已锁定的勋章，不可再锁定", "勋章已装备"},
                       aboveZero(code, std::to_string(code))))
        return;
    // Falls back on the request last sent when the reply has no type.
    showTips(getLang((reply.has_type() ? reply.type() : lockAsked_) == kLock ? "勋章已被锁定" : "勋章已解锁"));
}

void MedalData::onDseExpMedalExchange(const pb::DseExpMedalExchange& reply) {
    // Any other code ends here without a message.
    if (reply.res() == 0) showTips(getLang("合成经验勋章成功"));
}

}  // namespace zorvy
