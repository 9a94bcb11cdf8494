#pragma once

#include <vector>

#include "core/EventSystem.h"
#include "net/NetMessageSystem.h"
#include "net/WebMessageSystem.h"

namespace zorvy {

/// Base of models and screens: it hears server messages and events, and stops hearing them when it goes.
/// A handler is a method of the derived class, whose parameter tells what it hears, or a lambda:
///
///     registerNetListener(&PlayerData::onDseUserData);
///     registerEventListener<event::BagListRefresh>([this] { showItems(); });
class Listener {
protected:
    Listener() = default;
    ~Listener() = default;

    template <class Message, class Handler>
    requires(!std::is_member_function_pointer_v<Handler>) void registerNetListener(Handler handler) {
        keep(NetMessageSystem::get().listen<Message>(std::move(handler)));
    }

    template <class Self, class Message>
    void registerNetListener(void (Self::*method)(const Message&)) {
        registerNetListener<Message>(bind(method));
    }

    template <class Event, class Handler>
    requires(!std::is_member_function_pointer_v<Handler>) void registerEventListener(Handler handler) {
        keep(EventSystem::get().registerEventListener<Event>(std::move(handler)));
    }

    template <class Self, class Event>
    void registerEventListener(void (Self::*method)(const Event&)) {
        registerEventListener<Event>(bind(method));
    }

    /// Several web requests share a reply type, so the request is always named:
    /// `registerWebListener<web::AccountLogin>(&AccountViewLogic::onLoggedIn);`
    template <class Request, class Handler>
    void registerWebListener(Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            keep(WebMessageSystem::get().listen<Request>(bind(handler)));
        } else {
            keep(WebMessageSystem::get().listen<Request>(std::move(handler)));
        }
    }

    /// Keeps any other subscription together with the listeners.
    void keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }
    void unregisterListeners() { subscriptions_.clear(); }

private:
    template <class Self, class Value>
    auto bind(void (Self::*method)(const Value&)) {
        return [self = static_cast<Self*>(this), method](const Value& value) { (self->*method)(value); };
    }

    std::vector<Subscription> subscriptions_;
};

}  // namespace zorvy
