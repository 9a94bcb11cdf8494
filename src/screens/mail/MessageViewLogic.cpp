/*
 * Takes the text typed for the receiver given by the route and posts it as an event; the title
 * tells a reply from a new message.
 */
#include "screens/mail/MessageViewLogic.h"

#include "core/Lang.h"
#include "core/events/SocialEvents.h"
#include "engine/widgets/EditBox.h"
#include "model/text/SensitiveWordManager.h"

namespace zorvy {

MessageViewLogic::MessageViewLogic(route::WriteMessage receiver)
    : ViewBaseLogic("common/MessageView", SECOND_LYAER), receiver_(std::move(receiver)) {}

void MessageViewLogic::onOpen() {
    text("txt_name")
        .setString(receiver_.isReply ? getLang("对") + receiver_.name + getLang("回复")
                                     : getLang("对%s留言", receiver_.name));
    closeOnClick("Button_1");
    onClick("Button_2", [this] { send(); });
}

void MessageViewLogic::send() {
    const std::string message = node<EditBox>("TextField_1").getText();
    // A reply that is empty or holds a sensitive word is not posted, and the popup stays open with
    // its text.
    if (receiver_.isReply && (message.empty() || SensitiveWordManager::sensitive(message).found)) return;
    postEvent(event::Email_Send{receiver_.uid, message});
    closeView();
}

}  // namespace zorvy
