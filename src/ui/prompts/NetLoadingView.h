#pragma once

#include "base/Run.h"
#include "net/NetLoadingViewLogic.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Draws the busy overlay as NetLoadingViewLogic says it should look.
class NetLoadingView : public Service<NetLoadingView>, public Listener {
public:
    void init();

private:
    void show(const NetLoadingLook& look);

    Ref<ViewBaseLogic> overlay_;
};

}  // namespace zorvy
