/*
 * Lets the player pick one of three gifts or have the offer replaced. The offer itself stays in
 * LuckActivities and is read there on every redraw; the screen keeps only the picked slot and
 * whether its countdown runs. Opening requests the offer and hides what depends on it, and redraw
 * fills that in when the update event arrives. A pick is local until confirm sends it; confirm and
 * refreshOffer use the same request, told apart by its id, and onResult sorts the answers by their
 * code.
 */
#include "screens/limitActivity/LA_Thinksgb.h"

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/LimitActivityEvents.h"
#include "engine/input/Clickable.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/LuckActivities.h"
#include "model/player/PlayerData.h"
#include "protocol/activity_spending.pb.h"
#include "screens/limitActivity/DrawRecord.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

constexpr FrameRange kGlow{0, 80};
constexpr double kFlashSeconds = 0.5;
constexpr int kChosen = 0;
constexpr int kRefreshed = 1;
constexpr Color kLastDay{255, 0, 0};
constexpr Color kDays{0, 255, 0};
// Indexed by slot minus 1. The panel numbers run backwards, slot 1 having Panel_36 and slot 3
// Panel_34, so they are listed instead of being computed from the slot.
constexpr std::array kHighlights{"Panel_36", "Panel_35", "Panel_34"};

}  // namespace

LA_Thinksgb::LA_Thinksgb() : ViewBaseLogic("limitActivity/LimitActivity_thanksgb", BASE_II_LYAER) {}

void LA_Thinksgb::initEventListener() {
    registerEventListener<event::ThinksgbInfoUpdate>([this] { redraw(); });
    registerEventListener<event::ThinksgbUpdateSucc>(
        [this](const event::ThinksgbUpdateSucc& result) { onResult(*result.reply); });
}

void LA_Thinksgb::onOpen() {
    showActivityTitle(*this, ActivityType::TYPE_THINKSGB);
    sendRequest(pb::DceTomorrowGiveData{});
    for (int slot = 1; slot <= kSlots; ++slot) {
        // Names follow from the slot: slot 1 uses Panel_31 and takes its taps on Panel_148, slot 3
        // uses Panel_33 and Panel_150.
        node(fmt::format("img_xuanzhong{}", slot)).setVisible(false);
        node(fmt::format("Panel_{}", 30 + slot)).setVisible(false);
        onClick(fmt::format("Panel_{}", 147 + slot), [this, slot] { pick(slot); });
    }
    for (const char* name :
         {"txt_tishi", "btn_queren", "btn_shuaxin", "txt_jinbi", "txt_mianfei", "img_jinbi", "txt_time"})
        node(name).setVisible(false);
    text("txt_jinbi").setString(std::to_string(kRefreshGold));
    closeOnClick("btn_guanbi");
    onClick("btn_queren", [this] { confirm(); });
    onClick("btn_shuaxin", [this] { refreshOffer(); });
    playByName(kGlow, true);
}

// Slots count from 1 and the list from 0. An offer that has not arrived or is too short gives 0,
// which callers must treat as no gift.
int LA_Thinksgb::giftAt(int slot) const {
    const auto& gifts = LuckActivities::get().getThinksgbData().giftid();
    return slot >= 1 && slot <= gifts.size() ? gifts[slot - 1] : 0;
}

