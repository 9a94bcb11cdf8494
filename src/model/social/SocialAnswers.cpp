/*
 * Registers itself as the run's SocialLink and hands each call on to FriendManage, ChatManage or
 * ChatData.
 */
#include "model/social/SocialAnswers.h"

#include "model/social/ChatData.h"
#include "model/social/ChatManage.h"
#include "model/social/FriendManage.h"

namespace zorvy {

void SocialAnswers::install() {
    Run::current().provide<SocialLink>(std::make_unique<SocialAnswers>());
}

int SocialAnswers::friendCount() const {
    return FriendManage::get()._cur_friend_num;
}

void SocialAnswers::addEnemyNum() {
    FriendManage& friends = FriendManage::get();
    // With the friends screen closed, the battle is not counted here.
    if (!friends.getIsOpen()) return;
    friends.addEnemyNum();
    friends.refuseEnemyNum();
}

bool SocialAnswers::checkEnemyNum() const {
    return FriendManage::get().checkEnemyNum();
}

void SocialAnswers::checkDrawRobTimes() {
    FriendManage::get().checkDrawRobTimes();
}

void SocialAnswers::reopenChat() {
    ChatManage::get().open({}, true);
}

void SocialAnswers::postToWorld(const std::function<void()>& send) {
    ChatData& chat = ChatData::get();
    // Switches the tab before the checks, and nothing here switches it back if they refuse. The
    // limit is not tested for content that has failed.
    chat._curLable = ChatData::LABEL::WORLD;
    if (chat.checkChatContent() && chat.checkChatLimit(send)) send();
}

}  // namespace zorvy
