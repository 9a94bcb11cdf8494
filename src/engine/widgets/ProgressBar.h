#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Node.h"

namespace zorvy {

class SpriteFrame;

/// A bar that is filled to a percentage, over a track. Anchored at its centre.
class ProgressBar : public Node {
public:
    /// The way in which it fills.
    enum class Direction { Right, Left, Up, Down };

    /// As large as the bar's picture.
    explicit ProgressBar(std::string_view bar = {}, std::string_view track = {});

    void setPicture(std::string_view bar);
    void setTrack(std::string_view track);
    void setDirection(Direction direction) { direction_ = direction; }
    /// Kept within 0 and 100; the result of dividing nothing by nothing counts as 0.
    void setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.f) : 0; }
    float getPercent() const { return percent_; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Rect getFilledBox() const;

    std::shared_ptr<SpriteFrame> bar_;
    std::shared_ptr<SpriteFrame> track_;
    Direction direction_ = Direction::Right;
    float percent_ = 0;
};

}  // namespace zorvy