void LA_Thinksgb::redraw() {
    const pb::DseTomorrowGiveData& offer = LuckActivities::get().getThinksgbData();
    const int chosen = offer.chooseid();
    const bool open = chosen <= 0;
    node("txt_tishi").setVisible(!open);
    for (const char* name : {"btn_queren", "btn_shuaxin", "img_jinbi"}) node(name).setVisible(open);
    node("txt_mianfei").setVisible(open && offer.freeresh());
    node("txt_jinbi").setVisible(open && !offer.freeresh());
    // redraw runs after every pick and update, so the flag keeps a second timer from starting. The
    // direct call fills the label before the timer's first tick.
    if (!ticking_) {
        ticking_ = true;
        showTimeLeft();
        every(1, [this] { showTimeLeft(); });
        node("txt_time").setVisible(true);
    }

    for (int slot = 1; slot <= kSlots; ++slot) {
        Node& pickArea = node(fmt::format("Panel_{}", 147 + slot));
        setTouchEnabled(pickArea, open);
        const std::vector<Reward> rewards = giftRewards(giftAt(slot));
        // A slot that the offer leaves without a gift shows none, rather than the gift of an earlier offer.
        Node& holder = node(fmt::format("ProjectNode_{}", slot));
        if (!rewards.empty()) itemIcon(holder).UpdateInfo(rewards.front());
        holder.setVisible(!rewards.empty());

        Node& mark = node(fmt::format("img_xuanzhong{}", slot));
        Node& background = node(fmt::format("img_pn{}bg", slot));
        Node& highlight = node(kHighlights[slot - 1]);
        if (!open) {
            // The server names the chosen gift by id, not by slot. An empty slot gives 0 and
            // cannot match, because the chosen id is above 0 here.
            const bool isChosen = giftAt(slot) == chosen;
            for (Node* part : {&mark, &background, &highlight}) part->setVisible(isChosen);
        } else if (selectIndex_ <= 0) {
            // With nothing picked, each slot's background flashes for half a second while its
            // highlight stays on.
            mark.setVisible(false);
            background.setVisible(true);
            highlight.setVisible(true);
            // The frame goes only if the offer still waits for a pick: a slot picked meanwhile keeps its own.
            after(kFlashSeconds, [this, &background] {
                if (selectIndex_ <= 0 && LuckActivities::get().getThinksgbData().chooseid() <= 0)
                    background.setVisible(false);
            });
        } else {
            mark.setVisible(false);
            background.setVisible(slot == selectIndex_);
            highlight.setVisible(slot == selectIndex_);
        }
        node(fmt::format("Panel_{}", 30 + slot)).setVisible(true);
    }
}

void LA_Thinksgb::pick(int slot) {
    selectIndex_ = slot;
    redraw();
}

void LA_Thinksgb::confirm() {
    // A picked slot that holds no gift would send the refresh's id.
    const int gift = selectIndex_ > 0 ? giftAt(selectIndex_) : 0;
    // Reached both when no slot is picked and when the picked one is empty.
    if (gift <= 0) return showTips(getLang("thinksgb_select_no"));
    pb::DceTomorrowGive request;
    request.set_id(gift);
    sendRequest(request);
}

void LA_Thinksgb::refreshOffer() {
    // A free refresh skips the gold test; otherwise exactly 5000 gold is enough.
    if (!LuckActivities::get().getThinksgbData().freeresh() && PlayerData::get().gold < kRefreshGold)
        return showTips(getLang("金币不足"));
    pb::DceTomorrowGive request;
    // Id 0 asks for a new offer, while a positive id chooses that gift.
    request.set_id(0);
    sendRequest(request);
}

void LA_Thinksgb::onResult(const pb::DseTomorrowGive& reply) {
    // Must come before the comparisons: protobuf reads an unset number as 0 by default, which
    // would pass for kChosen.
    if (!reply.has_res()) return showTips(getLang("刷新失败"));
    if (reply.res() == kChosen) return showTips(getLang("thinksgb_select_succ"));
    if (reply.res() != kRefreshed) return showTips(getLang("刷新失败"));
    // The pick referred to the replaced offer. It is cleared before redraw, which then flashes the
    // new gifts as unpicked.
    selectIndex_ = 0;
    redraw();
    showTips(getLang("thinksgb_upSucc"));
}

void LA_Thinksgb::showTimeLeft() {
    const std::int64_t left = LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_THINKSGB);
    // Only a negative time closes the screen; at exactly 0 the label is still written.
    if (left < 0) return closeView();
    Label& label = text("txt_time");
    label.setString(getLang("剩余时间") + Time::gap(left, Time::GapForm::Full, Time::GapUnits::Words));
    // Red applies below one full day: 86399 seconds are red, 86400 are green.
    label.setColor(left < kSecondsPerDay ? kLastDay : kDays);
}

}  // namespace zorvy
