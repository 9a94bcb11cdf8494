/*
 * Shows the outcome of a sweep of robberies once Battle_Sweep_Result brings the reply. Update
 * splits the drops into the hunted piece, which sets _isFind, and all other rewards, which fill
 * the slots. That flag then decides the texts, whether another sweep is offered, and which event
 * follows when the report closes.
 */
#include "screens/hunt/GrabPlunderRuseltViewLogic.h"

#include <fmt/format.h>

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/BattleEvents.h"
#include "core/events/GrabEvents.h"
#include "model/arena/GrabTreasureManager.h"
#include "protocol/battle.pb.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr std::size_t kSlots = 10;

}  // namespace

GrabPlunderRuseltViewLogic::GrabPlunderRuseltViewLogic() : HuntReportViewLogic("grabTreasure/GemMan_series") {}

void GrabPlunderRuseltViewLogic::initEventListener() {
    registerEventListener<event::Battle_Sweep_Result>(
        [this](const event::Battle_Sweep_Result& result) { Update(*result.reply); });
}

void GrabPlunderRuseltViewLogic::onOpen() {
    HuntReportViewLogic::onOpen();
    onClick("button1", [this] { robAgain(); });
}

void GrabPlunderRuseltViewLogic::Update(const pb::DseBattleStartBySweep& reply) {
    // Done before the check for an empty list, so that a reply without battles still lets the
    // player leave.
    allowClosing();
    // Every run that the reply lists was fought, even when the server stopped the hunt short of ten.
    if (reply.battlelist().empty()) return;

    const std::optional<int> pieceID = GrabTreasureManager::get()._pieceID;
    std::vector<Reward> listed;
    for (const pb::DseBattleStart& battle : reply.battlelist()) {
        for (const Reward& reward : toRewards(battle.droplist())) {
            // An empty optional equals no id, so without a hunted piece every reward is listed.
            if (reward.id == pieceID) {
                _isFind = true;
            } else {
                listed.push_back(reward);
            }
        }
    }
    for (std::size_t index = 0; index < kSlots; ++index) {
        Node& slot = node(fmt::format("slot_{}", index + 1));
        slot.setVisible(index < listed.size());
        // Slots past the end of the list stay hidden: with 4 rewards, slots 5 to 10 do.
        if (index >= listed.size()) continue;
        itemIcon(slot).UpdateInfo(listed[index]);
    }

    // The number shown is that of the listed rewards, but at least 1, so a piece that comes alone
    // reads as one time.
    const TextPiece times = timesText(std::max<std::size_t>(listed.size(), 1));
    CCX::transformTextWithParams(text("text_des3"), getLang("自动抽取%s获得以下物品："), {times});
    node("button1").setVisible(!_isFind);
    if (!_isFind) return text("text_des2").setString(getLang("没有寻到碎片"));
    CCX::transformTextWithParams(text("text_des2"), getLang("寻宝%s终止，获得："), {times});
    CCX::transformTextWithKVs(text("text_des"), {colouredPieceName(pieceID.value_or(0))});
}

void GrabPlunderRuseltViewLogic::robAgain() const {
    if (_isFind) return showTips(getLang("已寻宝出碎片，请返回"));
    // The report stays open; GrabPlunderViewLogic repeats its stored robbery, and the new reply
    // redraws this screen.
    postEvent(event::Grab_RobberyPiece_Again{});
}

void GrabPlunderRuseltViewLogic::leaveReport() {
    // A found piece ends the hunt, so the list of opponents closes too. Otherwise that list only
    // learns that the report is gone.
    if (_isFind) return closeView([] { postEvent(event::Grab_ClosePlunderView{}); });
    closeView([] { postEvent(event::Grab_PlunderResult_CloseView{}); });
}

}  // namespace zorvy
