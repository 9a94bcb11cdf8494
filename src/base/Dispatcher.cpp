/*
 * Keeps one signal per type and passes the value on as an untyped pointer, which the listener's
 * wrapper casts back.
 */
#include "base/Dispatcher.h"

namespace zorvy {

Dispatcher::Dispatcher() = default;
Dispatcher::~Dispatcher() = default;

Subscription Dispatcher::listen(TypeId type, std::function<void(const void*)> listener) {
    // The first listener of a type creates its signal.
    return signals_[type].connect(std::move(listener));
}

void Dispatcher::dispatch(TypeId type, const void* value) {
    // Looks up with `find`, because `[]` would add an empty signal for each type that nobody
    // listens to.
    if (const auto found = signals_.find(type); found != signals_.end()) found->second.emit(value);
}

bool Dispatcher::hasListener(TypeId type) const {
    const auto found = signals_.find(type);
    // Entries are not erased here, so a type may be known and still have no listener.
    return found != signals_.end() && !found->second.empty();
}

}  // namespace zorvy
