/*
 * Tracks the current Run of each thread, and owns the services and the queue of unreferenced
 * objects. Making a Run or a Scope replaces the current one and remembers the one before, so they
 * are meant to end in reverse order.
 */
#include "base/Run.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "base/Object.h"

namespace zorvy {

namespace {
thread_local Run* currentRun = nullptr;
}

Run::Run() : previous_(std::exchange(currentRun, this)) {}

// Services go in the reverse order of their making. One that a destructor asks for again is made anew and goes in turn.
Run::~Run() {
    // Destructors below may ask for the current Run, so it has to be this one while they run.
    Run* outer = std::exchange(currentRun, this);
    collect();
    while (!owned_.empty()) {
        // Copied and removed before the call, because destroying a service can add another to
        // `owned_`.
        const Owned last = owned_.back();
        owned_.pop_back();
        // A newer service of the same type may have taken the entry, which then has to stay.
        if (find(last.type) == last.service) services_.erase(last.type);
        last.destroy(last.object);
        // A service may have held the last references to objects, which go before the next service
        // does.
        collect();
    }
    // If another Run was current, it stays so; otherwise the one from before this Run returns.
    currentRun = outer == this ? previous_ : outer;
}

Run& Run::current() {
    if (!currentRun) failWithoutService("Run::current");
    return *currentRun;
}

Run* Run::currentOrNull() {
    return currentRun;
}

// A null `run` leaves the thread without a Run for the length of the scope.
Run::Scope::Scope(Run* run) : previous_(std::exchange(currentRun, run)) {}

Run::Scope::~Scope() {
    currentRun = previous_;
}

void Run::collect() {
    while (!unreferenced_.empty()) {
        // Taken off the list first, since a destructor may queue more objects; the loop gets to
        // those too.
        const Object* object = unreferenced_.back();
        unreferenced_.pop_back();
        object->destroyIfUnreferenced();
    }
}

void* Run::find(TypeId type) const {
    const auto found = services_.find(type);
    return found == services_.end() ? nullptr : found->second;
}

void Run::add(const Owned& owned) {
    // Replaces an earlier service of the type for lookups, while that one stays in `owned_` until
    // the end.
    services_[owned.type] = owned.service;
    owned_.push_back(owned);
}

void Run::failWithoutService(const char* name) {
    std::fprintf(stderr, "nothing was provided for %s\n", name);
    std::abort();
}

}  // namespace zorvy
