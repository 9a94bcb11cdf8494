/*
 * Hands the run its ChatPanel and adds three routes: one opens ChatMenuLogic, one asks ChatManage
 * to open the chat, and one makes a ChatMainNode under the given parent.
 */
#include "screens/chat/Install.h"

#include "model/social/ChatManage.h"
#include "screens/chat/ChatMainNode.h"
#include "screens/chat/ChatMenuLogic.h"
#include "screens/chat/ChatWindow.h"

namespace zorvy {

void installChat() {
    Run::current().provide<ChatPanel>(std::make_unique<ChatWindow>());
    addRoute<route::ChatMenu, ChatMenuLogic>();
    Router::get().add<route::Chat>([] { ChatManage::get().open(); });
    Router::get().add<route::ChatStrip>(
        [](const route::ChatStrip& strip) { make<ChatMainNode>()->openView(strip.parent); });
}

}  // namespace zorvy
