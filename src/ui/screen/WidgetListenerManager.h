#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/Run.h"

namespace zorvy {

class Node;

/// Serves the callbacks that layouts declare on their widgets, from handlers that features register by name:
/// "on_" + layout + "_" + widget + "_" + "Click", "Touch" or "Event".
class WidgetListenerManager : public Service<WidgetListenerManager> {
public:
    /// `code` is the `TouchPhase` of a touch, or the widget's own code of an event.
    using Handler = std::function<void(Node& sender, int code)>;

    void init();
    void add(std::string name, Handler handler) { handlers_[std::move(name)] = std::move(handler); }

private:
    std::map<std::string, Handler> handlers_;
};

}  // namespace zorvy
