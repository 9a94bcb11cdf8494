#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace zorvy {

/// Base of everything that is shared by counting: nodes, actions and screens.
/// An object that loses its last `Ref` lives on until the end of the frame, so a plain reference or `this` stays valid
/// for the whole of any callback, whatever that callback closes or removes.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

private:
    friend class Run;
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void addReference() const { ++references_; }
    void dropReference() const {
        if (--references_ == 0) awaitDestruction();
    }
    void awaitDestruction() const;
    void destroyIfUnreferenced() const;
    const std::shared_ptr<bool>& aliveFlag() const;

    mutable int references_ = 0;
    mutable bool awaitingDestruction_ = false;
    mutable std::shared_ptr<bool> alive_;
};

/// A handle that keeps an Object alive. It converts from a reference or a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : typed_(object), object_(object) { hold(); }
    Ref(T& object) : Ref(&object) {}
    Ref(const Ref& other) : typed_(other.typed_), object_(other.object_) { hold(); }
    Ref(Ref&& other) noexcept
        : typed_(std::exchange(other.typed_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}
    ~Ref() {
        if (object_) object_->dropReference();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(typed_, other.typed_);
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return typed_; }
    T* operator->() const { return typed_; }
    T& operator*() const { return *typed_; }
    explicit operator bool() const { return typed_ != nullptr; }
    bool operator==(const Ref& other) const { return typed_ == other.typed_; }
    bool operator==(const T* other) const { return typed_ == other; }

private:
    void hold() {
        if (object_) object_->addReference();
    }

    T* typed_ = nullptr;
    const Object* object_ = nullptr;  // Kept apart, so that a field needs only a forward declaration of T.
};

/// A handle that does not keep its Object alive, and is null once nothing else does.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : typed_(object), object_(object), alive_(object ? object_->aliveFlag() : nullptr) {}
    Weak(T& object) : Weak(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& object) : Weak(static_cast<T*>(object.get())) {}

    T* get() const { return alive_ && *alive_ && object_->references_ > 0 ? typed_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* typed_ = nullptr;
    const Object* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

}  // namespace zorvy
