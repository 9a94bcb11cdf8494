#pragma once

#include <map>

#include "base/Object.h"
#include "core/events/MenuEvents.h"
#include "net/Model.h"

namespace zorvy {

class BaseScene1ViewLogic;

/// The home screen: the harbour, and the menu that lies over it.
class MainScene : public Model<MainScene> {
public:
    MainScene();
    ~MainScene();

    void init();
    /// Nothing happens when it is shown already.
    void show();

    Ref<BaseScene1ViewLogic> baseSceneLogic;

private:
    void countPlayerRecord();

    int playerRecords_ = 1;
    /// The red dots that were set before there was a screen to show them.
    std::map<MenuNotice, event::Notice_MainUI_Update> earlyNotices_;
};

}  // namespace zorvy
