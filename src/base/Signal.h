#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zorvy {

/// Keeps a listener connected for as long as it lives. It may outlive its Signal.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> connected) : connected_(std::move(connected)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            connected_ = std::move(other.connected_);
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() {
        if (connected_) *connected_ = false;
        connected_.reset();
    }
    /// Leaves the listener connected for the life of the Signal.
    void detach() { connected_.reset(); }
    explicit operator bool() const { return connected_ != nullptr; }

private:
    std::shared_ptr<bool> connected_;
};

/// A list of listeners that survives changes while it is walked: one removed before its turn is not called, and one
/// added meanwhile is called last.
template <class... Args>
class Signal {
public:
    Subscription connect(std::function<void(Args...)> listener) {
        prune();
        auto connected = std::make_shared<bool>(true);
        slots_.push_back(std::make_unique<Slot>(Slot{connected, std::move(listener)}));
        return Subscription(std::move(connected));
    }

    void emit(Args... args) {
        ++walks_;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const Slot& slot = *slots_[i];
            if (*slot.connected) slot.listener(args...);
        }
        --walks_;
        prune();
    }

    bool empty() const {
        for (const auto& slot : slots_) {
            if (*slot->connected) return false;
        }
        return true;
    }

private:
    struct Slot {
        std::shared_ptr<bool> connected;
        std::function<void(Args...)> listener;
    };

    void prune() {
        if (walks_ == 0) std::erase_if(slots_, [](const auto& slot) { return !*slot->connected; });
    }

    std::vector<std::unique_ptr<Slot>> slots_;
    int walks_ = 0;
};

}  // namespace zorvy
