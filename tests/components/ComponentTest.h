#pragma once

#include "components/Install.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

/// The shared views over an open, empty page.
class ComponentTest : public ScreenTest {
protected:
    ComponentTest() {
        player.init();
        BagData::get().init();
        installComponents();
        page->openView();
        settle();
    }

    /// The back key itself works only once the main view has been reached.
    void goBack() {
        ViewStack::get().getTopLogic()->onESCClicked();
        settle();
    }

    /// A new node of the page, with its middle at that point.
    Node& place(Vec2 middle, Size size = {}) {
        Node& node = page->getView().add();
        node.setAnchorPoint({.5f, .5f});
        node.setContentSize(size);
        node.setPosition(middle);
        return node;
    }

    PlayerData& player = PlayerData::get();
    Ref<ViewBaseLogic> page = make<ViewBaseLogic>("sample/FramedPage", BASE_II_LYAER);
};

}  // namespace zorvy
