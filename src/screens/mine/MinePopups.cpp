/*
 * Holds the island's popups: the confirmation of an action, a two-button dialog, the panel for
 * tokens or yield, and the search radar. Their figures are read from MineData when they open, and
 * the token count again on Mine_Restore_token. The confirmation sends its request through MineData
 * from the callback of its own closing, while the dialog hands the caller's cbYes to its closing.
 * The member picker opened from the confirmation answers by event, not by a return value.
 */
#include "screens/mine/MinePopups.h"

#include <cmath>

#include "base/Color.h"
#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/MineEvents.h"
#include "engine/render/Blend.h"
#include "engine/render/Sprite.h"
#include "engine/timeline/Timeline.h"
#include "model/arena/MineData.h"
#include "protocol/gold_island.pb.h"
#include "screens/mine/MineHelperViewLogic.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/CountDownNode.h"

namespace zorvy {
namespace {

using Rules = MineManager::_CONST_VALUE;
using ACTION = MineManager::ACTION;
constexpr double kRadarSeconds = 1.5;
constexpr float kRadarScale = 1.1f;

MineData& island() {
    return MineData::get();
}

}  // namespace

// The confirmation.

MineAlertViewLogic::MineAlertViewLogic(ACTION mode, int slot, std::function<void()> onClosed)
    : ViewBaseLogic("mine/GoldIslandLevel2Layer", SECOND_LYAER),
      mode_(mode),
      slot_(slot),
      onClosed_(std::move(onClosed)) {}

void MineAlertViewLogic::initEventListener() {
    registerEventListener<event::Mine_Alert_HelpInfo>(
        [this](const event::Mine_Alert_HelpInfo& e) { showRange(e.range); });
}

void MineAlertViewLogic::onOpen() {
    const int index = static_cast<int>(mode_);
    node("Panel_exploitation").setVisible(mode_ == ACTION::DIG);
    node("Panel_occupation").setVisible(mode_ == ACTION::ROB);
    node("Panel_3_help").setVisible(mode_ == ACTION::INVITE || mode_ == ACTION::ESCORTINVITE);
    // The title's number stops at 3, so a higher action shares the third title. Keys 4 and 5 of
    // the same family name the invitation ranges in showRange.
    const std::string title = getLang(fmt::format("mine_alert_{}", std::min(index, 3)));
    text("Text_title").setString(title);
    button("Button_sure").setCaption(title);
    if (mode_ == ACTION::ESCORTINVITE) {
        text("Text_help_desc").setString(getLang("邀请1名军团成员协助押运"));
        text("Text_help_desc_Copy").setString(getLang("escortHelpDes"));
    }
    // The layout's own texts serve as format patterns. They must be read before fillRob and
    // showRange overwrite the labels; showRange can run again after the picker closes and needs
    // the untouched pattern then.
    helpStr_ = text("Text_help_range").getString();
    player2_ = text("Text_player_2").getString();
    fight1_ = text("Text_fight_1").getString();
    closeOnClick("Button_close");
    onClick("Button_sure", [this] { confirm(); });
    onClick("Button_change", [] { openScreen<MineHelperViewLogic>(); });

    if (mode_ == ACTION::DIG) fillOccupy();
    if (mode_ == ACTION::ROB) fillRob();
    if (mode_ == ACTION::INVITE || mode_ == ACTION::ESCORTINVITE) {
        // The range that a confirmation will reach, as the selection holds it now.
        showRange(island().getIsAllGuild() ? 4 : 5);
    }
}

void MineAlertViewLogic::onClose() {
    if (onClosed_) onClosed_();
}

void MineAlertViewLogic::fillOccupy() {
    // The model's figure is treated as gold per minute and floored before it becomes an hourly
    // rate: 12.7 gives 12 * 60 = 720, not 762. The total below multiplies that same rounded rate,
    // so the two numbers on the popup agree.
    const auto rate = static_cast<std::int64_t>(std::floor(island().getSelfGoldForHour())) * 60;
    text("Text_time").setString(std::to_string(Rules::TYPE_15) + getLang("小时"));
    text("Text_speed").setString(std::to_string(rate) + getLang("/小时"));
    text("Text_get_gold").setString(std::to_string(rate * Rules::TYPE_15));
}

void MineAlertViewLogic::fillRob() {
    const auto& targets = island().getRecommandData();
    // MineViewLogic::rob stores the slot in _cur_rob before it opens this popup. Slots count from
    // 1; a negative one becomes a huge unsigned value in the cast, so the check below turns it
    // away along with zero and slots past the results.
    const auto slot = static_cast<std::size_t>(MineManager::get()._cur_rob);
    if (slot < 1 || slot > targets.size()) return;
    const pb::MineralData& target = targets[slot - 1].mine;
    text("Text_player_1").setString(target.name());
    text("Text_fight_2").setString(std::to_string(target.power()));
    const bool npc = MineData::isNpc(target.uid());
    // An assistant with an empty name counts as none, and an NPC's mine is shown without one
    // whatever its record holds.
    const bool helped = !npc && target.has_assistant() && !target.assistant().name().empty();
    text("Text_player_2").setString(formatLang(player2_, helped ? target.assistant().name() : getLang("无")));
    Label& fight = text("Text_fight_1");
    fight.setVisible(helped);
    if (helped) {
        // While isATKUID holds, the assistant's power is shown in white; otherwise the label says
        // in red that the assistant has been beaten.
        if (island().isATKUID()) {
            fight.setString(formatLang(fight1_, target.assistant().power()));
            fight.setColor(palette::white);
        } else {
            fight.setString(getLang("已击杀"));
            fight.setColor(Color{255, 0, 0});
        }
    }
    const std::int64_t gold =
        npc ? saturate<std::int64_t>(MineData::getNPCGold()) : MineData::getOtherPlayerGold(target);
    text("Text_gold_num").setString(std::to_string(gold));
}

void MineAlertViewLogic::showRange(int range) {
    range_ = range;
    text("Text_help_range").setString(formatLang(helpStr_, getLang(fmt::format("mine_alert_{}", range))));
}

void MineAlertViewLogic::confirm() {
    // Mode and slot are copied to locals because the callback runs on closing and must not reach
    // into the popup through this. An invitation without a chosen member stops before that, so the
    // popup stays open for another choice.
    const ACTION mode = mode_;
    const int slot = slot_;
    if ((mode == ACTION::INVITE || mode == ACTION::ESCORTINVITE) && !island().getHelpInviteList()) {
        return showTips(getLang("请选择一个协助者"));
    }
    closeView([mode, slot] {
        switch (mode) {
            case ACTION::DIG: island().reqOccupy(); break;
            case ACTION::ROB: island().requestBattle(MineData::Fight::First, slot); break;
            case ACTION::INVITE: island().reqInvite(); break;
            case ACTION::ESCORTINVITE: island().reqEscortInvite(); break;
        }
    });
}

// The two-button dialog.

MineDialogViewLogic::MineDialogViewLogic(Param param)
    : ViewBaseLogic("mine/GoldIslandDialogLayer", SECOND_LYAER), param_(std::move(param)) {}

void MineDialogViewLogic::onOpen() {
    CCX::transformTextWithKVs(text("Text_2"),
                              BroadcastManager::formateContent(param_.content, {param_.color}, {param_.str}));
    // Button_cancel is the button that carries out the action: it closes the dialog with cbYes.
    // Button_sure and Button_close close it without running anything.
    onClick("Button_cancel", [this] { closeView(param_.cbYes); });
    closeOnClick("Button_sure");
    closeOnClick("Button_close");
}

// Tokens and the mine's yield.

MineRestoreViewLogic::MineRestoreViewLogic(MineManager::ALERT mode)
    : ViewBaseLogic("mine/GoldIslandRestoreLayer", SECOND_LYAER), mode_(mode) {}

void MineRestoreViewLogic::initEventListener() {
    registerEventListener<event::Mine_Restore_token>([this] { showTokens(); });
}

void MineRestoreViewLogic::onOpen() {
    text("Text_time").setString("");
    text("Text_time_all").setString("");
    closeOnClick("Button_close");
    const bool tokens = mode_ == MineManager::ALERT::TIME;
    text("Text_35_Copy").setString(getLang(tokens ? "开采令" : "开采信息"));
    node("Panel_item").setVisible(tokens);
    node("Panel_info").setVisible(!tokens);
    MineData& data = island();
    if (tokens) {
        const std::int64_t next = data.GetTokenRecoverTime();
        const std::int64_t all = data.getAllRestortTime();
        // With the tokens at their limit there is nothing to wait for, so the label shows zeros
        // even if the model still gives a time.
        if (data.getMineraltimes() < Rules::TYPE_2 && next > 0) {
            startNextToken(static_cast<double>(next));
        } else {
            text("Text_time").setString("00:00:00");
        }
        if (all > 0) {
            CCX::transformAsCountdownText(
                text("Text_time_all"), static_cast<double>(all), "HH:mm:ss",
                [this] { text("Text_time_all").setString("00:00:00"); }, false)
                .setMode(COUNTDOWN_SHOW_MODE::SHOW_ALL);
        } else {
            text("Text_time_all").setString("00:00:00");
        }
        showTokens();
        return;
    }
    const pb::MineralData& mine = data.getSelfMine();
    const double hours = static_cast<double>(Rules::TYPE_15 + data.getAddTime());
    // The minute rate is floored before it is multiplied and the sum is floored again after the
    // help gold is added. With a rate of 12.7, ten hours and 300 of help gold this gives 12 * 60 *
    // 10 + 300 = 7500; if 500 were robbed, the panel shows 7000 kept and 500 lost.
    const auto yield = static_cast<std::int64_t>(
        std::floor(std::floor(data.getSelfGoldForHour()) * 60 * hours + static_cast<double>(data.getTotalHelpGold())));
    text("Text_get_num").setString(std::to_string(yield - mine.losegold()));
    text("Text_rob_gold_num").setString(std::to_string(mine.losegold()));
    text("Text_rob_time_num").setString(fmt::format("{}/{}", mine.robbednum(), Rules::TYPE_3));
}

// Starts itself again from its own end callback, so the label counts down token after token until
// the model gives no positive time.
void MineRestoreViewLogic::startNextToken(double seconds) {
    CCX::transformAsCountdownText(
        text("Text_time"), seconds, "HH:mm:ss",
        [this] {
            // The next token's time as the model knows it now, not the length the countdown began with.
            const std::int64_t next = island().GetTokenRecoverTime();
            if (next > 0) return startNextToken(static_cast<double>(next));
            text("Text_time").setString("00:00:00");
        },
        false)
        // Hours, minutes and seconds, even when the hours are none.
        .setMode(COUNTDOWN_SHOW_MODE::SHOW_ALL);
}

void MineRestoreViewLogic::showTokens() {
    text("Text_ore_num").setString(fmt::format("{}/{}", island().getMineraltimes(), Rules::TYPE_2));
}

// The radar.

MineSearchAnim::MineSearchAnim() : ViewBaseLogic("mine/GoldIslandSearchAnim", BASE_II_LYAER) {
    // The island stays in sight behind the radar: a page's frame has no dimmed background.
    fullScene = false;
}

void MineSearchAnim::onOpen() {
    node("click_panel").setVisible(false);
    node("img_flag").setVisible(false);
    node("node_location").setScale(kRadarScale);
    for (const char* name : {"img_location_radar", "img_location_radar_bg"}) image(name).setBlend(kBlendAdditive);
    image("img_location_radar").setPicture("zyz_location_radar_g.png");
    image("img_location_radar_bg").setPicture("zyz_location_radar_bg_g.png");
    timeline().playNamed("CampWarNode_Location", true);
    // The radar closes on this timer, whether or not the search's reply has arrived; the reply is
    // handled by MineViewLogic.
    after(kRadarSeconds, [this] { closeView(); });
}

}  // namespace zorvy
