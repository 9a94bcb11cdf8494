#pragma once

#include "base/Signal.h"
#include "engine/scene/Node.h"

namespace zorvy {

/// A page that shows every widget and drawing mode of the engine, on three tabs and a popup.
class SamplePage {
public:
    static constexpr int kTabCount = 3;

    /// Puts itself into the scene.
    SamplePage();

    /// From 1.
    void showTab(int tab);
    void openPopup();

private:
    void bindControls();
    void bindLists();
    void goBack();

    Ref<Node> root_;
    Ref<Node> popup_;
    Subscription backKey_;
};

}  // namespace zorvy
