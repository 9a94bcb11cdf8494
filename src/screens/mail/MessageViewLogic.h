#pragma once

#include "routes/SocialRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Writes a message to another player, or a reply to one.
class MessageViewLogic : public ViewBaseLogic {
public:
    explicit MessageViewLogic(route::WriteMessage receiver);

private:
    void onOpen() override;
    void send();

    route::WriteMessage receiver_;
};

}  // namespace zorvy
