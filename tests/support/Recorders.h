// Records what the code under test tells the layers above it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/EventSystem.h"
#include "core/events/MenuEvents.h"
#include "routes/Router.h"

namespace zorvy {

/// The events of one type raised while it lives, oldest first: `Heard<event::UserLevelUp> levelUps;`
template <class Event>
class Heard : public std::vector<Event> {
private:
    Subscription listening_ =
        EventSystem::get().registerEventListener<Event>([this](const Event& event) { this->push_back(event); });
};

/// Stands in for the screen of a route, and keeps the routes opened while it lives: `Opened<route::Shop> shops;`
template <class Route>
class Opened : public std::vector<Route> {
public:
    Opened() {
        Router::get().add<Route>([this, alive = std::weak_ptr(alive_)](const Route& route) {
            if (!alive.expired()) this->push_back(route);
        });
    }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

/// The main menu's red dots.
class RedDots {
public:
    /// What the dot was last set to since the previous call; nothing when it was left alone.
    std::optional<bool> take(MenuNotice name) {
        std::optional<bool> visible;
        for (const event::Notice_MainUI_Update& update : updates_) {
            if (update.name == name) visible = update.visible.value_or(update.number > 0);
        }
        std::erase_if(updates_, [name](const auto& update) { return update.name == name; });
        return visible;
    }

private:
    Heard<event::Notice_MainUI_Update> updates_;
};

}  // namespace zorvy
