#pragma once

#include "base/Dispatcher.h"
#include "base/Run.h"

namespace zorvy {

/// The client's synchronous event bus. An event is a struct of `zorvy::event`, and its type is its id.
class EventSystem : public Service<EventSystem> {
public:
    /// The listener takes `const Event&`, or nothing. Listeners run in the order of their registration.
    template <class Event, class Listener>
    Subscription registerEventListener(Listener listener) {
        return dispatcher_.listen<Event>(std::move(listener));
    }

    template <class Event>
    void dispatchEvent(const Event& event) {
        dispatcher_.dispatch(event);
    }

private:
    Dispatcher dispatcher_;
};

/// Raises an event: `postEvent(event::View_State{.open = true});`
template <class Event>
void postEvent(const Event& event) {
    EventSystem::get().dispatchEvent(event);
}

}  // namespace zorvy
