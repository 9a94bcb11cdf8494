#pragma once

#include <set>
#include <string>
#include <typeinfo>

#include "base/Dispatcher.h"
#include "base/Run.h"

namespace zorvy {

/// Opens screens for code that may not include them. A route is a plain struct of `zorvy::route` that holds the
/// screen's arguments; the feature that owns the screen registers it.
class Router : public Service<Router> {
public:
    /// The opener takes `const Route&`, or nothing.
    template <class Route, class Opener>
    void add(Opener opener) {
        openers_.listen<Route>(std::move(opener)).detach();
        noteScreen(typeid(Route));
    }

    /// The names of the routes that have a screen, without their namespaces.
    const std::set<std::string>& screens() const { return screens_; }

    template <class Route>
    bool has() const {
        return openers_.hasListener(typeId<Route>);
    }

    template <class Route>
    void open(const Route& route) {
        if (!has<Route>()) return reportMissing(typeid(Route));
        openers_.dispatch(route);
    }

private:
    static void reportMissing(const std::type_info& route);
    void noteScreen(const std::type_info& route);

    Dispatcher openers_;
    std::set<std::string> screens_;
};

/// Opens a screen: `open(route::ItemUse{.itemId = id, .count = 1});`. A route that nobody registered is a programming
/// error.
template <class Route>
void open(const Route& route) {
    Router::get().open(route);
}

/// Whether this build has the route's screen. Menus offer no entry for one that it lacks.
template <class Route>
bool canOpen() {
    return Router::get().has<Route>();
}

}  // namespace zorvy
