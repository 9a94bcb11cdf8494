#pragma once

// What the device last said about its network.

#include "base/Run.h"

namespace zorvy {

enum class NetworkKind { Unknown, None, Wifi, Mobile };

/// A desktop never reports: its servers may well be on loopback, where the state of the network says nothing.
class Reachability : public Service<Reachability> {
public:
    NetworkKind current() const { return current_; }
    void report(NetworkKind kind) { current_ = kind; }

private:
    NetworkKind current_ = NetworkKind::Unknown;
};

}  // namespace zorvy
