// The actions that run other actions, and those that take no time.

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace zorvy::act {

namespace {

class Group : public TimedAction {
public:
    // Empty steps are dropped here, so the loops below can call each step without a null check.
    explicit Group(std::vector<Step> steps) : steps_(std::move(steps)) { std::erase(steps_, Step()); }

    void setEase(Ease ease) override {
        for (const Step& step : steps_) step->setEase(ease);
    }

protected:
    std::vector<Step> steps_;
};

class Sequence : public Group {
public:
    using Group::Group;

    void rewind() override { enter(0); }

    std::optional<float> advance(const Pass& pass, float dt) override {
        while (current_ < steps_.size()) {
            const std::optional<float> left = steps_[current_]->advance(pass, dt);
            // After an interruption the next step must not be entered, as a callback may have
            // stopped this action or removed the node.
            if (!left || pass.interrupted()) return std::nullopt;
            dt = *left;
            enter(current_ + 1);
        }
        return dt;
    }

private:
    // A step is rewound when its turn comes, so the same one may be listed twice.
    void enter(std::size_t index) {
        current_ = index;
        if (current_ < steps_.size()) steps_[current_]->rewind();
    }

    std::size_t current_ = 0;
};

// Ends with its longest step and hands back the least time left over. Steps of 0.2 and 0.3 seconds
// in a frame of 0.5 leave 0.3 and 0.2, so 0.2 is returned. Without steps it returns the whole
// frame.
class Spawn : public Group {
public:
    using Group::Group;

    void rewind() override {
        // Gives the flags their size, so this has to run before advance() indexes them.
        ended_.assign(steps_.size(), false);
        // All steps are rewound together and then run side by side, so unlike in Sequence a step
        // that keeps progress must not be listed twice.
        for (const Step& step : steps_) step->rewind();
    }

    std::optional<float> advance(const Pass& pass, float dt) override {
        float leastLeft = dt;
        bool allEnded = true;
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            // An ended step is left alone until the next rewind; otherwise an Instant would repeat
            // its effect every frame while a longer step runs.
            if (ended_[i]) continue;
            const std::optional<float> left = steps_[i]->advance(pass, dt);
            if (pass.interrupted()) return std::nullopt;
            ended_[i] = left.has_value();
            allEnded = allEnded && ended_[i];
            // A step still running counts as 0 left.
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        return allEnded ? std::optional(leastLeft) : std::nullopt;
    }

private:
    std::vector<bool> ended_;
};

class Repeat : public TimedAction {
public:
    /// Without `times` it never ends.
    Repeat(Step step, std::optional<int> times) : step_(std::move(step)), times_(times) {}

    void setEase(Ease ease) override { step_->setEase(ease); }

    void rewind() override {
        // Needed before the first advance(), since an unset count means endless.
        remaining_ = times_;
        step_->rewind();
    }

    std::optional<float> advance(const Pass& pass, float dt) override {
        // A count of 0 or less runs no round and returns the whole frame at once.
        while (!remaining_ || *remaining_ > 0) {
            const std::optional<float> left = step_->advance(pass, dt);
            if (!left || pass.interrupted()) return std::nullopt;
            // Rewound before the endless case returns below, so the next frame begins a fresh
            // round.
            step_->rewind();
            if (remaining_) {
                --*remaining_;
            } else if (*left >= dt) {
                return std::nullopt;  // Endless rounds that take no time get one a frame.
            }
            // Several rounds can fit in one frame: a step of 0.1 seconds in a frame of 0.25 ends
            // twice and starts its third round with 0.05.
            dt = *left;
        }
        return dt;
    }

private:
    Step step_;
    std::optional<int> times_;
    std::optional<int> remaining_;
};

class Instant : public TimedAction {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    std::optional<float> advance(const Pass& pass, float dt) override {
        effect_(pass.node);
        // No time is used, so the following step runs in the same frame. The node is not touched
        // after the effect, which may have removed it.
        return dt;
    }

private:
    std::function<void(Node&)> effect_;
};

}  // namespace

Step sequence(std::vector<Step> steps) {
    return make<Sequence>(std::move(steps));
}

Step spawn(std::vector<Step> steps) {
    return make<Spawn>(std::move(steps));
}

Step repeat(Step step, int times) {
    return make<Repeat>(std::move(step), times);
}

Step repeatForever(Step step) {
    return make<Repeat>(std::move(step), std::nullopt);
}

Step tagged(int tag, Step step) {
    // Tags the given step itself and returns it, without a wrapper around it.
    step->setTag(tag);
    return step;
}

Step call(std::function<void()> callback) {
    return make<Instant>([callback = std::move(callback)](Node&) {
        // Calling an empty std::function would throw, so an empty callback simply does nothing.
        if (callback) callback();
    });
}

Step show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Step hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Step place(Vec2 position) {
    return make<Instant>([position](Node& node) { node.setPosition(position); });
}

Step removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

Step after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

Step ease(Ease curve, Step step) {
    // Changes the step in place, so a step that is also held elsewhere is eased there too.
    step->setEase(curve);
    return step;
}

Step easeCubicOut(Step step) {
    return ease(Ease::CubicOut, std::move(step));
}

Step easeBackOut(Step step) {
    return ease(Ease::BackOut, std::move(step));
}

}  // namespace zorvy::act
