#pragma once

#include <optional>

#include "engine/action/Ease.h"
#include "engine/scene/Action.h"

namespace zorvy {

/// An action that can be a step of another. It hands on the time that it did not need, so a sequence keeps its pace at
/// any frame rate. The functions of Actions.h make them; one serves one node at a time, and may be run again.
class TimedAction : public Action {
public:
    /// One frame's work on the action that the node runs.
    class Pass {
    public:
        Pass(Node& target, const TimedAction& outermost)
            : node(target), outermost_(outermost), starts_(outermost.starts_) {}

        /// Whether a callback has stopped or restarted the action; nothing more may happen then.
        bool interrupted() const { return outermost_.isStopped() || outermost_.starts_ != starts_; }

        Node& node;

    private:
        const TimedAction& outermost_;
        unsigned starts_;
    };

    /// Makes the next `advance` start from the beginning.
    virtual void rewind() {}
    /// The seconds left over once it has ended; nothing while it goes on.
    virtual std::optional<float> advance(const Pass& pass, float dt) = 0;
    virtual void setEase(Ease /*ease*/) {}

    void start(Node&) final {
        ++starts_;
        rewind();
    }
    bool step(Node& target, float dt) final {
        const Pass pass(target, *this);
        return advance(pass, dt) && !pass.interrupted();
    }

private:
    unsigned starts_ = 0;
};

}  // namespace zorvy
