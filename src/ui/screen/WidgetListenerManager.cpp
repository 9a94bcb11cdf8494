/*
 * Routes a widget's declared callback to the handler registered under the name built from layout,
 * widget and kind, and logs a warning if there is none.
 */
#include "ui/screen/WidgetListenerManager.h"

#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace zorvy {

void WidgetListenerManager::init() {
    Input::get().declaredCallback = [this](const DeclaredCallback& call) {
        // Indexed by the numeric value of `call.kind`, so the order must match that enum.
        constexpr const char* kKinds[] = {"Click", "Touch", "Event"};
        const std::string& widget = call.sender.getName();
        // Layout "shop" with widget "buy" looks up "on_shop_buy_Click" for a click.
        const auto found =
            handlers_.find(fmt::format("on_{}_{}_{}", call.layout, widget, kKinds[static_cast<int>(call.kind)]));
        if (found == handlers_.end())
            return logWarning("***** NO LISTENER FOR WIDGET: {}   {} *****", call.layout, widget);
        found->second(call.sender, call.code);
    };
}

}  // namespace zorvy
