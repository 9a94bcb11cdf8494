/*
 * Ties each mail route to the screen class that open() creates for it.
 */
#include "screens/mail/Install.h"

#include "screens/mail/MailViewLogic.h"
#include "screens/mail/MessageViewLogic.h"

namespace zorvy {

void installMail() {
    addRoute<route::Mail, MailViewLogic>();
    addRoute<route::WriteMessage, MessageViewLogic>();
}

}  // namespace zorvy
