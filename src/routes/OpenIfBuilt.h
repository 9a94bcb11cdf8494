#pragma once

#include "core/Lang.h"
#include "core/Prompts.h"
#include "routes/Router.h"

namespace zorvy {

/// Opens a screen that a build may lack, and otherwise tells the player so.
template <class Route>
void openIfBuilt(const Route& route) {
    if (!canOpen<Route>()) return showTips(getLang("功能暂未开放"));
    open(route);
}

}  // namespace zorvy
