#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The main screen's chat strip: the newest few lines of all channels.
class ChatMainNode : public ViewBaseLogic {
public:
    ChatMainNode();

private:
    void initEventListener() override;
    void onOpen() override { showLines(); }
    void showLines();
};

}  // namespace zorvy
