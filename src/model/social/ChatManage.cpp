/*
 * Turns chat events into calls on ChatPanel and keeps the current tab in ChatData. Opening picks
 * the tab before the window is shown, closing reports the channels that were read, and updates in
 * between are held to a limited pace.
 */
#include "model/social/ChatManage.h"

#include "base/Clock.h"
#include "model/social/ChatData.h"
#include "model/social/ChatPanel.h"

namespace zorvy {
namespace {

using LABEL = ChatData::LABEL;

/// Lines can come many to the second, and each refresh rebuilds the list.
constexpr double kRefreshInterval = 1;

/// Each channel with its number in DceReadChatList.
constexpr std::pair<int, int> kReadMarks[] = {{LABEL::GUILD, 1}, {LABEL::CAMP, 2}, {LABEL::PRIVATE, 3}};

}  // namespace

void ChatManage::init() {
    registerEventListener<event::Chat_Open>([this](const event::Chat_Open& param) { open(param); });
    registerEventListener<event::Chat_Close>([this] { close(); });
    registerEventListener<event::Chat_Send_Private>([] { ChatPanel::get().sendPrivateContent(); });
    registerEventListener(&ChatManage::update);
}

void ChatManage::open(const event::Chat_Open& param, bool force) {
    ChatData& chat = ChatData::get();
    // A waiting private notice wins even over the tab asked for. Without any of these cases the
    // last tab stays.
    if (param.label == LABEL::PRIVATE || chat.hasNotice(LABEL::PRIVATE)) {
        chat._curLable = LABEL::PRIVATE;
    } else if (ChatPanel::get().isOverCampWar()) {
        chat._curLable = LABEL::CAMP;
    } else if (param.label) {
        chat._curLable = *param.label;
    }
    ChatPanel::get().show(param.name, force);
}

void ChatManage::close() {
    ChatData& chat = ChatData::get();
    for (const auto& [label, mark] : kReadMarks) {
        // Reported are only channels that have an entry in _hasNotice which is no longer set.
        if (!chat._hasNotice.contains(label) || chat.hasNotice(label)) continue;
        pb::DceReadChatList request;
        request.set_type(mark);
        sendRequest(request, {.onlySend = true});
    }
    chat._curLableView = LABEL::NONE;
    chat.saveMsgHotState();
    ChatPanel::get().hide();
}

void ChatManage::update(const event::Chat_Update& change) {
    const double now = Clock::get().monotonic();
    // After a refresh at 10.0, an update at 10.4 sets the timer for 11.4, and one at 10.8 moves it
    // to 11.8. The timer clears lastRefresh_ to get past this check, and passes no type because
    // the delayed updates may concern several channels.
    if (lastRefresh_ && now - *lastRefresh_ < kRefreshInterval) {
        Scheduler::get().unschedule(deferredRefresh_);
        deferredRefresh_ = Scheduler::get().scheduleOnce(
            [this] {
                lastRefresh_.reset();
                update({});
            },
            kRefreshInterval);
        return;
    }
    lastRefresh_ = now;
    if (!change.type || change.type == ChatData::get()._curLable) ChatPanel::get().refresh();
}

}  // namespace zorvy
