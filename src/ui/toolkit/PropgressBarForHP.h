#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"

namespace zorvy {

/// A bar of hit points: a node whose horizontal scale is the fraction that is left.
class PropgressBarForHP {
public:
    enum class Direction { L, R };

    PropgressBarForHP() = default;
    /// `bar` is anchored at its left end. With `R` it shrinks towards its right end instead.
    explicit PropgressBarForHP(Node& bar, Direction direction = Direction::L);

    /// Runs from `from`, or else from where the last change ended. A change that is cut short never calls back.
    void setPercentage(std::optional<float> from, float to, std::function<void()> done = {}, float seconds = .2f);
    /// At once, bounded to the bar. At or below the warning level the bar blinks.
    void setPercent(float to);
    /// No level ends the warning.
    void setWarnning(std::optional<float> level);
    void stopAllActions();
    /// Lets go of the node; afterwards nothing has any effect.
    void clear();

private:
    Ref<Node> bar_;
    /// Shared with the running change, which may outlive this object.
    std::shared_ptr<float> reached_ = std::make_shared<float>(0.f);
    std::optional<float> warningLevel_;
    bool blinking_ = false;
};

}  // namespace zorvy
