/*
 * Sends the battle held by the battle singletons to the world channel, with the player's comment.
 * The confirm click tidies the comment, builds one replay message from the start data and the
 * round data, and hands it to the social link for sending. The dialog stays open after that; the
 * reply listener closes it once the result code is zero.
 */
#include "screens/results/BattleShareViewLogic.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "engine/widgets/EditBox.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/battle/BattleLogic.h"
#include "model/battle/BattleManager.h"
#include "model/battle/BattleResultManager.h"
#include "model/player/AreaLinks.h"
#include "model/text/SensitiveWordManager.h"
#include "net/NetMessageSystem.h"
#include "protocol/replay.pb.h"

namespace zorvy {
namespace {

constexpr std::size_t kCommentBytes = 60;

// The start message and `_battleInfo` come from two singletons, so both must still belong to the
// same battle.
pb::DceBattleRecord recordToShare(const std::string& comment) {
    const pb::DseBattleStart& battle = BattleManager::get()._dseBattleStart.message;
    pb::DceBattleRecord record;
    record.set_battletype(battle.type());
    record.set_star(battle.star());
    record.set_content(comment);
    *record.mutable_info() = BattleLogic::get()._battleInfo;
    *record.mutable_attacker() = battle.atkplayer();
    // The assignment yields the record's own copy, so the flag added below leaves the stored
    // battle as it was.
    pb::BattlePlayer& defender = *record.mutable_defender() = battle.defplayer();
    if (defender.has_name() && GlobalArenaManager::isNpc(defender.uid())) {
        defender.mutable_name()->push_back(BattleManager::shareRecordNpcFlag);
    }
    return record;
}

}  // namespace

BattleShareViewLogic::BattleShareViewLogic() : ViewBaseLogic("battle/FightingShareLayer", SECOND_LYAER) {}

void BattleShareViewLogic::initNetListener() {
    registerNetListener<pb::DseBattleRecord>([this](const pb::DseBattleRecord& reply) {
        // A refusal leaves the dialog as it is, for another try.
        if (reply.res() != 0) return;
        showTips(getLang("分享成功"));
        closeView();
    });
}

void BattleShareViewLogic::onOpen() {
    closeOnClick("Button_cancel");
    onClick("Button_sure", [this] { share(); });
    const pb::DseBattleStart& battle = BattleManager::get()._dseBattleStart.message;
    text("Text_title").setString(BattleResultManager::getPlayerNameByBattleType(battle.type(), battle));
    node<EditBox>("TextField_1").onEvent = [this](EditEvent event) {
        // An edit that ends when the view is no longer open is ignored, since the handler works on
        // the view's nodes.
        if (event == EditEvent::Ended && isOpen()) tidyComment();
    };
}

std::string BattleShareViewLogic::tidyComment() {
    EditBox& field = node<EditBox>("TextField_1");
    // Cutting comes first, so the filter sees just the text that stays. The limit counts bytes: in
    // UTF-8, 60 bytes hold 20 Chinese characters of three bytes.
    field.setText(SensitiveWordManager::filterChar(SensitiveWordManager::cutToBytes(field.getText(), kCommentBytes)));
    return field.getText();
}

void BattleShareViewLogic::share() {
    // The record is built at the click and owned by the callback, which needs neither the view nor
    // the singletons when it runs.
    SocialLink::get().postToWorld([record = recordToShare(tidyComment())] { sendRequest(record); });
}

}  // namespace zorvy
