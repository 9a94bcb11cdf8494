/*
 * Registers two routes: one posts the opening event, the other opens the friends page unless the
 * view stack already holds one.
 */
#include "screens/friends/Install.h"

#include "core/events/SocialEvents.h"
#include "routes/SocialRoutes.h"
#include "screens/friends/FriendViewLogic.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

void installFriends() {
    Router::get().add<route::Friends>([] { postEvent(event::Friend_Open{}); });
    Router::get().add<route::FriendView>([] {
        if (!ViewStack::get().getLogicLvByName("FriendViewLogic").logic) openScreen<FriendViewLogic>();
    });
}

}  // namespace zorvy
