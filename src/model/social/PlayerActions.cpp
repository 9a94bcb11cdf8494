/*
 * Carries out what one player can do to another: befriend, whisper, block, unblock, delete or
 * invite to a guild. Conditions known on this side are tested first, and the first that fails
 * supplies the toast. Blocking, unblocking and deleting go through a dialog and act when it is
 * confirmed.
 */
#include "model/social/PlayerActions.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "model/player/PlayerData.h"
#include "model/social/ChatData.h"
#include "model/social/FriendManage.h"
#include "protocol/guild.pb.h"

namespace zorvy::PlayerActions {
namespace {

constexpr int kGuildLevel = 18;

void askAboutBlock(std::string question, std::function<void()> onConfirm, const char* title = "屏蔽") {
    showDialog({.title = getLang(title),
                .content = std::move(question),
                .rightCallback = std::move(onConfirm),
                .leftText = getLang("取消"),
                .rightText = getLang("确定")});
}

// Gives the text key of the first obstacle, or null if there is none. An unknown camp skips the
// camp test; level 17 is refused and 18 passes.
const char* guildRefusal(std::optional<int> camp, int level) {
    const PlayerData& player = PlayerData::get();
    if (!player.HasGuild()) return "请先加入军团";
    if (camp && camp != player.camp) return "该玩家与您不在相同的阵营";
    return level < kGuildLevel ? "该玩家未到18级,无法加入军团" : nullptr;
}

}  // namespace

void addFriend(const std::string& uid, const std::string& name, int level) {
    const PlayerData& player = PlayerData::get();
    constexpr int kOpenLevel = FriendManage::_CONST_OPEN_LEVEL;
    if (player.level < kOpenLevel) return showTips(getLang("该功能%d级开启", kOpenLevel));
    // Oneself is recognised by name, not by uid.
    if (name == player.name) return showTips(getLang("不得对自己发出好友邀请"));
    if (level < kOpenLevel) return showTips(getLang("对方未达到20级，不能添加为好友"));
    FriendManage::get().invite(uid, name);
}

void whisper(const std::string& name) {
    postEvent(event::Chat_Open{ChatData::LABEL::PRIVATE, name});
}

void askToBlock(const std::string& uid, const std::string& name, BlockAsker asker) {
    const bool fromFriends = asker == BlockAsker::FriendMenu;
    // The uid is captured by value because the dialog outlives this call. The block list is looked
    // up on confirmation, so a player blocked while the dialog was open is not sent twice.
    const auto block = [uid, fromFriends] {
        if (!ChatData::get().checkHasBlackListByUID(uid)) {
            ChatData::sendAddBlackList(ChatData::BlockChange::Add, uid);
        } else if (fromFriends) {
            showTips(getLang("blackList_error_3"));
        }
    };
    askAboutBlock(getLang("确认将%s加入屏蔽列表？", name), block, fromFriends ? "温馨提示" : "屏蔽");
}

void askToUnblock(const std::string& uid, const std::string& name) {
    askAboutBlock(getLang("屏蔽解除", name), [uid] {
        if (ChatData::get().checkHasBlackListByUID(uid)) ChatData::sendAddBlackList(ChatData::BlockChange::Remove, uid);
    });
}

void askToDeleteFriend(const std::string& uid, const std::string& name) {
    // Both strings are copied, since the caller's may be gone when the player confirms.
    askToConfirm(getLang("是否要解除与%s的好友关系？", name), [uid, name] { FriendManage::deleteFriend(uid, name); });
}

bool inviteToGuild(const std::string& uid, std::optional<int> camp, int level) {
    if (const char* refusal = guildRefusal(camp, level)) {
        showTips(getLang(refusal));
        return false;
    }
    pb::DceGuildInvite request;
    request.set_uid(uid);
    sendRequest(request);
    // True means that the request went out; the server's answer is not awaited.
    return true;
}

}  // namespace zorvy::PlayerActions
