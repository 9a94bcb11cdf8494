#pragma once

// A Run's use of the devices, which outlive it.

#include <functional>
#include <utility>

#include "base/Run.h"

namespace zorvy {

/// A host learns through this that the Run ends, and drops the callbacks that point into it.
class HostLease : public Service<HostLease> {
public:
    ~HostLease() {
        if (release_) release_();
    }

    void onRunEnd(std::function<void()> release) { release_ = std::move(release); }

private:
    std::function<void()> release_;
};

}  // namespace zorvy
