#pragma once

#include <functional>
#include <unordered_map>

#include "base/Signal.h"
#include "base/TypeId.h"

namespace zorvy {

/// Hands a value to the listeners of its C++ type. Events, server messages and web replies all travel through one.
class Dispatcher {
public:
    Dispatcher();
    ~Dispatcher();

    /// The listener takes `const T&`, or nothing.
    template <class T, class Listener>
    Subscription listen(Listener listener) {
        return listen(typeId<T>, [listener = std::move(listener)]([[maybe_unused]] const void* value) mutable {
            if constexpr (std::is_invocable_v<Listener&, const T&>) {
                listener(*static_cast<const T*>(value));
            } else {
                listener();
            }
        });
    }

    template <class T>
    void dispatch(const T& value) {
        dispatch(typeId<T>, &value);
    }

    Subscription listen(TypeId type, std::function<void(const void*)> listener);
    /// `value` points to an object of exactly that type.
    void dispatch(TypeId type, const void* value);
    bool hasListener(TypeId type) const;

private:
    std::unordered_map<TypeId, Signal<const void*>> signals_;
};

}  // namespace zorvy
