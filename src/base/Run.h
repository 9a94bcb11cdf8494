#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "base/TypeId.h"

namespace zorvy {

class Object;

/// One life of the client, and the owner of all its state: every model, manager, cache and timer is a service of a Run.
/// A restart destroys the Run and makes another, and so does each test.
class Run {
public:
    /// The new Run is current on this thread until it is destroyed.
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    static Run& current();
    /// Null on a worker thread, and between two runs.
    static Run* currentOrNull();

    /// Makes a Run (or none) current until the scope ends, where two share a thread.
    class Scope {
    public:
        explicit Scope(Run* run);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Run* previous_;
    };

    /// The service of type T, made on first use. An abstract one must have been provided.
    template <class T>
    T& get() {
        if (T* service = find<T>()) return *service;
        if constexpr (std::is_default_constructible_v<T>) {
            return provide<T>(std::make_unique<T>());
        } else {
            failWithoutService(__PRETTY_FUNCTION__);
        }
    }

    template <class T>
    T* find() {
        return static_cast<T*>(find(typeId<T>));
    }

    /// Fills or replaces the service T with an implementation that the Run owns.
    template <class T, class Implementation>
    Implementation& provide(std::unique_ptr<Implementation> service) {
        Implementation* raw = service.release();
        add({typeId<T>, static_cast<T*>(raw), raw, [](void* owned) { delete static_cast<Implementation*>(owned); }});
        return *raw;
    }

    /// Fills or replaces the service T with something that outlives the Run, such as a device.
    template <class T>
    void provide(T& service) {
        services_[typeId<T>] = &service;
    }

    /// Destroys the objects that lost their last reference. The frame loop calls it when no callback is running.
    void collect();

private:
    friend class Object;

    struct Owned {
        TypeId type;
        void* service;
        void* object;
        void (*destroy)(void*);
    };

    void* find(TypeId type) const;
    void add(const Owned& owned);
    [[noreturn]] static void failWithoutService(const char* name);

    Run* previous_;
    std::unordered_map<TypeId, void*> services_;
    std::vector<Owned> owned_;
    std::vector<const Object*> unreferenced_;
};

/// Gives a class `T::get()`, which finds its one instance in the current Run.
template <class T>
class Service {
public:
    static T& get() { return Run::current().get<T>(); }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() = default;
    ~Service() = default;
};

}  // namespace zorvy
